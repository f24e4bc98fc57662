// Hooks that change the world while a step's events are being delivered.

#include "PhysicsFixture.h"

namespace rs::test {
namespace {

using Journal = std::vector<std::string>;

// An enemy bullet: hides its own entity on its first collision.
class HideOnImpact : public Component {
 public:
  // The entity goes inactive inside its own hook, while the step's events are still being handed
  // out. The other side of the pair must hear the hit all the same.
  void onCollisionEnter(const Collision&) override { entity().setActive(false); }
  void onTriggerEnter(Collider&) override { entity().setActive(false); }
};

// Flies a bullet into a hull and fixes who hears the hit. Both orders of joining the world are
// built by the same helper, because that order decides whose hook runs first.
class EventDeliveryTest : public PhysicsTest {
 protected:
  EventDeliveryTest() { registry().add<HideOnImpact>("HideOnImpact"); }

  // A bullet flying at a hull along +x; `bulletFirst` decides which joins the world first.
  void bulletAndHull(bool bulletFirst, bool hullTrigger) {
    auto makeBullet = [&] {
      bullet_ = &entityAt("Bullet", Vec3(-3.0f, 0.0f, 0.0f));
      sphere(*bullet_, 0.25f);
      record(*bullet_);
      bullet_->addComponent<HideOnImpact>();
      // At 0.02 s a frame this is 0.4 units a step. The bullet's front starts at x = -2.75 and the
      // hull's face is at -0.5, so they meet in about six steps. Without gravity it stays on the
      // axis.
      body(*bullet_, false).setVelocity(Vec3(20.0f, 0.0f, 0.0f));
    };
    auto makeHull = [&] {
      hull_ = &entityAt("Hull", Vec3(0.0f));
      box(*hull_, Vec3(1.0f), hullTrigger);
      record(*hull_);
    };
    if (bulletFirst) {
      makeBullet();
      makeHull();
    } else {
      makeHull();
      makeBullet();
    }
  }

  // Null until bulletAndHull runs, and set anew by each call.
  Entity* bullet_ = nullptr;
  Entity* hull_ = nullptr;
};

TEST_F(EventDeliveryTest, SideThatHidesItselfOnImpactStillCostsTheOtherSide) {
  struct Case {
    bool bulletFirst;
    bool hullTrigger;
    Journal expected;
  };
  const Case cases[] = {
      {true, false, {"Bullet: enter collision Hull", "Hull: enter collision Bullet"}},
      {false, false, {"Hull: enter collision Bullet", "Bullet: enter collision Hull"}},
      {true, true, {"Bullet: enter trigger Hull", "Hull: enter trigger Bullet"}},
      {false, true, {"Hull: enter trigger Bullet", "Bullet: enter trigger Hull"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bulletFirst " << c.bulletFirst << " trigger "
                                      << c.hullTrigger);
    journal_.clear();
    bulletAndHull(c.bulletFirst, c.hullTrigger);
    // Far more steps than the flight needs, so that an exit or a second entry would have time to
    // show up in the journal.
    steps(30);
    EXPECT_EQ(journal_, c.expected);  // and no exit for the hidden bullet
    EXPECT_FALSE(bullet_->activeSelf());
    // The old pair must go before the next case builds another with the same names in the same
    // world. Both pointers are stale from here until bulletAndHull sets them again.
    world().destroy(*bullet_);
    world().destroy(*hull_);
    steps(1);
  }
}

TEST_F(EventDeliveryTest, ColliderHiddenByAnEarlierHookMissesItsLaterEvents) {
  // The ball enters two gates in one step; the first gate to hear it puts the ball away.
  struct HideOther : Component {
    void onTriggerEnter(Collider& other) override { other.entity().setActive(false); }
  };
  registry().add<HideOther>("HideOther");
  // Gate1 covers x 0.1 to 1.1 and Gate2 -1.1 to -0.1, so a ball of radius 0.5 at the origin
  // overlaps both at once. Gate1 is made first and is the only one that hides the ball.
  Entity& gate1 = entityAt("Gate1", Vec3(0.6f, 0.0f, 0.0f));
  box(gate1, Vec3(1.0f), true);
  record(gate1);
  gate1.addComponent<HideOther>();
  Entity& gate2 = entityAt("Gate2", Vec3(-0.6f, 0.0f, 0.0f));
  box(gate2, Vec3(1.0f), true);
  record(gate2);
  Entity& ball = entityAt("Ball", Vec3(0.0f));
  sphere(ball, 0.5f);
  record(ball);
  body(ball, false);
  steps(3);
  // Three lines are absent: the ball's own entry into Gate1 and both sides of the Gate2 pair.
  // Unlike the bullet above, the ball was hidden by the other side's hook before its own turn.
  EXPECT_EQ(journal_, (Journal{"Gate1: enter trigger Ball"}));
  EXPECT_FALSE(ball.activeSelf());
}

TEST_F(EventDeliveryTest, TriggerOnAChildReachesItsEntityThenTheBodyAbove) {
  Entity& gate = entityAt("Gate", Vec3(0.0f));
  box(gate, Vec3(1.0f));
  record(gate);
  Entity& heli = entityAt("Heli", Vec3(-3.0f, 0.0f, 0.0f));
  record(heli);
  // The helicopter has no collider of its own, so whatever it hears comes through the nose. At 0.2
  // units a step the nose closes its 1.7 unit gap in about nine steps.
  body(heli, false).setVelocity(Vec3(10.0f, 0.0f, 0.0f));
  Entity& nose = entityAt("Nose", Vec3(-2.5f, 0.0f, 0.0f), &heli);
  sphere(nose, 0.3f, true);
  record(nose);
  steps(15);
  // Guards the range below, which would run past the end of a shorter journal.
  ASSERT_GE(journal_.size(), 3u);
  EXPECT_EQ(Journal(journal_.begin(), journal_.begin() + 3),
            (Journal{"Gate: enter trigger Nose", "Nose: enter trigger Gate",
                     "Heli: enter trigger Gate"}));
}

}  // namespace
}  // namespace rs::test
