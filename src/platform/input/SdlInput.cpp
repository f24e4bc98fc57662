/*
 * Translates SDL events into the game's input state. queue only stores an event; poll later
 * replays the stored ones in arrival order, so their effects land after the pipeline has cleared
 * the last frame's edges and are not wiped by that clearing. handleEvent does the translating: it
 * converts coordinates, signs and codes to the game's conventions. At most one controller and one
 * sensor are open at a time, and their instance ids decide which device events count.
 */
#include "platform/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

namespace rs {
namespace {

// Goes by the key's symbol, not its position, so the keyboard layout matters. Letters, digits and
// F1 to F12 are converted by offset, which needs both SDL's codes and the Key enum to keep those
// runs unbroken and in order: SDLK_c is 2 past SDLK_a, giving Key::A + 2, which is Key::C.
// Inserting a value inside a run of Key would shift the rest.
Key keyFromSdl(const SDL_Keysym& keysym) {
  const SDL_Keycode k = keysym.sym;
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  }
  switch (k) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;  // the phone's back key
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return Key::None;
  }
}

// SDL numbers left 1, middle 2, right 3; the game uses 0 left, 1 right, 2 middle.
int mouseButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Other mouse buttons, such as side buttons, have no number in the game.
      return -1;
  }
}

// Spelled out case by case because SDL orders its buttons differently from GamepadButton, so a
// cast would mix them up. Buttons without a counterpart, such as the guide button, give nothing.
// The triggers are missing here because SDL reports them as axes.
std::optional<GamepadButton> buttonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> axisFromSdl(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

// Triggers count as pressed past 0.5 and released below 0.4, so a trigger resting near the
// threshold does not chatter.
constexpr float kTriggerPress = 0.5f;
constexpr float kTriggerRelease = 0.4f;

// Events of one frame, kept without allocating while playing.
constexpr std::size_t kQueuedEvents = 256;

}  // namespace

// Tilt starts out emulated and stays so unless openSensor finds an accelerometer. With openDevices
// off no hardware is touched, yet queued events are still handled.
SdlInput::SdlInput(Input& input, const InputSettings& settings)
    : input_(input), settings_(settings) {
  // A starting capacity, not a limit: a frame with more events makes the vector grow.
  queued_.reserve(kQueuedEvents);
  input_.setAccelerationEmulated(true);
  if (!settings_.openDevices) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    // Not fatal: keyboard, mouse and touch do not depend on these subsystems.
    std::fprintf(stderr, "input: no game controllers or sensors: %s\n", SDL_GetError());
    return;
  }
  // Recorded so that the destructor quits only what was really started.
  subsystemsStarted_ = true;
  openFirstController();
  if (settings_.useSensor) openSensor();
}

// The devices are closed before their subsystems shut down, since the handles belong to those
// subsystems.
SdlInput::~SdlInput() {
  closeController();
  if (sensor_) SDL_SensorClose(sensor_);
  if (subsystemsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInput::openFirstController() {
  // Stops at the first controller that opens; one that fails to open is passed over and the next
  // is tried.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) {
      // The loop index is only a position in SDL's current device list. Later events carry the
      // instance id instead, so that is what is kept.
      controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
      input_.setGamepadConnected(true);
    }
  }
}

// Also runs when nothing is open. The id goes back to -1, which SDL gives to no device, so late
// events from the closed pad no longer match.
void SdlInput::closeController() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  controllerId_ = -1;
  input_.setGamepadConnected(false);
}

void SdlInput::openSensor() {
  // Takes the first accelerometer that opens and skips other sensors, such as gyroscopes. If none
  // opens, emulation stays on.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) {
      sensorId_ = SDL_SensorGetInstanceID(sensor_);
      input_.setAccelerationEmulated(false);
      return;
    }
  }
}

// Lets go of everything through the same calls a real release makes, so game code sees ordinary
// key and button releases. Only what is held is released, and the axes go back to centre.
void SdlInput::releaseEverything() {
  // Starts at 1 to skip Key::None.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    if (input_.getKey(static_cast<Key>(k))) input_.keyUp(static_cast<Key>(k));
  }
  for (int b = 0; b < 3; ++b) {
    if (input_.getMouseButton(b)) input_.pointerUp(b, input_.pointerPosition());
  }
  // Pads report nothing in the background either.
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    if (input_.getButton(static_cast<GamepadButton>(b))) {
      input_.buttonUp(static_cast<GamepadButton>(b));
    }
  }
  for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
    input_.setAxis(static_cast<GamepadAxis>(a), 0.0f);
  }
}

void SdlInput::queue(const SDL_Event& event) { queued_.push_back(event); }

void SdlInput::poll(const InputClock& /*clock*/) {
  for (const SDL_Event& e : queued_) handleEvent(e);
  // Clearing keeps the vector's capacity, so later frames can reuse it.
  queued_.clear();
}

// Scales by the ratio of screen to window size, since the two differ on high-density displays.
// With an 800 by 600 window on a 1600 by 1200 screen, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100).
Vec2 SdlInput::toPixels(float x, float y) const {
  // SDL gives window coordinates from the top left; the input wants pixels from the bottom left.
  const Vec2 screen = input_.screenSize();
  Vec2 scale(1.0f);
  // Until a window size is known the scale stays 1, which also avoids dividing by zero.
  if (windowSize_.x > 0.0f && windowSize_.y > 0.0f) scale = screen / windowSize_;
  return Vec2(x * scale.x, screen.y - y * scale.y);
}

