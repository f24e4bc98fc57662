// The homing missile in flight: it follows a moving target with and without leading it,
// flies on straight once its target dies or leaves the seeker's 20 degrees, bursts with
// the water effect on water, and bursts once (csGuidedMissile) or on every entry (ML).

#include "GuidedFixture.h"
#include "weapons/TargetScan.h"

namespace rs::testing {
namespace {

class MissileTest : public GuidedWorld {
 protected:
  // Moves `e` by `velocity` every frame for `frames` frames, or until `until` holds.
  template <class Stop>
  void drive(Entity& e, const Vec3& velocity, int frames, Stop until) {
    for (int i = 0; i < frames && !until(); ++i) {
      e.transform().setPosition(e.transform().position() + velocity * static_cast<float>(kFrame));
      step();
    }
  }
};

TEST_F(MissileTest, HomesOntoAMovingTargetWithAndWithoutLeadingIt) {
  for (const bool predict : {false, true}) {
    SCOPED_TRACE(predict ? "leading" : "chasing");
    Entity& source = missileTemplate<csGuidedMissile>();
    Entity& target = enemy("Target", Vec3(0.0f, 0.0f, 80.0f));
    // Launched dead ahead at a target crossing to the right at a third of its speed.
    HomingMissile& m = launch(source, Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), &target);
    m.Predict = predict;
    auto& hits = target.getComponent<EntryRecorder>()->entered;
    drive(target, Vec3(16.0f, 0.0f, 0.0f), 250, [&] { return !hits.empty(); });
    EXPECT_EQ(hits, std::vector<std::string>{"C"});
    step();
    EXPECT_EQ(shownCopies(*boom), 1);
    EXPECT_EQ(shownCopies(*splash), 0);
    seconds(0.6f);
    EXPECT_TRUE(missiles().empty()) << "gone half a second after the burst";
    seconds(3.0f);
    world.destroy(target);
    world.destroy(*prototypes);
    step();
  }
}

TEST_F(MissileTest, FliesOnStraightOnceItsTargetDiesOrSlipsOutOfView) {
  Entity& source = missileTemplate<csGuidedMissile>();
  struct Case {
    const char* what;
    void (*lose)(World&, Entity&);
  };
  const Case cases[] = {
      {"target destroyed", [](World& w, Entity& t) { w.destroy(t); }},
      {"target beyond 20 degrees", [](World&, Entity& t) { t.transform().setPosition(Vec3(40.0f, 0.0f, 60.0f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& target = enemy("Target", Vec3(0.0f, 0.0f, 150.0f));
    HomingMissile& m = launch(source, Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), &target);
    step(5);
    c.lose(world, target);
    step(2);
    EXPECT_FALSE(m.Target);
    const Quat heading = m.transform().rotation();
    const Vec3 from = m.transform().position();
    // Back in front of it, the target is not taken up again.
    if (world.find("Target")) target.transform().setPosition(from + Vec3(0.0f, 0.0f, 40.0f));
    step(10);
    EXPECT_FALSE(m.Target);
    EXPECT_NEAR(angle(heading, m.transform().rotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(m.transform().position() - from), 10 * 50.0f * static_cast<float>(kFrame), 0.05f);
    world.destroy(m.entity());
    if (world.find("Target")) world.destroy(target);
    step();
  }
  // Without a target it lives out its LiveTime.
  HomingMissile& lone = launch(source, Vec3(0.0f, 50.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), nullptr);
  lone.LiveTime = 1.0f;
  seconds(0.9f);
  EXPECT_EQ(missiles().size(), 1u);
  seconds(0.2f);
  EXPECT_TRUE(missiles().empty());
}

TEST_F(MissileTest, WaterGivesTheSplashAndTheBlastWidensTheCollider) {
  Entity& source = missileTemplate<csGuidedMissile>();
  Entity& sea = world.createEntity("Sea");
  sea.setTag("W");
  sea.addComponent<BoxCollider>().size = Vec3(500.0f, 2.0f, 500.0f);
  sea.transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
  HomingMissile& m = launch(source, Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.3f), nullptr);
  seconds(0.5f);
  EXPECT_EQ(shownCopies(*splash), 1);
  EXPECT_EQ(shownCopies(*boom), 0);
  EXPECT_EQ(m.sped, 0) << "it stops where it burst";
  EXPECT_FLOAT_EQ(m.coll->radius, 3.0f);
  seconds(3.0f);
  EXPECT_EQ(shownCopies(*splash), 0) << "the effect goes after three seconds";
}

TEST_F(MissileTest, TouchingATargetTwiceBurstsOnceOrForTheTwinTwice) {
  struct Case {
    const char* what;
    Entity& (GuidedWorld::*make)();
    int bursts;
  };
  const Case cases[] = {{"csGuidedMissile", &GuidedWorld::missileTemplate<csGuidedMissile>, 1},
                        {"ML", &GuidedWorld::missileTemplate<ML>, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& source = (this->*c.make)();
    Entity& target = enemy("Target", Vec3(0.0f, 0.0f, 10.0f));
    HomingMissile& m = launch(source, Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), &target);
    auto& hits = target.getComponent<EntryRecorder>()->entered;
    for (int i = 0; i < 30 && hits.empty(); ++i) step();
    ASSERT_EQ(hits.size(), 1u);
    // Out of the box and back in before its half second is up.
    m.transform().setPosition(Vec3(0.0f, 30.0f, 10.0f));
    step(2);
    m.transform().setPosition(Vec3(0.0f, 0.0f, 10.0f));
    step(2);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(shownCopies(*boom), c.bursts);
    seconds(3.5f);
    world.destroy(target);
    world.destroy(*prototypes);
    step();
  }
}

}  // namespace
}  // namespace rs::testing
