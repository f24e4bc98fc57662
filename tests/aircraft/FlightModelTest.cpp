// The flight model on its own: stick, turn and lift values in, forces on the body out.

#include <cmath>

#include "aircraft/AircraftFixture.h"
#include "aircraft/FlightSystem.h"

namespace rs::testing {
namespace {

// Sets a FlightSystem's speed, stick, turn or lift, lets the world run for a while, then checks
// the position, angles and speed that come out. Control values stay in force while time runs, so
// each manoeuvre is set, run and then centred before the next is judged. Most cases fly an
// aircraft with a Rigidbody; the last has none and is moved through its transform alone.
// Tolerances are wide where the result builds up over many steps.
class FlightModelTest : public AircraftWorld {
 protected:
  // In degrees about the vertical axis. The tests read it through deltaAngle, so a turn to either
  // side of 0 keeps its sign.
  static float yaw(const FlightSystem& f) { return f.transform().eulerAngles().y; }
};

TEST_F(FlightModelTest, CruiseHoldsLevelFlight) {
  FlightSystem& f = aircraft(Vec3(0.0f, 100.0f, 0.0f), false);
  f.speed = 40.0f;
  step();
  EXPECT_NEAR(f.airspeed(), 40.0f, 0.5f) << "switched on in the air it flies on at once";
  seconds(10.0f);
  const Vec3 p = f.transform().position();
  EXPECT_NEAR(p.y, 100.0f, 2.0f);
  EXPECT_NEAR(p.x, 0.0f, 2.0f);
  // Ten seconds at 40 units a second is 400 along +z, the way an unturned aircraft points.
  EXPECT_NEAR(p.z, 400.0f, 10.0f);
  EXPECT_NEAR(f.airspeed(), 40.0f, 1.0f);
}

TEST_F(FlightModelTest, SlowerThanCruiseItSinksAndFasterItClimbs) {
  for (const float start : {20.0f, 60.0f}) {
    FlightSystem& f = aircraft(Vec3(0.0f, 100.0f, 0.0f), false);
    f.speed = 40.0f;
    f.throttle = 0.5f;  // held back, so the fast one stays fast for a while
    // The body's speed is set apart from the cruise speed of 40, so one round starts at half of it
    // and the other at one and a half times.
    f.getComponent<Rigidbody>()->setVelocity(Vec3(0.0f, 0.0f, start));
    seconds(2.0f);
    if (start < 40.0f) {
      EXPECT_LT(f.transform().position().y, 99.5f)
          << "too slow: the wings lift less than its weight";
    } else {
      EXPECT_GT(f.transform().position().y, 100.5f);
    }
    // Both rounds start from the same point, so the first aircraft is removed, and a step run,
    // before the next is made.
    world.destroy(f.entity());
    step();
  }
}

TEST_F(FlightModelTest, BankedTurnsGoTheWayOfTheBank) {
  struct Case {
    float stick;
    float sign;
  };
  for (const Case c : {Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}}) {
    FlightSystem& f = aircraft(Vec3(0.0f, 200.0f, 0.0f), false);
    f.speed = 40.0f;
    // With simple control the centred stick would level the wings, and the bank that has to turn
    // the aircraft would be lost.
    f.SimpleControl = false;
    f.AxisControl(Vec2(c.stick, 0.0f));
    seconds(0.5f);  // about 45 degrees of bank
    f.AxisControl(Vec2(0.0f));
    seconds(4.0f);
    // A yaw of 340 counts as -20 here; times the sign of -1 for a left stick it gives 20, which
    // passes the limit of 15.
    const float turned = deltaAngle(0.0f, yaw(f));
    EXPECT_GT(turned * c.sign, 15.0f) << "stick " << c.stick << ": the tilted lift turns it";
    EXPECT_EQ(f.turn(), 0.0f) << "without any yaw from the turn value";
    world.destroy(f.entity());
    step();
  }
}

TEST_F(FlightModelTest, CentredStickLevelsTheWingsWithSimpleControl) {
  FlightSystem& f = aircraft(Vec3(0.0f, 200.0f, 0.0f), false);
  f.AxisControl(Vec2(1.0f, 0.0f));
  seconds(0.4f);
  // An assert, because wings that never banked would pass the levelling check below without
  // showing anything.
  ASSERT_GT(std::abs(deltaAngle(0.0f, f.transform().eulerAngles().z)), 20.0f);
  f.AxisControl(Vec2(0.0f));
  seconds(3.0f);
  EXPECT_LT(std::abs(deltaAngle(0.0f, f.transform().eulerAngles().z)), 2.0f);
}

TEST_F(FlightModelTest, TurnValueYaws) {
  FlightSystem& f = aircraft(Vec3(0.0f, 200.0f, 0.0f), false);
  f.turnRate = 40.0f;
  f.TurnControl(1.0f);
  seconds(1.0f);
  EXPECT_NEAR(deltaAngle(0.0f, yaw(f)), 40.0f, 6.0f);
}

TEST_F(FlightModelTest, SwitchedOffItAddsNothing) {
  FlightSystem& f = aircraft(Vec3(5.0f, 80.0f, 5.0f), false);
  f.setEnabled(false);
  f.AxisControl(Vec2(1.0f, 1.0f));
  f.TurnControl(1.0f);
  seconds(2.0f);
  // Gravity is off for this body, so hanging still at a height of 80 is the right result when no
  // flight force acts.
  EXPECT_NEAR(glm::length(f.transform().position() - Vec3(5.0f, 80.0f, 5.0f)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(f.getComponent<Rigidbody>()->velocity()), 0.0f, 1e-4f);
}

TEST_F(FlightModelTest, ParkedOnADeckItRunsUpAndTakesOff) {
  ground(20.0f);
  FlightSystem& f = aircraft(Vec3(0.0f, 20.8f, 0.0f), false);
  f.speed = 40.0f;
  f.getComponent<Rigidbody>()->useGravity = true;  // parked on the deck, the way a template sits
  f.setEnabled(false);
  seconds(2.0f);
  EXPECT_NEAR(f.transform().position().z, 0.0f, 0.05f) << "switched off it sits still";
  f.setEnabled(true);
  step();
  EXPECT_LT(f.airspeed(), 1.0f) << "standing, it starts its run from rest";
  seconds(4.0f);
  EXPECT_GT(f.transform().position().z, 40.0f);
  EXPECT_NEAR(f.transform().position().y, 20.8f, 1.0f) << "the deck carries it along its run";
  EXPECT_GT(f.airspeed(), 20.0f);
  // The scripted climb holds the nose up.
  for (int i = 0; i < 200; ++i) {
    // Set before every step, so the pitch at the start of each one is the same whatever the last
    // step did to it. A negative x angle is nose up.
    f.transform().setEulerAngles(Vec3(-10.0f, 0.0f, 0.0f));
    step();
  }
  EXPECT_GT(f.transform().position().y, 30.0f) << "off the deck and climbing";
}

TEST_F(FlightModelTest, HelicopterHoversTurnsOnTheSpotAndClimbs) {
  FlightSystem& f = aircraft(Vec3(0.0f, 50.0f, 0.0f), false, true);
  seconds(5.0f);
  EXPECT_NEAR(glm::length(f.transform().position() - Vec3(0.0f, 50.0f, 0.0f)), 0.0f, 0.3f);

  f.TurnControl(1.0f);
  seconds(2.0f);
  EXPECT_GT(std::abs(deltaAngle(0.0f, yaw(f))), 60.0f);
  EXPECT_LT(glm::length(f.transform().position() - Vec3(0.0f, 50.0f, 0.0f)), 0.5f);

  f.TurnControl(0.0f);
  f.LiftControl(1.0f);
  seconds(3.0f);
  EXPECT_GT(f.transform().position().y, 60.0f);

  f.LiftControl(0.0f);
  f.AxisControl(Vec2(0.0f, 1.0f));
  const Vec3 before = f.transform().position();
  seconds(3.0f);
  const Vec3 moved = f.transform().position() - before;
  // The helicopter has turned by now, so the distance is measured along its present heading,
  // flattened because the nose may be tilted. Half of speed over three seconds is an average of
  // one sixth of it, which leaves time to gather way.
  EXPECT_GT(glm::dot(moved, glm::normalize(
                                Vec3(f.transform().forward().x, 0.0f, f.transform().forward().z))),
            0.5f * f.speed);
  EXPECT_LT(glm::length(f.velocity()), 1.2f * f.speed) << "slower than its cruise";
}

TEST_F(FlightModelTest, WithoutABodyItMovesItsTransform) {
  Entity& e = world.createEntity("Kite");
  e.transform().setPosition(Vec3(0.0f, 100.0f, 0.0f));
  FlightSystem& f = e.addComponent<FlightSystem>();
  seconds(5.0f);
  EXPECT_NEAR(e.transform().position().z, 5.0f * f.speed, 3.0f);
  EXPECT_NEAR(e.transform().position().y, 100.0f, 2.0f);
}

}  // namespace
}  // namespace rs::testing
