// The player's bindings: rebinding with swaps, the store round trip across a restart, values
// the store cannot be trusted with, and the tilt settings on the emulated accelerometer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/ActionMap.h"
#include "platform/input/Input.h"
#include "platform/input/InputPrefs.h"
#include "platform/input/TiltEmulator.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {
namespace {

// Covers the player's input bindings from rebinding to storage to use. An ActionMap holds the keys
// and pad button of each action, and taking a key from an action of the same kind hands that
// action the old key in exchange. The save and load helpers move bindings and tilt tuning through
// a preference store, replacing bad values with defaults and logging them. Input then reads
// actions through the map, and TiltEmulator turns sticks or bound keys into a tilt shaped by the
// tuning.
TEST(ActionMap, RebindingSwapsWithTheActionOfTheSameKindThatHadTheKey) {
  struct Case {
    Action action;
    Key key;
    std::optional<Action> swappedWith;
    Key otherKeyAfter;  // what the other action's slot holds then
  };
  const Case cases[] = {
      {Action::Fire, Key::K, std::nullopt, Key::None},       // a free key
      {Action::Fire, Key::R, Action::Rockets, Key::F},       // rockets takes fire's old F
      {Action::Boost, Key::Up, Action::TiltUp, Key::Space},  // a second key swaps too
      {Action::Fire, Key::Return, std::nullopt, Key::None},  // confirm is a menu action
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(actionInfo(c.action).name) + " to " + std::string(keyName(c.key)));
    ActionMap map;
    const auto before = map.revision();
    const RebindResult r = map.rebindKey(c.action, c.key);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.swappedWith, c.swappedWith);
    EXPECT_EQ(map.binding(c.action).key, c.key);
    EXPECT_GT(map.revision(), before);
    if (c.swappedWith) {
      const ActionBinding& other = map.binding(*c.swappedWith);
      EXPECT_TRUE(other.key == c.otherKeyAfter || other.key2 == c.otherKeyAfter);
      EXPECT_NE(other.key, c.key);
      EXPECT_NE(other.key2, c.key);
    }
    // Never two flight actions on one key.
    EXPECT_EQ(map.keyUser(c.key, actionInfo(c.action).context, c.action), std::nullopt);
  }
}

TEST(ActionMap, EscapeIsKeptForBackingOutAndPadButtonsSwapLikeKeys) {
  ActionMap map;
  // A refused rebind must leave the map unchanged, so Fire still has its default F.
  EXPECT_FALSE(map.rebindKey(Action::Fire, Key::Escape).accepted);
  EXPECT_EQ(map.binding(Action::Fire).key, Key::F);
  const RebindResult r = map.rebindPad(Action::Fire, GamepadButton::A);
  EXPECT_EQ(r.swappedWith, Action::Boost);
  // A was Boost's button, so Boost receives the right trigger that Fire gave up.
  EXPECT_EQ(map.binding(Action::Boost).pad, GamepadButton::RightTrigger);
}

TEST(ActionMap, ActionsReadThroughTheirBindingsOnly) {
  Input input;
  input.actions().rebindKey(Action::Fire, Key::K);
  input.beginFrame();
  // F was Fire's default key, and the rebind must have cut it off completely rather than added K
  // beside it.
  input.keyDown(Key::F);
  EXPECT_FALSE(input.actionHeld(Action::Fire));
  input.keyDown(Key::K);
  EXPECT_TRUE(input.actionHeld(Action::Fire));
  EXPECT_TRUE(input.actionDown(Action::Fire));
  // Starts a new frame before the release, so that actionUp reports a change of this frame and K's
  // earlier press is no longer new.
  input.beginFrame();
  input.keyUp(Key::K);
  EXPECT_TRUE(input.actionUp(Action::Fire));
  // Either of pause's keys, or its button.
  input.buttonDown(GamepadButton::Start);
  EXPECT_TRUE(input.actionDown(Action::Pause));
}

class InputPrefsTest : public ::testing::Test {
 protected:
  std::vector<std::string> lines;
  // Captures the fixture, so copies of the log passed to stores and loaders all append to the same
  // lines.
  SettingsLog log = [this](std::string_view m) { lines.emplace_back(m); };
};

