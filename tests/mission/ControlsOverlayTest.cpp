/*
 * Checks a panel that a key or a gamepad button shows and hides, and the log lines for names it
 * does not know. overlay() builds the component, a test presses something, frame() runs the world,
 * and the panel or the log is read.
 */
#include <gtest/gtest.h>

#include "mission/ControlsOverlay.h"
#include "mission/RegisterMission.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs::testing {
namespace {

class Overlay : public ::testing::Test {
 protected:
  Overlay() {
    registerMission(registry);
    world.services().input = &input;
  }

  // The names are set before the first frame because the component starts in it.
  ControlsOverlay& overlay(const char* key, const char* button) {
    auto& o = world.createEntity("HUD").addComponent<ControlsOverlay>();
    o.panel = &world.createEntity("Controls");
    o.key = key;
    o.gamepadButton = button;
    frame();  // start
    return o;
  }

  void frame() {
    world.runFrame(0.02);
    input.beginFrame();
  }

  // Registry and input come before the world that refers to them, so they outlive it.
  Registry registry;
  Input input;
  World world{registry};
};

TEST_F(Overlay, KeyAndGamepadButtonEachToggleThePanel) {
  ControlsOverlay& o = overlay("h", "back");
  ASSERT_TRUE(o.panel->activeSelf());
  input.keyDown(Key::H);
  frame();
  EXPECT_FALSE(o.panel->activeSelf());
  frame();  // held, not pressed again
  EXPECT_FALSE(o.panel->activeSelf());
  input.keyUp(Key::H);
  input.buttonDown(GamepadButton::Back);
  frame();
  EXPECT_TRUE(o.panel->activeSelf());
}

TEST_F(Overlay, MisspeltNamesAreReportedOnce) {
  overlay("hh", "bak");
  // A second frame, after the one in overlay(): reporting per frame would give four lines instead
  // of two.
  frame();
  ASSERT_EQ(world.log().lines().size(), 2u);
  EXPECT_EQ(world.log().lines()[0], "ControlsOverlay on HUD: unknown key \"hh\"");
  EXPECT_EQ(world.log().lines()[1], "ControlsOverlay on HUD: unknown gamepad button \"bak\"");
}

}  // namespace
}  // namespace rs::testing
