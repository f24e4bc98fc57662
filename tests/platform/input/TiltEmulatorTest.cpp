/*
 * Checks how TiltEmulator turns held keys, a right-button drag and the right stick into the
 * reading of a tilted accelerometer. Each update moves the reading part of the way to the lean
 * that Input asks for, so final values are compared after settle. Level is (0, 0, -1); a lean puts
 * the sine of its angle into x or y and minus the cosine into z. apply writes the reading to an
 * Input and marks it as emulated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/TiltEmulator.h"

namespace rs {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// 300 frames of 1/60 s are five seconds, enough for what the smoothing leaves over to drop below
// the 1e-4 tolerance.
Vec3 settle(TiltEmulator& tilt, const Input& input, int frames = 300) {
  for (int i = 0; i < frames; ++i) tilt.update(input, kDt);
  return tilt.reading();
}

struct KeyCase {
  Key key;
  Vec3 expected;  // after the tilt has settled, with the default 30 degree lean
};

TEST(TiltEmulator, KeysLeanTheEmulatedDevice) {
  const float s = std::sin(30.0f * kDegToRad);
  const float c = std::cos(30.0f * kDegToRad);
  const KeyCase cases[] = {
      {Key::Right, {s, 0.0f, -c}}, {Key::D, {s, 0.0f, -c}}, {Key::Left, {-s, 0.0f, -c}},
      {Key::Up, {0.0f, s, -c}},    {Key::W, {0.0f, s, -c}}, {Key::Down, {0.0f, -s, -c}},
      {Key::S, {0.0f, -s, -c}},
  };
  for (const KeyCase& k : cases) {
    InputSettings settings;
    TiltEmulator tilt(settings);
    Input input;
    input.keyDown(k.key);
    const Vec3 g = settle(tilt, input);
    SCOPED_TRACE(std::string(keyName(k.key)));
    EXPECT_NEAR(g.x, k.expected.x, 1e-4f);
    EXPECT_NEAR(g.y, k.expected.y, 1e-4f);
    EXPECT_NEAR(g.z, k.expected.z, 1e-4f);
  }
}

TEST(TiltEmulator, ReadingIsSmoothedAndReturnsToLevel) {
  InputSettings settings;
  TiltEmulator tilt(settings);
  Input input;
  EXPECT_EQ(tilt.reading(), Vec3(0.0f, 0.0f, -1.0f));
  input.keyDown(Key::Right);
  tilt.update(input, kDt);
  const float first = tilt.reading().x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.1f);  // one frame moves only part of the way
  tilt.update(input, kDt);
  EXPECT_GT(tilt.reading().x, first);
  settle(tilt, input);
  input.keyUp(Key::Right);
  const Vec3 g = settle(tilt, input);
  EXPECT_NEAR(g.x, 0.0f, 1e-4f);
  EXPECT_NEAR(g.z, -1.0f, 1e-4f);
  Input written;
  tilt.apply(written);
  EXPECT_TRUE(written.accelerationEmulated());
  EXPECT_NEAR(written.acceleration().z, -1.0f, 1e-4f);
}

TEST(TiltEmulator, SensitivityScalesTheLeanAndOppositeKeysCancel) {
  InputSettings settings;
  settings.tiltSensitivity = 2.0f;  // 60 degrees
  TiltEmulator tilt(settings);
  Input input;
  input.keyDown(Key::Up);
  EXPECT_NEAR(settle(tilt, input).y, std::sin(60.0f * kDegToRad), 1e-4f);
  input.keyDown(Key::Down);
  EXPECT_NEAR(settle(tilt, input).y, 0.0f, 1e-4f);
}

TEST(TiltEmulator, RightDragAndStickLeanToo) {
  InputSettings settings;
  TiltEmulator tilt(settings);
  Input input;
  input.pointerDown(1, Vec2(100.0f, 100.0f));
  // An update between the press and the move lets the emulator see the drag begin at x = 100.
  tilt.update(input, kDt);
  input.pointerMove(Vec2(200.0f, 100.0f));  // half of the 200 pixels for a full lean
  // 100 of 200 pixels is half a lean: 0.5 * 30 = 15 degrees.
  EXPECT_NEAR(settle(tilt, input).x, std::sin(15.0f * kDegToRad), 1e-4f);
  // Releasing the button ends the drag's share, so x settles to 0 while the stick alone leans y.
  input.pointerUp(1, Vec2(200.0f, 100.0f));
  input.setGamepadConnected(true);
  input.setAxis(GamepadAxis::RightY, -1.0f);
  const Vec3 g = settle(tilt, input);
  EXPECT_NEAR(g.x, 0.0f, 1e-4f);
  EXPECT_NEAR(g.y, -std::sin(30.0f * kDegToRad), 1e-4f);
}

}  // namespace
}  // namespace rs
