/*
 * Checks that a JSON script of timed events is parsed into input and operation calls, and that
 * applying it at a given time carries out what has fallen due. One script is stepped forward
 * through its times against a real input and world. Faulty text must be refused at parsing with a
 * usable reason, while a call to an entity that does not exist can only show when it is applied,
 * and is logged.
 */
#include <gtest/gtest.h>

#include "app/ScriptedInput.h"
#include "app/demo/DemoScenes.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {
namespace {

// The key's release is listed before its press, so the script passes only if events run by time
// and not by their place in the file. The last step applies three events that share the time 0.5.
TEST(ScriptedInput, AppliesEventsWhenTheirTimeComes) {
  std::string error;
  auto script = ScriptedInput::parse(R"({"events": [
      {"at": 0.5, "type": "key_up", "key": "W"},
      {"at": 0.0, "type": "key_down", "key": "W"},
      {"at": 0.25, "type": "accelerometer", "value": [0.1, -0.2, -0.9]},
      {"at": 0.25, "type": "joystick", "value": [2.0, -0.5]},
      {"at": 0.5, "type": "joystick", "value": null},
      {"at": 0.5, "type": "call", "entity": "Mover", "operation": "SetSpeed", "argument": 3}
    ]})",
                                     "in.json", error);
  ASSERT_TRUE(script) << error;
  Registry registry;
  registerDemo(registry);
  World world(registry);
  ASSERT_TRUE(buildCodeScene("demo", world));
  Input input;

  script->apply(0.0, input, world);
  EXPECT_TRUE(input.getKey(Key::W));
  script->apply(0.25, input, world);
  EXPECT_FLOAT_EQ(input.acceleration().y, -0.2f);
  ASSERT_TRUE(input.joystickOverride());
  EXPECT_FLOAT_EQ(input.joystickOverride()->x, 1.0f);  // clamped to the stick's range
  script->apply(0.5, input, world);
  EXPECT_FALSE(input.getKey(Key::W));
  // A null joystick value removes the override; it does not hold the stick at zero.
  EXPECT_FALSE(input.joystickOverride());
  EXPECT_FLOAT_EQ(world.find("Mover")->getComponent<KeyMover>()->speed, 3.0f);
  EXPECT_TRUE(script->finished());
}

// Each message must name the file as well as the cause. Events are counted from 1, so the first
// one is "event 1".
TEST(ScriptedInput, RejectsBadFilesWithAReason) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"evnts": []})", "\"events\""},
      {R"({"events": [{"type": "key_down", "key": "W"}]})", "event 1 needs \"at\""},
      {R"({"events": [{"at": 0, "type": "key_down", "key": "Nope"}]})", "unknown key"},
      {R"({"events": [{"at": 0, "type": "fly"}]})", "unknown type"},
      {R"({"events": [{"at": -1, "type": "key_down", "key": "W"}]})", "negative"},
      {R"({"events": [{"at": 0, "type": "accelerometer", "value": [1, 2]}]})", "3 numbers"},
      {R"({"events": [{"at": 0, "type": "call", "entity": "A"}]})", "operation"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::parse(c.text, "f.json", error)) << c.text;
    EXPECT_NE(error.find("f.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(ScriptedInput, CallOnMissingEntityIsLogged) {
  std::string error;
  auto script = ScriptedInput::parse(
      R"([{"at": 0, "type": "call", "entity": "Ghost", "operation": "Stop"}])", "f", error);
  ASSERT_TRUE(script) << error;
  Registry registry;
  World world(registry);
  Input input;
  script->apply(0.0, input, world);
  ASSERT_EQ(world.log().lines().size(), 1u);
  EXPECT_NE(world.log().lines()[0].find("Ghost"), std::string::npos);
}

}  // namespace
}  // namespace rs