// SDL gives finger positions as fractions of the window, so the window size is not needed: (0.25,
// 0.25) on a 1600 by 1200 screen is (400, 900).
Vec2 SdlInput::fingerToPixels(float x, float y) const {
  const Vec2 screen = input_.screenSize();
  return Vec2(x * screen.x, (1.0f - y) * screen.y);
}

// Feeds one trigger to both the axis and the button. Pulled to 0.55 the button goes down, back at
// 0.45 it stays down, and at 0.39 it goes up. Whether it is held is read from the input state, so
// a release made elsewhere, as on focus loss, is taken into account.
void SdlInput::triggerAsButton(GamepadAxis axis, GamepadButton button, float value) {
  input_.setAxis(axis, value);
  const bool held = input_.getButton(button);
  if (!held && value > kTriggerPress) input_.buttonDown(button);
  if (held && value < kTriggerRelease) input_.buttonUp(button);
}

void SdlInput::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // Holding a key makes SDL send repeated key-down events; only the first is a real press.
      if (event.key.repeat == 0) input_.keyDown(keyFromSdl(event.key.keysym));
      break;
    case SDL_KEYUP:
      input_.keyUp(keyFromSdl(event.key.keysym));
      break;
    case SDL_MOUSEMOTION:
      // Touches also arrive as mouse events; the finger events below handle them.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.pointerMove(
          toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 p =
          toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const int b = mouseButtonFromSdl(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_.pointerDown(b, p);
      } else {
        input_.pointerUp(b, p);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys, buttons and sticks let go while another window has the focus never report it
      // here: release them now, or a held W would tilt the device for ever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        releaseEverything();
        input_.loseFocus();
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // A phone or a browser tab going to the background: the same as losing the focus.
      input_.loseFocus();
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports the opposite sign; multiplying by -1 gives
      // the same direction for both settings.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input_.addMouseWheel(Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
      break;
    }
    case SDL_FINGERDOWN: {
      const Vec2 p = fingerToPixels(event.tfinger.x, event.tfinger.y);
      // Each finger is recorded as a touch under its own id, whether or not it also drives the
      // pointer.
      input_.touchDown(event.tfinger.fingerId, p);
      // The first finger down is also the primary pointer, as on a phone.
      if (!hasPrimaryFinger_) {
        hasPrimaryFinger_ = true;
        primaryFinger_ = event.tfinger.fingerId;
        input_.pointerDown(0, p);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      const Vec2 p = fingerToPixels(event.tfinger.x, event.tfinger.y);
      input_.touchMove(event.tfinger.fingerId, p);
      // Other fingers must not move the pointer, or it would jump between them.
      if (hasPrimaryFinger_ && primaryFinger_ == event.tfinger.fingerId) input_.pointerMove(p);
      break;
    }
    case SDL_FINGERUP: {
      const Vec2 p = fingerToPixels(event.tfinger.x, event.tfinger.y);
      input_.touchUp(event.tfinger.fingerId, p);
      // When the primary finger lifts, fingers still down do not take its place; the next one to
      // touch does.
      if (hasPrimaryFinger_ && primaryFinger_ == event.tfinger.fingerId) {
        hasPrimaryFinger_ = false;
        input_.pointerUp(0, p);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here.
      if (!controller_ && subsystemsStarted_) openFirstController();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // `which` is an instance id here.
      if (controller_ && event.cdevice.which == controllerId_) {
        // Closing first clears the handle, which openFirstController needs to be empty before it
        // will look for another pad.
        closeController();
        openFirstController();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Only the open pad counts.
      if (event.cbutton.which != controllerId_) break;
      const auto b = buttonFromSdl(event.cbutton.button);
      if (!b) break;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        input_.buttonDown(*b);
      } else {
        input_.buttonUp(*b);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.which != controllerId_) break;
      const auto a = axisFromSdl(event.caxis.axis);
      if (!a) break;
      // SDL's range is -32768 to 32767, so the lowest value divides to slightly below -1 and is
      // clamped.
      const float v = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
      switch (*a) {
        case GamepadAxis::LeftTrigger:
          triggerAsButton(*a, GamepadButton::LeftTrigger, v);
          break;
        case GamepadAxis::RightTrigger:
          triggerAsButton(*a, GamepadButton::RightTrigger, v);
          break;
        case GamepadAxis::LeftY:
        case GamepadAxis::RightY:
          input_.setAxis(*a, -v);  // SDL's y points down; the game's sticks point up
          break;
        default:
          input_.setAxis(*a, v);
          break;
      }
      break;
    }
    case SDL_SENSORUPDATE:
      if (sensor_ && event.sensor.which == sensorId_) {
        // SDL reports m/s² pointing away from the earth; the game reads g pointing towards it
        // (a device lying face up reads (0, 0, -1)).
        const float* d = event.sensor.data;
        // Dividing by standard gravity turns m/s² into g: (4.9, 0, 8.5) becomes about (-0.5, 0,
        // -0.87), a device tilted by 30 degrees.
        input_.setAcceleration(Vec3(-d[0], -d[1], -d[2]) / SDL_STANDARD_GRAVITY);
        // Repeated with each reading, so the real sensor takes over again if something else has
        // switched emulation on since.
        input_.setAccelerationEmulated(false);
      }
      break;
    default:
      break;
  }
}

}  // namespace rs
