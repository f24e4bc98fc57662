// Launches: the delay between presses, the magazine and its refills, the cost in the tally,
// the ports taken in turn, the salvo's targets in turn, and a launcher set up with nothing
// to launch staying off.

#include "GuidedFixture.h"

namespace rs::testing {
namespace {

class FiringTest : public GuidedWorld {};

TEST_F(FiringTest, PressesCountAndCostOnlyOncePastTheDelayAndWhileMissilesLast) {
  csGuidedSystem& l = launcher();
  Entity& e = enemy("Enemy", Vec3(0.0f, 0.0f, 150.0f));
  step();
  EXPECT_EQ(GuidedLauncher::instance.get(), &l);
  EXPECT_EQ(l.mcount_text->text, "4");

  // Pressed before the least delay since start: no count, no cost, no missile.
  l.fireing();
  step();
  EXPECT_EQ(l.m_count, 0);
  EXPECT_EQ(tally->Ammo_Cast, 0);
  EXPECT_TRUE(missiles().empty());

  seconds(0.3f);
  l.fireing();
  step();
  ASSERT_EQ(missiles().size(), 1u);
  EXPECT_EQ(missiles()[0]->Target.get(), &e);
  EXPECT_TRUE(missiles()[0]->Guided);
  EXPECT_EQ(l.m_count, 1);
  EXPECT_EQ(l.misilecount, 3);
  EXPECT_EQ(l.mcount_text->text, "3");
  EXPECT_EQ(tally->Ammo_Cast, 30);
  // Again at once: inside the delay.
  l.fireing();
  step();
  EXPECT_EQ(l.m_count, 1);
  EXPECT_EQ(tally->Ammo_Cast, 30);

  // The rest of the magazine, from the ports in turn; then nothing until a reload.
  for (int i = 0; i < 5; ++i) {
    seconds(0.3f);
    l.fireing();
    step();
  }
  EXPECT_EQ(l.m_count, 4);
  EXPECT_EQ(l.misilecount, 0);
  EXPECT_EQ(tally->Ammo_Cast, 120);
  const std::vector<HomingMissile*> flying = missiles();
  ASSERT_EQ(flying.size(), 4u);
  // Launched from the left, right, left, right port.
  for (std::size_t i = 0; i + 1 < flying.size(); ++i) {
    const float x = flying[i]->transform().position().x;
    const float next = flying[i + 1]->transform().position().x;
    EXPECT_LT(x * next, 0.0f) << "missiles " << i << " and " << i + 1 << " share a port";
  }

  // A pickup gives missiles that can be fired; a full reload fills the magazine.
  l.Refilling(2);
  EXPECT_EQ(l.misilecount, 2);
  EXPECT_EQ(l.mcount_text->text, "2");
  seconds(0.3f);
  l.fireing();
  step();
  EXPECT_EQ(l.misilecount, 1);
  EXPECT_EQ(tally->Ammo_Cast, 150);
  l.Refilling(9);
  EXPECT_EQ(l.misilecount, 4) << "never above the magazine";
  l.Data_reload();
  EXPECT_EQ(l.m_count, 0);
  EXPECT_EQ(l.misilecount, 4);
}

TEST_F(FiringTest, SalvoGivesTheLockedTargetsInTurnAndCountsAsOneMissile) {
  csGuidedSystem& l = launcher(TargettingState::Multi);
  l.MaxMultiTargetNumber = 3;
  l.messilekit = 5;
  for (const float z : {120.0f, 100.0f, 140.0f, 160.0f, 180.0f}) {
    enemy("At " + std::to_string(static_cast<int>(z)), Vec3(0.0f, 0.0f, z));
  }
  seconds(0.3f);

  // The targets of the missiles as they leave, in launch order.
  std::vector<std::string> order;
  std::size_t seen = 0;
  const auto record = [&] {
    const std::vector<HomingMissile*> all = missiles();
    for (; seen < all.size(); ++seen) {
      order.push_back(all[seen]->Target ? all[seen]->Target->name() : "none");
    }
  };
  l.fireing();
  for (int i = 0; i < 40; ++i) {
    step();
    record();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"At 100", "At 120", "At 140", "At 100", "At 120"}));
  EXPECT_EQ(l.m_count, 1);
  EXPECT_EQ(l.misilecount, 3);
  EXPECT_EQ(tally->Ammo_Cast, 5 * 30) << "each missile of the salvo costs";

  order.clear();
  l.fireing();
  for (int i = 0; i < 10; ++i) {
    step();
    record();
  }
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "At 140") << "the next salvo goes on where the last one stopped";
}

TEST_F(FiringTest, NoLockStillLaunchesStraightAhead) {
  csGuidedSystem& l = launcher();
  seconds(0.3f);
  l.fireing();
  step();
  ASSERT_EQ(missiles().size(), 1u);
  HomingMissile& m = *missiles()[0];
  EXPECT_EQ(m.Target.get(), nullptr);
  const Vec3 from = m.transform().position();
  seconds(0.5f);
  EXPECT_NEAR(m.transform().position().x, from.x, 1e-3f);
  EXPECT_NEAR(m.transform().position().z - from.z, 25.0f, 1.5f) << "at the data's speed";
  EXPECT_EQ(tally->Ammo_Cast, 30);
}

TEST_F(FiringTest, LauncherWithNothingToLaunchStaysOffWithOneLogLine) {
  struct Case {
    const char* what;
    void (*spoil)(csGuidedSystem&, Messile_Sobject&);
    const char* says;
  };
  const Case cases[] = {
      {"no ports", [](csGuidedSystem& l, Messile_Sobject&) { l.FirePort.clear(); }, "FirePort is empty"},
      {"no missile", [](csGuidedSystem& l, Messile_Sobject&) { l.Missile = nullptr; }, "Missile is not set"},
      {"no range", [](csGuidedSystem&, Messile_Sobject& d) { d.Range = 0; }, "Range"},
      {"no speed", [](csGuidedSystem&, Messile_Sobject& d) { d.M_U_Speed = -5.0f; }, "M_U_Speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->Range = 200;
    data->M_U_Speed = 50.0f;
    csGuidedSystem& l = launcher();
    c.spoil(l, *data);
    enemy("Enemy", Vec3(0.0f, 0.0f, 100.0f));
    world.log().clear();
    step();
    seconds(0.5f);
    l.fireing();
    step(3);
    EXPECT_TRUE(l.broken());
    EXPECT_EQ(l.SingleTarget.get(), nullptr);
    EXPECT_EQ(tally->Ammo_Cast, 0);
    EXPECT_TRUE(missiles().empty());
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_NE(world.log().lines()[0].find(c.says), std::string::npos) << world.log().lines()[0];
    world.destroy(l.entity());
    world.destroy(*world.find("Enemy"));
    world.destroy(*prototypes);
    step();
  }
}

}  // namespace
}  // namespace rs::testing
