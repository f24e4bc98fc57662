/*
 * Feeds hand-filled SDL events to SdlInput and checks the state that arrives in Input. All tests
 * but the last call handleEvent directly, which changes Input at once, and begin frames themselves
 * to tell a fresh press from a held one. The last test queues an event and lets an InputPipeline
 * poll deliver it. Positions change on the way: SDL counts y downwards from the top, Input upwards
 * from the bottom.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/InputPipeline.h"
#include "platform/input/SdlInput.h"

namespace rs {
namespace {

// Events made by hand, as SDL would deliver them, with no devices opened.
class SdlInputTest : public ::testing::Test {
 protected:
  // The screen size has to be known before any pointer event: mouse y is flipped against the
  // height of 600, and finger positions, which SDL gives as fractions, are scaled by both sides.
  SdlInputTest() : sdl_(input_, settings()) { input_.setScreenSize(Vec2(800.0f, 600.0f)); }

  static const InputSettings& settings() {
    // A function-local static outlives every fixture, so the reference handed to SdlInput stays
    // valid for as long as it might be used.
    static const InputSettings s = [] {
      InputSettings v;
      v.openDevices = false;
      return v;
    }();
    return s;
  }

  void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    sdl_.handleEvent(e);
  }
  void mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    sdl_.handleEvent(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl_.handleEvent(e);
  }

  // Declared before sdl_, which is constructed with it.
  Input input_;
  SdlInput sdl_;
};

TEST_F(SdlInputTest, KeysMapAndBackIsEscape) {
  input_.beginFrame();
  key(SDL_KEYDOWN, SDLK_w);
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(input_.getKeyDown(Key::W));
  EXPECT_TRUE(input_.getKeyDown(Key::Escape));
  input_.beginFrame();
  key(SDL_KEYDOWN, SDLK_w, 1);  // auto-repeat is no new press
  EXPECT_FALSE(input_.getKeyDown(Key::W));
  key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(input_.getKeyUp(Key::Escape));
  EXPECT_TRUE(input_.getKey(Key::W));
}

TEST_F(SdlInputTest, LosingTheFocusReleasesHeldKeysAndButtons) {
  input_.beginFrame();
  key(SDL_KEYDOWN, SDLK_w);
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
  // The new frame ends the press edge, so the key-up seen below can only come from the focus loss.
  input_.beginFrame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl_.handleEvent(e);
  EXPECT_FALSE(input_.getKey(Key::W));
  EXPECT_TRUE(input_.getKeyUp(Key::W));
  EXPECT_FALSE(input_.getMouseButton(1));
  EXPECT_TRUE(input_.focusLost());  // the game pauses on it
  input_.beginFrame();
  EXPECT_FALSE(input_.focusLost());
}

TEST_F(SdlInputTest, MouseIsFlippedToBottomLeftAndTouchEchoesAreIgnored) {
  input_.beginFrame();
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
  EXPECT_TRUE(input_.getMouseButtonDown(0));
  // 50 pixels below the top of a 600 pixel screen is 600 - 50 = 550 above the bottom.
  EXPECT_EQ(input_.pointerPosition(), Vec2(100.0f, 550.0f));
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
  EXPECT_TRUE(input_.getMouseButton(1));
  input_.beginFrame();
  // SDL also reports a touch as a mouse event with this id. Handling both would apply one touch
  // twice.
  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 500, SDL_TOUCH_MOUSEID);
  EXPECT_TRUE(input_.getMouseButton(0));  // the echo of a touch changed nothing
}

TEST_F(SdlInputTest, FingersBecomeTouchesAndTheFirstIsThePointer) {
  input_.beginFrame();
  finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 12, 0.75f, 0.25f);
  ASSERT_EQ(input_.touchCount(), 2u);
  // 0.75 * 800 = 600 across, and (1 - 0.25) * 600 = 450 up from the bottom.
  EXPECT_EQ(input_.touch(1).position, Vec2(600.0f, 450.0f));
  EXPECT_TRUE(input_.getMouseButtonDown(0));
  EXPECT_EQ(input_.pointerPosition(), Vec2(200.0f, 300.0f));
  input_.beginFrame();
  finger(SDL_FINGERUP, 12, 0.75f, 0.25f);
  EXPECT_TRUE(input_.getMouseButton(0));  // the second finger is not the pointer
  finger(SDL_FINGERUP, 11, 0.25f, 0.5f);
  EXPECT_TRUE(input_.getMouseButtonUp(0));
}

TEST_F(SdlInputTest, QueuedEventsArriveAtThePollAndWithoutASensorTheTiltIsEmulated) {
  EXPECT_FALSE(sdl_.hasSensor());
  InputPipeline pipeline(input_);
  pipeline.addBackend(sdl_);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RIGHT;
  sdl_.queue(e);
  EXPECT_FALSE(input_.getKey(Key::Right));  // not before the frame's input step
  const InputClock clock{0.0, 1.0f / 60.0f};
  pipeline.poll(clock);
  EXPECT_TRUE(input_.getKeyDown(Key::Right));
  // The clock's time stays at 0 while its step is 1/60 s, so the smoothing advances by the step:
  // 300 polls amount to five seconds.
  for (int i = 0; i < 300; ++i) pipeline.poll(clock);
  EXPECT_FALSE(input_.getKeyDown(Key::Right));  // the event was applied once
  EXPECT_TRUE(input_.accelerationEmulated());
  EXPECT_NEAR(input_.acceleration().x, 0.5f, 1e-3f);  // sin 30
}

}  // namespace
}  // namespace rs
