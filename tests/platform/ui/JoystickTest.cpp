/*
 * Checks how an on-screen stick turns a pointer, a gamepad stick or an override into a deflection
 * of length 1 at most, with y positive upwards. The fixture places one stick with a knob as its
 * child, and the tests feed input and read deflection() back. Pointer and touch changes are
 * followed by a frame before they are checked, while the gamepad and override values are read
 * straight after being set.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/TouchJoystick.h"

namespace rs::test {
namespace {

class JoystickTest : public UiTest {
 protected:
  JoystickTest() {
    // 200 units wide: full deflection 100 pixels from the centre (400, 400).
    Entity& e = widget("stick", Vec2(400.0f, 400.0f), Vec2(200.0f, 200.0f));
    e.addComponent<Image>();
    stick_ = &e.addComponent<TouchJoystick>();
    Entity& knob = widget("knob", Vec2(400.0f, 400.0f), Vec2(60.0f, 60.0f), &e);
    knob.addComponent<Image>();
    auto* rt = knob.getComponent<RectTransform>();
    // With both anchors at the parent's centre, anchoredPosition is the knob's offset from the
    // middle of the stick, so zero means centred.
    rt->anchorMin = rt->anchorMax = Vec2(0.5f);
    rt->anchoredPosition = Vec2(0.0f);
    stick_->handle = rt;
  }
  TouchJoystick* stick_ = nullptr;
};

TEST_F(JoystickTest, DragDeflectsAndReleaseCentres) {
  EXPECT_EQ(stick_->deflection(), Vec2(0.0f));
  press(Vec2(450.0f, 400.0f));  // 50 right of centre; pressing the knob drags the stick
  EXPECT_NEAR(stick_->deflection().x, 0.5f, 1e-5f);
  EXPECT_NEAR(stick_->deflection().y, 0.0f, 1e-5f);
  move(Vec2(400.0f, 330.0f));  // 70 up on screen: positive y
  EXPECT_NEAR(stick_->deflection().x, 0.0f, 1e-5f);
  // (400 - 330) / 100 = 0.7, and the knob moves by the same 70 pixels.
  EXPECT_NEAR(stick_->deflection().y, 0.7f, 1e-5f);
  EXPECT_NEAR(stick_->handle->anchoredPosition.y, 70.0f, 1e-3f);
  // The pull is 300 right and 300 down, about 424 pixels long; clamping keeps its direction, hence
  // x above zero and y below.
  move(Vec2(700.0f, 700.0f));  // far outside: clamped to length 1, still held
  const Vec2 d = stick_->deflection();
  EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
  EXPECT_GT(d.x, 0.0f);
  EXPECT_LT(d.y, 0.0f);
  release(Vec2(700.0f, 700.0f));
  EXPECT_EQ(stick_->deflection(), Vec2(0.0f));
  EXPECT_EQ(stick_->handle->anchoredPosition, Vec2(0.0f));
}

TEST_F(JoystickTest, HidingTheStickReleasesItAndUnregistersIt) {
  EXPECT_EQ(TouchJoystick::current.get(), stick_);
  press(Vec2(480.0f, 400.0f));
  // The pointer is still down here. Hiding must clear the current stick at once, before a frame
  // runs, and showing it again must not resume the old drag.
  stick_->entity().setActive(false);
  EXPECT_EQ(TouchJoystick::current, nullptr);
  frame();
  stick_->entity().setActive(true);
  EXPECT_EQ(TouchJoystick::current.get(), stick_);
  EXPECT_EQ(stick_->deflection(), Vec2(0.0f));
  EXPECT_FALSE(stick_->held());
}

TEST_F(JoystickTest, GamepadStickAndOverrideDriveItWhenNoPointerHolds) {
  input_.setGamepadConnected(true);
  input_.setAxis(GamepadAxis::LeftX, -0.6f);
  input_.setAxis(GamepadAxis::LeftY, 0.3f);
  EXPECT_NEAR(stick_->deflection().x, -0.6f, 1e-6f);
  EXPECT_NEAR(stick_->deflection().y, 0.3f, 1e-6f);
  input_.setAxis(GamepadAxis::LeftX, 0.05f);  // resting stick inside the dead zone
  input_.setAxis(GamepadAxis::LeftY, -0.04f);
  EXPECT_EQ(stick_->deflection(), Vec2(0.0f));
  // The axes still rest inside the dead zone, so this deflection comes from the override, cut from
  // length 2 to 1.
  input_.setJoystickOverride(Vec2(0.0f, 2.0f));
  EXPECT_NEAR(stick_->deflection().y, 1.0f, 1e-6f);
}

TEST_F(JoystickTest, OneFingerSteersWhileAnotherPressesAButton) {
  button("fire", Vec2(700.0f, 100.0f));
  input_.touchDown(7, up(Vec2(460.0f, 400.0f)));
  frame();
  input_.touchDown(8, up(Vec2(700.0f, 100.0f)));
  frame();
  input_.touchUp(8, up(Vec2(700.0f, 100.0f)));
  frame();
  EXPECT_EQ(target_->hits, 1);
  // Finger 7 is still down 60 pixels right of the centre, so the press and lift of finger 8 must
  // leave the deflection at 60 / 100.
  EXPECT_NEAR(stick_->deflection().x, 0.6f, 1e-5f);
  input_.touchUp(7, up(Vec2(460.0f, 400.0f)));
  frame();
  EXPECT_EQ(stick_->deflection(), Vec2(0.0f));
}

}  // namespace
}  // namespace rs::test
