/*
 * Checks the named axes and mouse deltas that Input derives from raw key, stick and pointer calls,
 * and the mapping between gamepad buttons and their names in both directions.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace rs {
namespace {

TEST(InputAxes, KeysAndLeftStickMakeHorizontalAndVertical) {
  Input input;
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);
  input.keyDown(Key::A);
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
  input.keyDown(Key::Right);
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);  // both ways at once cancel
  input.keyUp(Key::A);
  input.keyUp(Key::Right);
  input.setGamepadConnected(true);
  input.setAxis(GamepadAxis::LeftY, 0.6f);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.6f);
  // A deflection of 0.1 falls inside the dead zone and reads as exactly zero, whereas the 0.6
  // above came through unscaled.
  input.setAxis(GamepadAxis::LeftY, 0.1f);  // resting stick
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f);
  EXPECT_FLOAT_EQ(input.getAxis("No such axis"), 0.0f);
}

TEST(InputAxes, MouseAxesFollowThePointerForOneFrame) {
  Input input;
  input.beginFrame();
  input.pointerMove(Vec2(30.0f, -20.0f));
  // Movement gathered since the last beginFrame can be read after this one, scaled by 0.1: 30
  // becomes 3.0 and -20 becomes -2.0.
  input.beginFrame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -2.0f);
  input.beginFrame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.0f);
}

TEST(GamepadNames, RoundTripAndRejectUnknown) {
  for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i) {
    const auto b = static_cast<GamepadButton>(i);
    EXPECT_EQ(gamepadButtonFromName(gamepadButtonName(b)), b);
  }
  EXPECT_EQ(gamepadButtonFromName("RightShoulder"), GamepadButton::RightShoulder);
  EXPECT_FALSE(gamepadButtonFromName("turbo").has_value());
}

}  // namespace
}  // namespace rs
