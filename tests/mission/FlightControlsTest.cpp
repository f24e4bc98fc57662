/*
 * Runs the mission HUD in a headless world to check how the helicopter type and bought upgrades
 * set the boost, how the boost drains and recharges, and how stick input becomes a flight state.
 * Each test writes its preferences, builds a HUD through the fixture and then steps frames, since
 * the HUD's setup runs on the first step. Results come back through the HUD's fields and through
 * statics of UIGameController and HelicopterController, which outlive a cleared world, so tests
 * that need a known starting value set it themselves.
 */
#include <algorithm>
#include <string>

#include "MissionFixture.h"
#include "platform/ui/Image.h"

namespace rs::testing {
namespace {

class FlightControls : public MissionWorld {
 protected:
  // Only builds the HUD; its start waits for the next step(), so a caller can still replace
  // boostTable, fuel or the limits in between. The reference ends with world.clear().
  UIGameController& hud(int helicopterType, bool joystick = false) {
    player_switch::helicount = helicopterType;
    prefs.setInt("controler", joystick ? 1 : 0);
    Entity& root = world.createEntity("HUD");
    auto& h = root.addComponent<UIGameController>();
    h.boostTable = shippedBoostTable();
    h.boost = &world.createEntity("BoostButton", &root);
    h.Tilt = &world.createEntity("Tilt", &root);
    h.Joystic = &world.createEntity("Joystick", &root);
    h.megbar = &world.createEntity("Gauge", &root).addComponent<Image>();
    return h;
  }
};

TEST_F(FlightControls, SchemeGroupsFollowTheControlSetting) {
  UIGameController& tilt = hud(1);
  step();
  EXPECT_TRUE(tilt.Tilt->activeSelf());
  EXPECT_FALSE(tilt.Joystic->activeSelf());
  // A sixth of the gauge per second, so a full refill takes six seconds.
  EXPECT_FLOAT_EQ(tilt.fillimage, 1.0f / 6.0f);
  // The tilt reference points into the world cleared here and must not be used after it.
  world.clear();
  UIGameController& stick = hud(1, true);
  step();
  EXPECT_FALSE(stick.Tilt->activeSelf());
  EXPECT_TRUE(stick.Joystic->activeSelf());
}

TEST_F(FlightControls, BoostTableByTypeAndUpgrade) {
  struct Case {
    int type;
    // Preference keys of the type's two upgrades; null leaves that upgrade unbought.
    const char* key1;
    const char* key2;
    int speed;
    float fuel;
    bool button;
  };
  const Case cases[] = {
      {1, "bool63", nullptr, 30, 2.0f, true},  {1, nullptr, "bool70", 30, 3.0f, true},
      {4, "bool66", "bool73", 33, 2.7f, true},  // both bought: the first upgrade's time
      {5, nullptr, "bool74", 35, 3.8f, true},   {7, "bool69", nullptr, 40, 3.2f, true},
      {6, nullptr, nullptr, 40, 0.0f, false},   // none bought: button hidden, speed still set
  };
  for (const Case& c : cases) {
    world.clear();
    // Preferences outlive world.clear(). Without this wipe, bool63 from the first row would still
    // count as bought in the second, which expects bool70's 3.0 seconds. The wipe also takes
    // "controler", which hud() writes again.
    for (const PrefEntry& e : prefs.entries()) prefs.deleteKey(e.key);
    if (c.key1) prefs.setInt(c.key1, 1);
    if (c.key2) prefs.setInt(c.key2, 1);
    UIGameController& h = hud(c.type);
    step();
    EXPECT_EQ(UIGameController::speed, c.speed) << c.type;
    EXPECT_FLOAT_EQ(h.fuel, c.fuel) << c.type;
    EXPECT_EQ(h.boost->activeSelf(), c.button) << c.type;
  }
}

TEST_F(FlightControls, WithoutATableRowForTheTypeNothingChanges) {
  // Works on a copy, because the shipped table is one shared object that other tests read.
  auto shortTable = std::make_shared<BoostTable>(*shippedBoostTable());
  shortTable->assetName = "Short Boost";
  shortTable->speed.pop_back();
  struct Case {
    int type;
    std::shared_ptr<BoostTable> table;
    const char* logged;  // the line the HUD's start logs, or none
  };
  const Case cases[] = {
      {9, shippedBoostTable(), nullptr},
      {1, nullptr, "UIGameController on HUD: no boostTable set; the boost is not set up"},
      {7, shortTable,
       "UIGameController on HUD: boost table 'Short Boost' has 6 speeds, 7 booster1Seconds and "
       "7 booster2Seconds; each needs one per helicopter type (7)"},
  };
  // With the upgrades for types 1 and 7 bought, an unchanged fuel must come from the table and not
  // from a missing purchase.
  prefs.setInt("bool63", 1);
  prefs.setInt("bool69", 1);
  for (const Case& c : cases) {
    world.clear();
    world.log().clear();
    // Marker values: 12 and 1.5 match no speed or time expected from the shipped table, so any
    // setup that ran would show.
    UIGameController::speed = 12;
    UIGameController& h = hud(c.type);
    h.boostTable = c.table;
    h.fuel = 1.5f;
    step();
    EXPECT_EQ(UIGameController::speed, 12) << c.type;
    EXPECT_FLOAT_EQ(h.fuel, 1.5f) << c.type;
    EXPECT_TRUE(h.boost->activeSelf()) << c.type;
    const auto& lines = world.log().lines();
    if (c.logged) {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.logged)), 1) << c.type;
    } else {
      EXPECT_TRUE(lines.empty()) << c.type;
    }
  }
}

