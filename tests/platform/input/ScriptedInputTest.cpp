/*
 * Drives Input from JSON scripts and checks what a game would then read. Text goes through
 * InputScript::parse into a ScriptedInput bound to the fixture's Input and World, and each poll
 * applies the events whose time has come. The fixture begins a frame before each poll, so presses
 * and releases show as edges of that frame; the accelerometer test leaves this to an
 * InputPipeline. The last two tests look at the parser alone: its messages for bad files and the
 * values it accepts at the limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPipeline.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace rs {
namespace {

// Target for scripted call events: the stored value shows that the operation ran and received its
// argument.
class Speed : public Component {
 public:
  float speed = 0.0f;
  void SetSpeed(float s) { speed = s; }
};

// A parse failure is reported with the parser's own message and yields an empty script, so the
// empty optional is not dereferenced.
InputScript parsed(const char* text) {
  std::string error;
  std::optional<InputScript> script = InputScript::parse(text, "in.json", error);
  EXPECT_TRUE(script) << error;
  return script ? *script : InputScript();
}

class ScriptedInputTest : public ::testing::Test {
 protected:
  // A call event finds its target by two names, so the operation is registered under the one that
  // scripts use and the entity gets the component that owns it.
  ScriptedInputTest() {
    registry_.add<Speed>("Speed").operation("SetSpeed", &Speed::SetSpeed);
    world_.createEntity("Mover").addComponent<Speed>();
  }
  void pollAt(ScriptedInput& script, double time) {
    // The frame begins before the poll, so the previous frame's edges are gone and getKeyDown
    // reports just what this poll applied.
    input_.beginFrame();
    script.poll(InputClock{time, 1.0f / 60.0f});
  }

  // world_ is constructed from registry_, so the registry has to be declared before it.
  Registry registry_;
  World world_{registry_};
  Input input_;
};

TEST_F(ScriptedInputTest, AppliesEventsWhenTheirTimeComes) {
  // The file is deliberately out of time order: key_up at 0.5 stands before key_down at 0.0, yet
  // the press has to be applied first.
  ScriptedInput script(parsed(R"({"events": [
      {"at": 0.5, "type": "key_up", "key": "W"},
      {"at": 0.0, "type": "key_down", "key": "W"},
      {"at": 0.25, "type": "accelerometer", "value": [0.1, -0.2, -0.9]},
      {"at": 0.25, "type": "joystick", "value": [1.0, -0.5]},
      {"at": 0.25, "type": "pointer_down", "x": 10, "y": 20, "button": 1},
      {"at": 0.5, "type": "joystick", "value": null},
      {"at": 0.5, "type": "call", "entity": "Mover", "operation": "SetSpeed", "argument": 3}
    ]})"),
                       input_, world_);
  pollAt(script, 0.0);
  EXPECT_TRUE(input_.getKeyDown(Key::W));
  // The joystick event is due at 0.25, so a poll at 0.2 must leave the override unset.
  pollAt(script, 0.2);
  EXPECT_FALSE(input_.joystickOverride());
  pollAt(script, 0.25);
  EXPECT_FLOAT_EQ(input_.acceleration().y, -0.2f);
  ASSERT_TRUE(input_.joystickOverride());
  EXPECT_FLOAT_EQ(input_.joystickOverride()->x, 1.0f);
  EXPECT_TRUE(input_.getMouseButtonDown(1));
  EXPECT_EQ(input_.pointerPosition(), Vec2(10.0f, 20.0f));
  // Three events are due here. The null joystick value removes the override, and the call passes
  // the JSON integer 3 to a float parameter.
  pollAt(script, 0.5);
  EXPECT_FALSE(input_.getKey(Key::W));
  EXPECT_FALSE(input_.joystickOverride());
  EXPECT_FLOAT_EQ(world_.find("Mover")->getComponent<Speed>()->speed, 3.0f);
  EXPECT_TRUE(script.finished());
}

// The pad's buttons and the window's focus, so a headless run can pause the game with them.
TEST_F(ScriptedInputTest, PadButtonsAndFocusLossAreEdgesOfTheirFrame) {
  // The events may also stand in a bare array without the "events" object, and button names match
  // whatever their case: "start" and "Start" are the same button.
  ScriptedInput script(parsed(R"([
      {"at": 0.0, "type": "gamepad_down", "button": "start"},
      {"at": 0.1, "type": "gamepad_up", "button": "Start"},
      {"at": 0.1, "type": "focus_lost"}])"),
                       input_, world_);
  pollAt(script, 0.0);
  EXPECT_TRUE(input_.getButtonDown(GamepadButton::Start));
  EXPECT_FALSE(input_.focusLost());
  // The release and the focus loss are both due at 0.1 and show in the same frame.
  pollAt(script, 0.1);
  EXPECT_TRUE(input_.getButtonUp(GamepadButton::Start));
  EXPECT_TRUE(input_.focusLost());
  pollAt(script, 0.2);
  EXPECT_FALSE(input_.focusLost());
  EXPECT_FALSE(input_.getButton(GamepadButton::Start));
}

TEST_F(ScriptedInputTest, AScriptedAccelerometerIsASensorTheEmulationLeavesAlone) {
  InputPipeline pipeline(input_);
  ScriptedInput script(parsed(R"([
      {"at": 0.0, "type": "key_down", "key": "Right"},
      {"at": 1.0, "type": "accelerometer", "value": [0.0, 0.3, -0.95]},
      {"at": 3.0, "type": "accelerometer", "value": null}])"),
                       input_, world_);
  pipeline.addBackend(script);
  // Takes t by reference so that successive calls continue one timeline. The 1e-9 margin absorbs
  // rounding: sixty additions of 1/60 may end just below 1.0, and a plain comparison would then
  // poll once more.
  auto runUntil = [&](double& t, double end) {
    for (; t < end - 1e-9; t += 1.0 / 60.0) pipeline.poll(InputClock{t, 1.0f / 60.0f});
  };
  double t = 0.0;
  runUntil(t, 1.0);
  EXPECT_GT(input_.acceleration().x, 0.3f);  // the held key tilts the emulated phone
  runUntil(t, 3.0);
  // Held right for two more seconds, and still what the script said.
  EXPECT_FALSE(input_.accelerationEmulated());
  EXPECT_EQ(input_.acceleration(), Vec3(0.0f, 0.3f, -0.95f));
  // The null at 3.0 gives the accelerometer back to the emulation, and the remaining two seconds,
  // 120 polls, let the smoothed tilt reach its full lean.
  runUntil(t, 5.0);
  EXPECT_TRUE(input_.accelerationEmulated());
  EXPECT_NEAR(input_.acceleration().x, 0.5f, 1e-3f);  // back to the keys: sin 30
}

TEST_F(ScriptedInputTest, CallOnMissingEntityIsLogged) {
  ScriptedInput script(parsed(R"([{"at": 0, "type": "call", "entity": "Ghost", "operation": "Stop"}])"),
                       input_, world_);
  pollAt(script, 0.0);
  // Fatal on failure, because the next line indexes the first entry and would read past the end of
  // an empty log.
  ASSERT_EQ(world_.log().lines().size(), 1u);
  EXPECT_NE(world_.log().lines()[0].find("Ghost"), std::string::npos);
}

TEST(InputScript, RejectsBadFilesNamingTheEventAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Messages count events from 1 but the elements of a value from 0: "event 2" is the second
  // entry, and "value"[1] is the 1e30 in [0, 1e30, -1]. Numbers such as 1e20 do not fit an int,
  // and converting them would be undefined behaviour, so their range has to be checked before any
  // conversion.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"evnts": []})", "\"events\""},
      {R"({"events": [{"type": "key_down", "key": "W"}]})", "event 1 needs \"at\""},
      {R"({"events": [{"at": 0, "type": "key_down", "key": "Nope"}]})", "unknown key"},
      {R"({"events": [{"at": 0, "type": "fly"}]})", "unknown type"},
      {R"({"events": [{"at": -1, "type": "key_down", "key": "W"}]})", "negative"},
      {R"({"events": [{"at": "soon", "type": "key_down", "key": "W"}]})", "\"soon\""},
      {R"([{"at": 0, "type": "key_up", "key": "W"}, {"at": 0, "type": "pointer_down",
          "x": 1e300, "y": 0}])", "event 2 \"x\" must be a number from -100000 to 100000"},
      {R"([{"at": 0, "type": "pointer_up", "x": 0}])", "needs \"y\""},
      {R"([{"at": 0, "type": "pointer_down", "x": 0, "y": 0, "button": 3}])", "\"button\""},
      {R"([{"at": 0, "type": "pointer_down", "x": 0, "y": 0, "button": 1.5}])", "0, 1 or 2"},
      {R"([{"at": 0, "type": "pointer_down", "x": 0, "y": 0, "button": 1e20}])", "\"button\""},
      {R"({"events": [{"at": 0, "type": "accelerometer", "value": [1, 2]}]})", "3 numbers"},
      {R"([{"at": 0, "type": "accelerometer", "value": [0, 1e30, -1]}])", "\"value\"[1]"},
      {R"([{"at": 0, "type": "accelerometer", "value": [0, -9, -1]}])", "-8 to 8"},
      {R"([{"at": 0, "type": "accelerometer"}])", "needs \"value\""},
      {R"([{"at": 0, "type": "joystick", "value": [2.0, 0]}])", "-1 to 1"},
      {R"([{"at": 0, "type": "joystick", "value": ["left", 0]}])", "must be a number"},
      {R"({"events": [{"at": 0, "type": "call", "entity": "A"}]})", "operation"},
      {R"([{"at": 0, "type": "call", "entity": "", "operation": "Go"}])", "\"entity\" must not be empty"},
      {R"([{"at": 0, "type": "call", "entity": "A", "operation": "Go", "argument": 3000000000}])",
       "from -2147483648 to 2147483647"},
      {R"([{"at": 0, "type": "call", "entity": "A", "operation": "Go", "argument": 1e300}])",
       "\"argument\""},
      {R"([{"at": 0, "type": "call", "entity": "A", "operation": "Go", "argument": [1]}])",
       "number, string, bool or null"},
      {R"([7])", "event 1 must be an object"},
      {R"([{"at": 0, "type": "gamepad_down", "button": "turbo"}])", "unknown gamepad button"},
      {R"([{"at": 0, "type": "gamepad_up", "button": 1}])", "\"button\" as a string"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.text, "f.json", error)) << c.text;
    // rfind with start position 0 can match only at the beginning, so this demands the file name
    // as a prefix and not merely somewhere in the message.
    EXPECT_EQ(error.rfind("f.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// The limits are inclusive: 8 and -8, -1 and 1, and plus or minus 100000 all parse, where the
// table above rejects values beyond them.
TEST(InputScript, KeepsValuesAtTheEdgesOfTheirRanges) {
  std::string error;
  const auto script = InputScript::parse(R"([
      {"at": 0, "type": "accelerometer", "value": [8, -8, 0]},
      {"at": 0, "type": "joystick", "value": [-1, 1]},
      {"at": 0, "type": "pointer_move", "x": -100000, "y": 100000},
      {"at": 0, "type": "call", "entity": "A", "operation": "Go", "argument": -2147483648}])",
                                         "f.json", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 4u);
  EXPECT_EQ(script->events()[0].value, Vec3(8.0f, -8.0f, 0.0f));
  // The smallest int is written as a difference because 2147483648 does not fit an int and the
  // minus sign would be applied only afterwards. std::get<int> throws if the argument was stored
  // as another type.
  EXPECT_EQ(std::get<int>(script->events()[3].argument.value), -2147483647 - 1);
}

}  // namespace
}  // namespace rs
