// How the launcher locks: the cone and range edges, the order of candidates by distance,
// multi locks of the nearest few, and the marks over the locks (their size and place, hidden
// while the HUD is paused and while no missile is left).

#include <cmath>

#include "GuidedFixture.h"
#include "weapons/TargetScan.h"

namespace rs::testing {
namespace {

class LockTest : public GuidedWorld {};

TEST_F(LockTest, ConeAndRangeEdgesDecideTheLock) {
  csGuidedSystem& l = launcher();
  Entity& e = enemy("Enemy", Vec3(0.0f, 0.0f, 100.0f));
  step();

  struct Case {
    const char* what;
    Vec3 at;
    bool locked;
  };
  const float a = 10.0f * 3.14159265f / 180.0f;
  const Case cases[] = {
      {"dead ahead", {0.0f, 0.0f, 100.0f}, true},
      {"just inside the cone", {100.0f * std::sin(a * 0.99f), 0.0f, 100.0f * std::cos(a * 0.99f)}, true},
      {"just outside the cone", {100.0f * std::sin(a * 1.01f), 0.0f, 100.0f * std::cos(a * 1.01f)}, false},
      {"just short of the range", {0.0f, 0.0f, 199.9f}, true},
      {"exactly at the range", {0.0f, 0.0f, 200.0f}, false},
      {"behind", {0.0f, 0.0f, -50.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.transform().setPosition(c.at);
    LockRadio::radio = false;
    step();
    EXPECT_EQ(l.SingleTarget.get() == &e, c.locked);
    EXPECT_EQ(e.getComponent<csGuidedCheck>()->isLocked, c.locked);
  }

  // Exactly on the cone's edge it is a candidate, yet the same frame's check lets it go:
  // the lock test takes the edge, the hold test does not.
  e.transform().setPosition(Vec3(30.0f, 0.0f, 100.0f));
  Vec3 direction;
  l.LockedObjectAngle = AngleValue(e.transform(), l.transform(), direction);
  l.Guided();
  EXPECT_EQ(l.SingleTarget.get(), &e);
  l.CheckLockedObjectState();
  EXPECT_EQ(l.SingleTarget.get(), nullptr);
}

TEST_F(LockTest, CandidatesAreSortedByDistanceInEitherOrder) {
  data->Range = 400;
  csGuidedSystem& l = launcher();
  enemy("Far", Vec3(0.0f, 0.0f, 300.0f));
  enemy("Near", Vec3(5.0f, 0.0f, 100.0f));
  struct Case {
    SortOrderState order;
    const char* locked;
  };
  for (const Case c : {Case{SortOrderState::Descending, "Near"}, Case{SortOrderState::Ascending, "Far"},
                       Case{SortOrderState::Descending, "Near"}}) {
    SCOPED_TRACE(c.locked);
    l.SortOrderType = c.order;
    LockRadio::radio = false;
    l.Guided();
    l.CheckLockedObjectState();
    ASSERT_NE(l.SingleTarget.get(), nullptr);
    EXPECT_EQ(l.SingleTarget->name(), c.locked);
    EXPECT_TRUE(LockRadio::radio) << "a held lock reports to the radio";
  }
}

TEST_F(LockTest, MultiLocksTheNearestFewAndLetsGoOfThoseThatLeave) {
  csGuidedSystem& l = launcher(TargettingState::Multi);
  l.MaxMultiTargetNumber = 3;
  // Created out of distance order; one more sits outside the cone.
  for (const float z : {90.0f, 60.0f, 150.0f, 70.0f, 80.0f}) {
    enemy("At " + std::to_string(static_cast<int>(z)), Vec3(0.0f, 1.0f, z));
  }
  enemy("Abeam", Vec3(60.0f, 0.0f, 20.0f));
  step();
  ASSERT_EQ(l.MultiTarget.size(), 3u);
  EXPECT_EQ(l.MultiTarget[0]->name(), "At 60");
  EXPECT_EQ(l.MultiTarget[1]->name(), "At 70");
  EXPECT_EQ(l.MultiTarget[2]->name(), "At 80");
  EXPECT_FALSE(world.find("At 90")->getComponent<csGuidedCheck>()->isLocked);
  EXPECT_TRUE(world.find("At 70")->getComponent<csGuidedCheck>()->isLocked);

  // The nearest is destroyed: the next in line moves up.
  world.destroy(*world.find("At 60"));
  step(2);
  ASSERT_EQ(l.MultiTarget.size(), 3u);
  EXPECT_EQ(l.MultiTarget[2]->name(), "At 90");
}

TEST_F(LockTest, MarksSitOnTheLocksAndHideWhilePausedOrOutOfMissiles) {
  csGuidedSystem& l = launcher(TargettingState::Multi);
  l.MaxMultiTargetNumber = 2;
  enemy("Left", Vec3(-5.0f, 0.0f, 100.0f));
  enemy("Right", Vec3(5.0f, 0.0f, 100.0f));
  enemy("Third", Vec3(0.0f, 5.0f, 120.0f));
  step(2);
  ASSERT_EQ(l.markCount(), 2u);
  // The bracket is 112 pixels drawn at 1 / 1.75: 64, centred on each lock's screen point.
  const float size = static_cast<float>(l.LockedTexture->width) / 1.75f;
  EXPECT_FLOAT_EQ(size, 64.0f);
  std::vector<Rect> marks = drawnMarks(size);
  ASSERT_EQ(marks.size(), 2u);
  const Camera& cam = *Camera::main(world);
  for (const Ref<Entity>& locked : l.MultiTarget) {
    // The screen point in the 800 x 600 pixels the HUD covers, y up as the camera gives it.
    const Vec3 v = cam.worldToViewportPoint(locked->transform().position());
    const Vec2 p(v.x * 800.0f, v.y * 600.0f);
    bool found = false;
    for (const Rect& r : marks) {
      if (std::abs(r.x - (p.x - size / 2.0f)) < 0.05f &&
          std::abs(r.y - ((600.0f - p.y) - size / 2.0f)) < 0.05f) {
        found = true;
      }
    }
    EXPECT_TRUE(found) << locked->name();
  }

  hud->ison = true;
  step();
  EXPECT_TRUE(drawnMarks(size).empty()) << "paused";
  hud->ison = false;
  step();
  EXPECT_EQ(drawnMarks(size).size(), 2u);

  l.misilecount = 0;
  step();
  EXPECT_TRUE(drawnMarks(size).empty()) << "no missile left";
  l.Data_reload();
  step();
  EXPECT_EQ(drawnMarks(size).size(), 2u);
}

}  // namespace
}  // namespace rs::testing