TEST_F(FlightControls, TheFlightsStartSetsUpTheBoostAgainWithTheLevelLimits) {
  prefs.setInt("bool66", 1);
  UIGameController& h = hud(4);
  h.max = 80;
  h.min = 12;
  step();  // the HUD starts before the helicopter, as in a mission
  // Wipes what the HUD's own start filled in, so 33 and 2.7 below can only come from the
  // helicopter's start.
  UIGameController::speed = 0;
  h.fuel = 0.0f;  // the flight's own boost setup must fill these again
  auto& flight = world.createEntity("Heli").addComponent<HelicopterController>();
  step();
  EXPECT_EQ(UIGameController::speed, 33);
  EXPECT_FLOAT_EQ(h.fuel, 2.7f);
  EXPECT_FLOAT_EQ(flight.Max_Altitude, 80.0f);
  EXPECT_FLOAT_EQ(flight.Min_Altitude, 12.0f);
}

TEST_F(FlightControls, BoostDrainsThenRechargesAndAPressWhileRechargingStartsAnother) {
  prefs.setInt("bool63", 1);
  UIGameController& h = hud(1);
  step();
  h.Boost();
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kBoost);
  // 50 steps of 0.02 s use one second of two, leaving half the gauge; the tolerance is two frames'
  // worth.
  step(50);  // one of the two seconds
  EXPECT_NEAR(h.megbar->fillAmount, 0.5f, 0.02f);
  // One step more than the 100 that make two seconds, to be clear of rounding.
  step(51);  // used up: cruise, gauge empty, recharge running
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kCruise);
  EXPECT_GE(h.time, h.fuel);

  // Pressed again while recharging: time is still below the reload time, so it boosts for a
  // frame, and a second recharge starts.
  h.Boost();
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kBoost);
  step();
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kCruise);

  // 150 steps are 3 s, and 3 * 1/6 = 0.5. If the two recharges added up, the gauge would be full
  // by now.
  step(150);  // three seconds of recharge: the gauge refills at 1/6 a second
  EXPECT_NEAR(h.megbar->fillAmount, 0.5f, 0.05f);
  step(160);  // past the reload time: ready again with the full duration
  EXPECT_FLOAT_EQ(h.time, 0.0f);
  EXPECT_FLOAT_EQ(h.Rtime, 0.0f);
}

TEST_F(FlightControls, AnInterruptedBoostKeepsItsUsedTimeAndStartsNoRecharge) {
  prefs.setInt("bool63", 1);  // two seconds
  UIGameController& h = hud(1);
  step();
  h.Boost();
  step(50);
  h.Down();
  // Two seconds pass here, as long as the whole boost, yet time must stay near 1.0.
  step(100);  // flying forward: the boost clock stands still
  EXPECT_NEAR(h.time, 1.0f, 0.03f);
  EXPECT_FLOAT_EQ(h.Rtime, 0.0f);
  h.Boost();
  // 0.9 s more brings the used time to about 1.9 of 2.0, so it still boosts; the next 10 steps
  // carry it to 2.1.
  step(45);
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kBoost);
  step(10);  // the remaining second is used up
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kCruise);
}

TEST_F(FlightControls, JoystickMappingThresholds) {
  struct Case {
    float vy;
    int state;
    float joyspeed;
  };
  // Both limits are exclusive: exactly 0.4 or -0.4 still drifts.
  const Case cases[] = {{0.41f, HelicopterController::kForward, 3.0f},
                        {0.4f, HelicopterController::kJoystickDrift, 7.0f},
                        {-0.4f, HelicopterController::kJoystickDrift, 7.0f},
                        {-0.41f, HelicopterController::kBackward, -1.5f},
                        {0.0f, HelicopterController::kJoystickDrift, 7.0f}};
  hud(1, true);
  step();
  for (const Case& c : cases) {
    // Reset for each case, so that 7.0 afterwards proves drifting leaves Joyspeed alone, while
    // forward sets 3.0 and backward -1.5.
    HelicopterController::Joyspeed = 7.0f;
    input.setJoystickOverride(Vec2(0.0f, c.vy));
    step();
    EXPECT_EQ(HelicopterController::Button_press, c.state) << c.vy;
    EXPECT_FLOAT_EQ(HelicopterController::Joyspeed, c.joyspeed) << c.vy;
  }
}

TEST_F(FlightControls, TiltSchemeIgnoresTheJoystick) {
  hud(1);
  step();
  HelicopterController::Button_press = HelicopterController::kHover;
  // Full stick, far past the 0.4 that means forward in the joystick scheme, so an unchanged hover
  // shows the input was not read.
  input.setJoystickOverride(Vec2(0.0f, 1.0f));
  step();
  EXPECT_EQ(HelicopterController::Button_press, HelicopterController::kHover);
}

}  // namespace
}  // namespace rs::testing