TEST_F(InputPrefsTest, BindingsAndTiltSurviveARestart) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("rs_bindings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Clears what an earlier, aborted run may have left, since old values would be loaded as if this
  // test had saved them.
  std::filesystem::remove_all(dir);
  {
    // The inner block destroys this store before the second one opens the same directory, so what
    // is read back comes from disk and not from memory.
    SqlitePreferences prefs(dir, log);
    ActionMap map;
    const RebindResult r = map.rebindKey(Action::Fire, Key::R);
    map.rebindPad(Action::Missiles, GamepadButton::X);
    saveBinding(map, Action::Fire, prefs);
    // A swap changes two actions and saveBinding writes one, so the partner has to be saved as
    // well or its new key F would be lost. Dereferencing is valid because R belongs to Rockets by
    // default, which makes this rebind a swap.
    saveBinding(map, *r.swappedWith, prefs);
    saveBinding(map, Action::Missiles, prefs);
    saveTiltTuning(TiltTuning{2.5f, 0.2f, true}, prefs);
    ASSERT_TRUE(prefs.flush());
  }
  SqlitePreferences reopened(dir, log);
  ActionMap map;
  loadBindings(map, reopened, log);
  EXPECT_EQ(map.binding(Action::Fire).key, Key::R);
  EXPECT_EQ(map.binding(Action::Rockets).key, Key::F);
  EXPECT_EQ(map.binding(Action::Missiles).pad, GamepadButton::X);
  // Boost was not saved, so loading must leave it at its defaults.
  EXPECT_EQ(map.binding(Action::Boost), ActionMap::defaults(Action::Boost));
  const TiltTuning t = loadTiltTuning(reopened, log);
  EXPECT_FLOAT_EQ(t.sensitivity, 2.5f);
  EXPECT_FLOAT_EQ(t.deadZone, 0.2f);
  EXPECT_TRUE(t.invertPitch);
  // Values written by the save helpers must load without a complaint.
  EXPECT_TRUE(lines.empty());
  std::filesystem::remove_all(dir);
}

// Five entries are bad in different ways: an unknown key name, a number where a button name
// belongs, a sensitivity out of range, text for a number, and a flag that is neither 0 nor 1. Each
// costs its own setting alone and adds one log line.
TEST_F(InputPrefsTest, UntrustworthyValuesReadAsDefaultsWithOneLineEachAndStayPut) {
  MemoryPreferences prefs;
  prefs.setString("bind.fire.key", "not-a-key");
  prefs.setInt("bind.boost.pad", 7);
  prefs.setString("bind.rockets.key", "");  // unbound on purpose: not an error
  prefs.setFloat("tiltSensitivity", 40.0f);
  prefs.setString("tiltDeadZone", "abc");
  prefs.setInt("invertPitch", 2);
  prefs.setFloat("tiltDeadZone2", 0.5f);  // someone else's key
  const auto before = prefs.entries();

  ActionMap map;
  loadBindings(map, prefs, log);
  const TiltTuning t = loadTiltTuning(prefs, log);
  EXPECT_EQ(map.binding(Action::Fire).key, Key::F);
  EXPECT_EQ(map.binding(Action::Boost).pad, GamepadButton::A);
  EXPECT_EQ(map.binding(Action::Rockets).key, Key::None);
  EXPECT_FLOAT_EQ(t.sensitivity, 1.0f);
  EXPECT_FLOAT_EQ(t.deadZone, 0.0f);
  EXPECT_FALSE(t.invertPitch);
  // Stops the test here on a wrong count, as the next checks index into the list.
  ASSERT_EQ(lines.size(), 5u);
  // Bindings are loaded before the tilt tuning, so the first line concerns Fire; it has to name
  // both the key and the rejected text.
  EXPECT_NE(lines[0].find("bind.fire.key"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("not-a-key"), std::string::npos) << lines[0];
  // Loading only reads: a bad value is replaced in memory and stays as it was in the store.
  EXPECT_EQ(prefs.entries(), before);
}

TEST(TiltTuning, DeadZoneInvertAndRemappedKeysShapeTheEmulatedTilt) {
  InputSettings settings;
  settings.tiltSmoothing = 0.0f;  // follows at once
  // Turned off so that the dead zone of the tuning is the only one acting on the numbers below.
  settings.stickDeadZone = 0.0f;
  TiltEmulator tilt(settings);
  Input input;
  input.setGamepadConnected(true);
  input.setTiltTuning(TiltTuning{1.0f, 0.25f, true});
  input.setAxis(GamepadAxis::RightX, 0.2f);  // inside the dead zone
  input.setAxis(GamepadAxis::RightY, 0.625f);
  tilt.update(input, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(tilt.tilt().x, 0.0f);
  EXPECT_NEAR(tilt.tilt().y, -0.5f, 1e-5f);  // (0.625 - 0.25) / 0.75, turned round
  // Sensitivity scales the lean, not the input.
  input.setAxis(GamepadAxis::RightY, 0.0f);
  input.setTiltTuning(TiltTuning{2.0f, 0.0f, false});
  input.actions().rebindKey(Action::TiltRight, Key::L);
  input.keyDown(Key::L);
  tilt.update(input, 1.0f / 60.0f);
  // The reading follows the sine of the lean angle, so sensitivity has to act on the angle first:
  // a lean of 60 degrees reads about 0.866.
  EXPECT_NEAR(tilt.reading().x, std::sin(60.0f * kDegToRad), 1e-4f);
}

}  // namespace
}  // namespace rs
