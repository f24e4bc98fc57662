// Trigger and collision hooks: who hears them, how often, and in what order.

#include "PhysicsFixture.h"

namespace rs::test {
namespace {

using Journal = std::vector<std::string>;

class EventTest : public PhysicsTest {
 protected:
  // A static trigger volume at the origin and a ball that flies through it along +x.
  void gateAndBall() {
    gate_ = &entityAt("Gate", Vec3(0.0f));
    gateCollider_ = &box(*gate_, Vec3(2.0f), true);
    record(*gate_);
    ball_ = &entityAt("Ball", Vec3(-4.0f, 0.0f, 0.0f));
    ballCollider_ = &sphere(*ball_, 0.5f);
    record(*ball_);
    body(*ball_, false).setVelocity(Vec3(10.0f, 0.0f, 0.0f));
  }

  Entity* gate_ = nullptr;
  Entity* ball_ = nullptr;
  BoxCollider* gateCollider_ = nullptr;
  SphereCollider* ballCollider_ = nullptr;
};

TEST_F(EventTest, BodyPassingThroughATriggerEntersAndExitsOnce) {
  gateAndBall();
  steps(100);
  EXPECT_EQ(journal_, (Journal{"Gate: enter trigger Ball", "Ball: enter trigger Gate",
                               "Gate: exit trigger Ball", "Ball: exit trigger Gate"}));
}

TEST_F(EventTest, TwoStaticCollidersNeverReport) {
  Entity& a = entityAt("A", Vec3(0.0f));
  box(a, Vec3(2.0f), true);
  record(a);
  Entity& b = entityAt("B", Vec3(0.5f, 0.0f, 0.0f));
  box(b, Vec3(2.0f));
  record(b);
  steps(5);
  b.transform().setPosition(Vec3(0.2f, 0.0f, 0.0f));  // moved by code, still no rigid body
  steps(5);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(EventTest, DisabledColliderReportsNothing) {
  gateAndBall();
  gateCollider_->setEnabled(false);
  steps(100);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(EventTest, LeavingTheWorldWhileInsideGivesNoExitAndComingBackEntersAgain) {
  gateAndBall();
  ball_->getComponent<Rigidbody>()->setVelocity(Vec3(0.0f));
  ball_->transform().setPosition(Vec3(0.0f));
  steps(2);
  ASSERT_EQ(journal_.size(), 2u);
  journal_.clear();

  ball_->setActive(false);  // a pooled projectile put away inside the gate
  steps(3);
  EXPECT_TRUE(journal_.empty());
  ball_->setActive(true);
  steps(2);
  EXPECT_EQ(journal_, (Journal{"Gate: enter trigger Ball", "Ball: enter trigger Gate"}));
  journal_.clear();

  gateCollider_->setEnabled(false);
  steps(2);
  gateCollider_->setEnabled(true);
  steps(2);
  // The gate joined the world again after the ball, so the ball hears first now.
  EXPECT_EQ(journal_, (Journal{"Ball: enter trigger Gate", "Gate: enter trigger Ball"}));
}

TEST_F(EventTest, DestroyedEntityReportsNothingAfter) {
  gateAndBall();
  ball_->getComponent<Rigidbody>()->setVelocity(Vec3(0.0f));
  ball_->transform().setPosition(Vec3(0.0f));
  steps(2);
  journal_.clear();
  world().destroy(*ball_);
  steps(3);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(EventTest, GrowingBlastRadiusEntersEveryTriggerInReachOnce) {
  // Targets' trigger volumes around the point of impact; the one at 9 is out of reach.
  const float distances[] = {2.0f, 4.0f, 9.0f, 3.0f};
  for (int i = 0; i < 4; ++i) {
    Entity& target = entityAt("Target" + std::to_string(i), Vec3(distances[i], 0.0f, 0.0f));
    target.transform().rotateAround(Vec3(0.0f), axis::up, 90.0f * static_cast<float>(i));
    box(target, Vec3(1.0f), true);
    record(target);
  }
  // Rockets blast with a trigger sphere, shells with their solid one.
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger);
    journal_.clear();
    Entity& rocket = entityAt("Rocket", Vec3(0.0f));
    SphereCollider& blast = sphere(rocket, 0.2f, trigger);
    record(rocket);
    body(rocket, false);
    steps(2);
    EXPECT_TRUE(journal_.empty());

    blast.radius = 5.0f;
    steps(2);
    blast.radius = 6.0f;  // still growing: no second entry into what it already touches
    steps(2);
    std::sort(journal_.begin(), journal_.end());
    EXPECT_EQ(journal_,
              (Journal{"Rocket: enter trigger Target0", "Rocket: enter trigger Target1",
                       "Rocket: enter trigger Target3", "Target0: enter trigger Rocket",
                       "Target1: enter trigger Rocket", "Target3: enter trigger Rocket"}));
    journal_.clear();
    blast.radius = 0.2f;  // back to its flight size
    steps(2);
    EXPECT_EQ(journal_.size(), 6u);
    rocket.setActive(false);
  }
}

TEST_F(EventTest, PooledProjectileReportsEveryFlight) {
  gateAndBall();
  Entity& other = entityAt("Other", Vec3(0.0f, 50.0f, 0.0f));
  box(other, Vec3(3.0f));
  for (int flight = 0; flight < 3; ++flight) {
    SCOPED_TRACE(flight);
    journal_.clear();
    ball_->setActive(false);
    other.setActive(flight % 2 == 0);  // takes over what the ball left behind, or not
    ball_->transform().setPosition(Vec3(-4.0f, 0.0f, 0.0f));
    ball_->setActive(true);
    ball_->getComponent<Rigidbody>()->setVelocity(Vec3(10.0f, 0.0f, 0.0f));
    steps(100);
    std::sort(journal_.begin(), journal_.end());
    EXPECT_EQ(journal_, (Journal{"Ball: enter trigger Gate", "Ball: exit trigger Gate",
                                 "Gate: enter trigger Ball", "Gate: exit trigger Ball"}));
  }
}

TEST_F(EventTest, CollisionReachesColliderEntityAndItsBodyAncestor) {
  Entity& floor = ground();
  record(floor);
  Entity& hull = entityAt("Hull", Vec3(0.0f, 3.0f, 0.0f));
  body(hull);
  record(hull);
  // Joins first, so it is the compound's first child; it never touches the ground.
  Entity& rotor = entityAt("Rotor", Vec3(0.0f, 4.0f, 0.0f), &hull);
  box(rotor, Vec3(3.0f, 0.1f, 3.0f));
  record(rotor);
  Entity& skid = entityAt("Skid", Vec3(0.0f, 2.5f, 0.0f), &hull);
  box(skid, Vec3(1.0f, 0.2f, 1.0f));
  record(skid);
  steps(100);
  EXPECT_EQ(journal_, (Journal{"Ground: enter collision Skid", "Skid: enter collision Ground",
                               "Hull: enter collision Ground"}));
  const Collision& c = hull.getComponent<ContactRecorder>()->lastCollision;
  EXPECT_EQ(c.entity, &floor);
  EXPECT_GT(c.normal.y, 0.9f);            // points from the ground up to the hull
  EXPECT_GT(c.relativeVelocity.y, 1.0f);  // the ground rushes up at the falling hull
}

TEST_F(EventTest, TwoCompoundBodiesNameTheChildrenThatMet) {
  // Each body: a box high up that never touches, and a nose box low down that does.
  auto craft = [this](const std::string& name, float x, float vx) -> Entity& {
    Entity& root = entityAt(name, Vec3(x, 0.0f, 0.0f));
    Entity& mast = entityAt(name + "Mast", Vec3(x, 3.0f, 0.0f), &root);
    box(mast, Vec3(0.2f, 1.0f, 0.2f));
    record(mast);
    Entity& nose = entityAt(name + "Nose", Vec3(x, 0.0f, 0.0f), &root);
    box(nose, Vec3(1.0f));
    record(nose);
    body(root, false).setVelocity(Vec3(vx, 0.0f, 0.0f));
    return root;
  };
  craft("Left", -3.0f, 4.0f);
  craft("Right", 3.0f, -4.0f);
  steps(40);
  ASSERT_GE(journal_.size(), 2u);
  EXPECT_EQ(journal_[0], "LeftNose: enter collision RightNose");
  EXPECT_EQ(journal_[1], "RightNose: enter collision LeftNose");
  for (const std::string& line : journal_) EXPECT_EQ(line.find("Mast"), std::string::npos) << line;
}

TEST_F(EventTest, KinematicBodyMovedByCodeEntersAStaticTrigger) {
  Entity& pickup = entityAt("Pickup", Vec3(0.0f, 5.0f, 10.0f));
  box(pickup, Vec3(2.0f), true);
  record(pickup);
  Entity& heli = entityAt("Heli", Vec3(0.0f, 5.0f, 0.0f));
  box(heli, Vec3(1.0f));
  body(heli).isKinematic = true;  // flown by writing its transform
  for (int i = 0; i < 40; ++i) {
    heli.transform().translate(Vec3(0.0f, 0.0f, 0.5f));
    steps(1);
  }
  EXPECT_EQ(journal_, (Journal{"Pickup: enter trigger Heli", "Pickup: exit trigger Heli"}));
}

TEST_F(EventTest, StaticTriggerMovedByCodeFindsASleepingBody) {
  ground();
  Entity& crate = entityAt("Crate", Vec3(0.0f, 0.5f, 0.0f));
  box(crate, Vec3(1.0f));
  Rigidbody& rb = body(crate);
  steps(150);
  ASSERT_TRUE(rb.isSleeping());
  journal_.clear();
  Entity& zone = entityAt("Zone", Vec3(10.0f, 0.5f, 0.0f));
  box(zone, Vec3(2.0f), true);
  record(zone);
  steps(2);
  zone.transform().setPosition(Vec3(0.0f, 0.5f, 0.0f));
  steps(2);
  EXPECT_EQ(journal_, (Journal{"Zone: enter trigger Crate"}));
}

TEST_F(EventTest, RestingBodyEntersOnceAndStaysInContact) {
  ground();
  Entity& crate = entityAt("Crate", Vec3(0.0f, 2.0f, 0.0f));
  box(crate, Vec3(1.0f));
  record(crate);
  body(crate);
  steps(300);  // lands, settles, falls asleep
  EXPECT_EQ(journal_, (Journal{"Crate: enter collision Ground"}));
}

TEST_F(EventTest, SolidContactsNeedADynamicBody) {
  ground();
  Entity& sled = entityAt("Sled", Vec3(0.0f, 0.4f, 0.0f));
  box(sled, Vec3(1.0f));
  record(sled);
  body(sled).isKinematic = true;  // overlapping the static ground: no collision
  steps(5);
  EXPECT_TRUE(journal_.empty());
  sled.getComponent<Rigidbody>()->isKinematic = false;
  steps(5);
  EXPECT_EQ(journal_, (Journal{"Sled: enter collision Ground"}));
}

TEST_F(EventTest, TriggerOnAMovingBodyMeetsAStaticSolid) {
  ground();
  Entity& bomb = entityAt("Bomb", Vec3(0.0f, 3.0f, 0.0f));
  CapsuleCollider& c = bomb.addComponent<CapsuleCollider>();
  c.isTrigger = true;
  c.radius = 0.2f;
  c.height = 1.0f;
  record(bomb);
  body(bomb);
  steps(60);
  // A trigger does not stop the bomb: it enters the ground and leaves it below.
  EXPECT_EQ(journal_, (Journal{"Bomb: enter trigger Ground", "Bomb: exit trigger Ground"}));
  EXPECT_LT(bomb.transform().position().y, -2.0f);
}

TEST_F(EventTest, LayerMatrixKeepsLayersApart) {
  physics().setLayerCollision(0, 8, false);
  gateAndBall();
  ball_->setLayer(8);
  steps(100);
  EXPECT_TRUE(journal_.empty());
  physics().setLayerCollision(0, 8, true);
  ball_->transform().setPosition(Vec3(0.0f));
  ball_->getComponent<Rigidbody>()->setVelocity(Vec3(0.0f));
  steps(2);
  EXPECT_EQ(journal_.size(), 2u);
}

// A small scene: balls rain on the ground and through trigger volumes.
Journal runScene() {
  struct Scene : PhysicsTest {
    void TestBody() override {}
    Journal run() {
      ground();
      for (int i = 0; i < 4; ++i) {
        Entity& zone =
            entityAt("Zone" + std::to_string(i), Vec3(static_cast<float>(i) * 2.0f, 1.0f, 0.0f));
        box(zone, Vec3(1.5f, 2.0f, 1.5f), true);
        record(zone);
      }
      for (int i = 0; i < 12; ++i) {
        const float f = static_cast<float>(i);
        Entity& ball =
            entityAt("Ball" + std::to_string(i), Vec3(f * 0.7f, 3.0f + f * 0.5f, 0.1f * f));
        sphere(ball, 0.4f);
        record(ball);
        body(ball).setVelocity(Vec3(f - 6.0f, 0.0f, 1.0f));
      }
      steps(150);
      return journal_;
    }
  };
  Scene scene;
  return scene.run();
}

TEST(EventOrderTest, SameInputsGiveTheSameEvents) {
  const Journal first = runScene();
  const Journal second = runScene();
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace rs::test
