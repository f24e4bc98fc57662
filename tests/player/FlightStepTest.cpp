/*
 * Flies a helicopter controller in a small world with hand-set input, ground readings and movement
 * states, then checks its height, travel and attitude. Each test calls spawn, which runs the
 * controller's start step, and then changes inputs or static state and steps again. The static
 * movement state has to be set after spawn, because the start resets it to hover. Tests that loop
 * over cases clear the world first, since the helicopter is looked up by name.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/physics/BoxCollider.h"

namespace rs::testing {
namespace {

// The ray and collider pointers are filled in by spawn and belong to the entities it creates, so
// groundAt may only be called after spawn, and again after each new one.
class FlightStep : public PlayerWorld {
 protected:
  // A helicopter at `height`, level, nose along +z, with a 10-unit-per-second type; a ground
  // ray whose readings the test sets by hand.
  HelicopterController& spawn(float height, bool joystick, const Vec3& attitude = Vec3(0.0f)) {
    // The control scheme and the level attitude are set before the entity exists, so the start
    // step at the end of spawn already sees them.
    prefs.setInt("controler", joystick ? 1 : 0);
    input.setAcceleration(Vec3(0.0f, 0.0f, -1.0f));  // held level at the start
    data->speed = 10;
    Entity& heli = world.createEntity("Heli");
    heli.transform().setPosition(Vec3(0.0f, height, 0.0f));
    heli.transform().setRotation(fromEuler(attitude));
    auto& flight = heli.addComponent<HelicopterController>();
    flight.H = data;
    flight.Min_Altitude = 0.0f;
    flight.Max_Altitude = 100.0f;
    Entity& rayHolder = world.createEntity("Ray");
    ray = &rayHolder.addComponent<Raycst_position>();
    ray->setEnabled(false);  // readings come from the test
    Raycst_position::instance = ray;
    Entity& ground = world.createEntity("Ground");
    groundCollider = &ground.addComponent<BoxCollider>();
    step();  // start: calibrates on the current reading, state 7 (hover)
    return flight;
  }

  float height() { return world.find("Heli")->transform().position().y; }
  float z() { return world.find("Heli")->transform().position().z; }

  // With named false the distance is still reported but no collider is, which lets a test separate
  // the two conditions for a ground push.
  void groundAt(float distance, bool named = true) {
    ray->point = distance;
    ray->hit1.collider = named ? groundCollider : nullptr;
  }

  std::shared_ptr<Helicopter_data> data = std::make_shared<Helicopter_data>();
  Raycst_position* ray = nullptr;
  BoxCollider* groundCollider = nullptr;
};

TEST_F(FlightStep, StartTakesTheLevelLimitsTheSoundSettingAndAsksForTheBoost) {
  AudioSystem audio{std::make_unique<HeadlessAudioBackend>(),
                    AudioOptions{.synthesiseClips = false}};
  world.services().audio = &audio;
  for (int sound : {0, 1}) {  // 0 is sound on
    world.clear();
    prefs.setInt("sound", sound);
    // Starts the audio in the opposite state to the one expected, so the check passes only if the
    // start really applies the setting.
    audio.setPaused(sound == 0);
    TestHud& hud = world.createEntity("HUD").addComponent<TestHud>();
    hud.max = 80;
    hud.min = 12;
    step();  // the HUD starts before the helicopter, as in a mission
    // A leftover state from an earlier flight; the start must replace it with hover.
    HelicopterController::Button_press = HelicopterController::kForward;
    HelicopterController& flight = spawn(30.0f, false);
    EXPECT_FLOAT_EQ(flight.Max_Altitude, 80.0f);
    EXPECT_FLOAT_EQ(flight.Min_Altitude, 12.0f);
    EXPECT_EQ(audio.paused(), sound != 0) << sound;
    EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kHover);
    EXPECT_EQ(hud.boostSetups, 1);
  }
  // The audio system is local to this test while the world is a fixture member that outlives it,
  // so the world is emptied and the pointer reset before it goes away.
  world.clear();
  world.services().audio = nullptr;
}

TEST_F(FlightStep, StartWithoutAHudKeepsItsOwnLimits) {
  TestHud& gone = world.createEntity("HUD").addComponent<TestHud>();
  gone.max = 80;
  step();
  // The HUD has already started and is then destroyed, so a limit of 80 after spawning would mean
  // that the start had read a HUD that is gone.
  world.destroy(gone.entity());
  step();
  HelicopterController& flight = spawn(30.0f, false);
  EXPECT_FLOAT_EQ(flight.Max_Altitude, 100.0f);  // as spawned
  EXPECT_FLOAT_EQ(flight.Min_Altitude, 0.0f);
}

TEST_F(FlightStep, PitchGainSwitchesBelowMinusFiveHundredthsInDoublePrecision) {
  struct Case {
    float inputY;
    float gain;
  };
  // The float nearest -0.05 lies just below it, so it already takes the steep gain.
  const Case cases[] = {{-0.049f, 50.0f}, {-0.05f, 200.0f}, {-0.06f, 200.0f}, {0.3f, 50.0f}};
  for (const Case& c : cases) {
    world.clear();
    HelicopterController& flight = spawn(30.0f, false);
    input.setAcceleration(Vec3(0.0f, c.inputY, -1.0f));
    step();
    // One step is 0.02 seconds. For -0.06 the steep gain gives -0.06 * 200 * 0.02 = -0.24 degrees;
    // for -0.049 the normal gain gives -0.049.
    EXPECT_NEAR(flight.euler.x, c.inputY * c.gain * 0.02f, 1e-5f) << c.inputY;
  }
}

TEST_F(FlightStep, StartAttitudeJustBelowZeroDecaysTheShortWay) {
  // Nose 5 degrees up and banked 5 degrees left: read back as 355, which must count as -5.
  HelicopterController& flight = spawn(30.0f, false, Vec3(-5.0f, 90.0f, -5.0f));
  // Taken as -5, the angle moves 0.1 towards zero in the step that spawn runs; taken as 355 it
  // would be nowhere near this value.
  EXPECT_NEAR(flight.euler.x, -4.9f, 1e-3f);  // one level step after the start
  step(10);  // held level: both decay towards 0
  const Vec3 now = world.find("Heli")->transform().eulerAngles();
  // eulerAngles may report a small negative angle as one near 360, so deltaAngle folds it back to
  // a signed value. The bounds check that it has moved towards level without crossing it.
  for (float angle : {deltaAngle(0.0f, now.x), deltaAngle(0.0f, now.z)}) {
    EXPECT_GT(angle, -5.0f);
    EXPECT_LT(angle, 0.0f);
  }
  EXPECT_NEAR(deltaAngle(0.0f, now.y), 90.0f, 1e-2f);
}

TEST_F(FlightStep, SidewaysTiltYawsPerStepAndBanksAgainstTheTurn) {
  HelicopterController& flight = spawn(30.0f, false);
  input.setAcceleration(Vec3(1.0f, 0.0f, -1.0f));
  step(6);
  // Five sixths of a degree per step, whatever the step time.
  EXPECT_NEAR(flight.euler.y, 5.0f, 1e-4f);
  EXPECT_LT(flight.euler.z, 0.0f);
}

TEST_F(FlightStep, GroundPushDependsOnSchemeAndDistance) {
  struct Case {
    bool joystick;
    float distance;
    float lift;  // expected rise in one step
  };
  // Tilt scheme: push from 12 units with a target 2 above; joystick: below 12, target 1 above.
  auto lift = [](float target, float distance) {
    const float u = 0.02f * (20.0f - distance);
    return target * (3.0f * u * u - 2.0f * u * u * u);
  };
  // The cases straddle the threshold: at exactly 12 the tilt scheme pushes and the joystick does
  // not, while at 11.9 the joystick does too.
  const Case cases[] = {{false, 12.0f, lift(2.0f, 12.0f)}, {true, 12.0f, 0.0f},
                        {true, 11.9f, lift(1.0f, 11.9f)},  {false, 12.5f, 0.0f},
                        {true, 12.5f, 0.0f}};
  for (const Case& c : cases) {
    world.clear();
    spawn(30.0f, c.joystick);
    groundAt(c.distance);
    step();
    EXPECT_NEAR(height() - 30.0f, c.lift, 1e-4f)
        << (c.joystick ? "joystick " : "tilt ") << c.distance;
  }
}

TEST_F(FlightStep, GroundRayWithoutColliderDoesNotPush) {
  HelicopterController& flight = spawn(10.0f, false);
  // Raised after spawn, so the helicopter is below its floor when the next step begins and must
  // land exactly on it.
  flight.Min_Altitude = 15.0f;
  groundAt(5.0f, false);
  step();
  EXPECT_FLOAT_EQ(height(), 15.0f);  // the ordinary floor, not a push
}

TEST_F(FlightStep, HeightIsClampedToTheLevelLimitsAtTheFirstStep) {
  HelicopterController& high = spawn(150.0f, false);
  step();
  EXPECT_FLOAT_EQ(height(), high.Max_Altitude);
  world.clear();
  HelicopterController& low = spawn(1.0f, false);
  // The lower limit changes after the start step, so this also shows that limits are read again
  // while flying.
  low.Min_Altitude = 20.0f;
  step();
  EXPECT_FLOAT_EQ(height(), 20.0f);
}

TEST_F(FlightStep, MovementStatesTranslateAlongTheNose) {
  struct Case {
    bool joystick;
    int state;
    float joyspeed;
    float perSecond;
  };
  // With a type speed of 10, forward is the full speed, backward half of it, cruise 0.3 and drift
  // back 0.15. Boost uses the HUD speed of 30 instead, applied twice per step in the tilt scheme,
  // hence 60. Joystick drift moves at Joyspeed itself, sign included.
  const Case cases[] = {
      {false, HelicopterController::kForward, 0.0f, 10.0f},
      {false, HelicopterController::kBackward, 0.0f, -5.0f},
      {false, HelicopterController::kCruise, 0.0f, 3.0f},
      {false, HelicopterController::kDriftBack, 0.0f, -1.5f},
      {false, HelicopterController::kBoost, 0.0f, 60.0f},  // two applications per step
      {true, HelicopterController::kBoost, 0.0f, 30.0f},
      {false, HelicopterController::kIdle, 0.0f, 0.0f},
      {false, HelicopterController::kHover, 0.0f, 0.0f},
      {true, HelicopterController::kJoystickDrift, 3.0f, 3.0f},
      {true, HelicopterController::kJoystickDrift, -1.5f, -1.5f},
      {false, HelicopterController::kJoystickDrift, 3.0f, 0.0f},  // drift is joystick-only
  };
  for (const Case& c : cases) {
    world.clear();
    spawn(30.0f, c.joystick);
    // These statics are shared between cases, so each pass sets them anew, and only after spawn
    // has reset the movement state.
    FlightHud::speed = 30;
    HelicopterController::Joyspeed = c.joyspeed;
    HelicopterController::Button_press = c.state;
    step(50);  // one second
    EXPECT_NEAR(z(), c.perSecond, 1e-3f) << "state " << c.state << (c.joystick ? " joystick" : " tilt");
  }
}

TEST_F(FlightStep, CruiseHidesTheBoostEffect) {
  HelicopterController& flight = spawn(30.0f, false);
  Entity& flame = world.createEntity("Flame");
  flight.par1 = &flame;
  FlightHud::speed = 30;
  HelicopterController::Button_press = HelicopterController::kBoost;
  step();
  // Confirms that the effect is on during boost, so the later check sees cruise switch it off.
  EXPECT_TRUE(flame.activeSelf());
  HelicopterController::Button_press = HelicopterController::kCruise;
  step();
  EXPECT_FALSE(flame.activeSelf());
}

TEST_F(FlightStep, NothingMovesWhileDisabledOrAtTimeScaleZero) {
  HelicopterController& flight = spawn(30.0f, false);
  // In this state the helicopter would cover 10 * 0.02 = 0.2 units a step, so ten steps that
  // wrongly ran would show as 2 units.
  HelicopterController::Button_press = HelicopterController::kForward;
  flight.setEnabled(false);
  step(10);
  EXPECT_FLOAT_EQ(z(), 0.0f);
  flight.setEnabled(true);
  // Enabled again, so only the zero time scale can hold it still now.
  world.time().setTimeScale(0.0f);
  step(10);
  EXPECT_FLOAT_EQ(z(), 0.0f);
}

}  // namespace
}  // namespace rs::testing
