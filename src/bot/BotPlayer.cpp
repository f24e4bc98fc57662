#include "bot/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSettings.h"

namespace rs {

namespace {

constexpr std::size_t kMostKeys = 32;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

// The drag offset (pixels) that gives a tilt input, through the player's own tilt settings:
// sensitivity, dead zone and inverted pitch.
Vec2 dragFor(const Vec2& tilt, const TiltTuning& tuning) {
  const float sensitivity =
      std::clamp(tuning.sensitivity, kMinTiltSensitivity, kMaxTiltSensitivity);
  const float zone = std::clamp(tuning.deadZone, 0.0f, 0.9f);
  Vec2 t = tilt / sensitivity;
  if (tuning.invertPitch) t.y = -t.y;
  for (float* axis : {&t.x, &t.y}) {
    const float m = std::min(std::abs(*axis), 1.0f);
    *axis = m <= 0.0f ? 0.0f : std::copysign(zone + m * (1.0f - zone), *axis);
  }
  return t * InputSettings{}.mouseTiltPixels;
}

}  // namespace

std::string_view botOutcomeName(BotOutcome outcome) {
  switch (outcome) {
    case BotOutcome::Running:
      return "running";
    case BotOutcome::Won:
      return "won";
    case BotOutcome::Lost:
      return "lost";
  }
  return "running";
}

BotPlayer::BotPlayer(const World& world, Input& input, PhysicsWorld* physics, BotHands hands)
    : world_(world), input_(input), physics_(physics), hands_(hands) {
  held_.reserve(kMostKeys);
  wanted_.reserve(kMostKeys);
  released_.reserve(kMostKeys);
  missions_.reserve(64);
}

void BotPlayer::want(Action action, bool wanted) {
  const Key key = input_.actions().binding(action).key;
  if (wanted && key != Key::None) wanted_.push_back(key);
}

void BotPlayer::wantTap(Key key, bool wanted) {
  // A tap goes down for one frame, and not again while it is still down.
  if (!wanted || key == Key::None) return;
  if (std::find(held_.begin(), held_.end(), key) != held_.end()) return;
  wanted_.push_back(key);
}

void BotPlayer::wantTap(Action action, bool wanted) {
  wantTap(input_.actions().binding(action).key, wanted);
}

void BotPlayer::pressWanted() {
  // Every release first: a button let go after another was pressed would undo it (the
  // back button's release sets the drift after the forward button's press).
  released_.clear();
  for (std::size_t i = held_.size(); i-- > 0;) {
    if (std::find(wanted_.begin(), wanted_.end(), held_[i]) == wanted_.end()) {
      input_.keyUp(held_[i]);
      released_.push_back(held_[i]);
      held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Forward and back are two states of one flight: the one let go sets its own drift, so
  // the other goes down a frame later.
  const Key forward = input_.actions().binding(Action::Forward).key;
  const Key back = input_.actions().binding(Action::Back).key;
  bool movementReleased = false;
  for (const Key key : released_)
    movementReleased = movementReleased || key == forward || key == back;
  for (const Key key : wanted_) {
    if (std::find(held_.begin(), held_.end(), key) != held_.end()) continue;
    if (movementReleased && (key == forward || key == back)) continue;
    input_.keyDown(key);
    held_.push_back(key);
  }
}

void BotPlayer::drag(const Vec2& tilt, bool held) {
  if (held && !dragging_) {
    input_.pointerDown(kRightButton, dragStart_);
    dragging_ = true;
    return;  // the drag starts where the button went down
  }
  if (!held && dragging_) {
    input_.pointerUp(kRightButton, dragStart_);
    dragging_ = false;
    return;
  }
  if (dragging_) input_.pointerMove(dragStart_ + dragFor(tilt, input_.tiltTuning()));
}

void BotPlayer::click(bool wanted, const Vec2& at) {
  // A click is down one frame and up the next, where it went down.
  if (clicking_) {
    input_.pointerUp(kLeftButton, clickAt_);
    clicking_ = false;
  } else if (wanted && !dragging_) {
    clickAt_ = at;
    input_.pointerDown(kLeftButton, at);
    clicking_ = true;
  }
}

void BotPlayer::steer(bool stick, const Controls& c) {
  if (!stick) {
    if (padStick_) {
      input_.setAxis(GamepadAxis::LeftX, 0.0f);
      input_.setAxis(GamepadAxis::LeftY, 0.0f);
      padStick_ = false;
    }
    return;
  }
  if (!input_.gamepadConnected()) input_.setGamepadConnected(true);
  padStick_ = true;
  // As far round as the tilt turns (a device tilted by up to 30 degrees); forward or back
  // past the stick's threshold.
  const float turn = std::sin(std::clamp(c.tilt.x, -1.0f, 1.0f) * 30.0f * kDegToRad);
  const float move = c.forward ? 1.0f : (c.back ? -1.0f : 0.0f);
  input_.setAxis(GamepadAxis::LeftX, turn);
  input_.setAxis(GamepadAxis::LeftY, move);
}

void BotPlayer::poll(const InputClock& clock) {
  // Wanted afresh each frame: last frame's taps come up, each having lasted one frame.
  wanted_.clear();

  senses_.look(world_, physics_, sight_);
  if (hands_ == BotHands::Watch) {
    keepRecord();
    return;
  }
  controls_ = Controls{};
  const double now = clock.unscaledTime;
  screens_.press(sight_, now, controls_);
  if (screens_.missionBegins()) pilot_.reset();
  if (sight_.screen == Screen::Playing && sight_.flying && !screens_.handsOff(now)) {
    pilot_.decide(sight_, now, controls_);
  } else {
    pilot_.idle();
  }
  keepRecord();

  const bool flying = sight_.screen == Screen::Playing && sight_.flying;
  drag(controls_.tilt, flying);
  // The joystick scheme turns and moves by the on-screen stick, which a pad's left stick
  // drives; the tilt still pitches the nose.
  const bool stick = flying && sight_.joystickScheme;
  steer(stick, controls_);
  want(Action::Forward, flying && !stick && controls_.forward);
  want(Action::Back, flying && !stick && controls_.back && !controls_.forward);
  want(Action::Fire, flying && controls_.fire);
  want(Action::Rockets, flying && controls_.rockets);
  wantTap(Action::Missiles, flying && controls_.missile);
  wantTap(Action::Bombs, flying && controls_.bomb);
  wantTap(Action::Boost, flying && controls_.boost);
  wantTap(Action::Supply1, flying && controls_.refill);
  wantTap(Action::Supply2, flying && controls_.repair);
  wantTap(Action::Supply3, flying && controls_.shield);
  wantTap(Action::CockpitView, flying && controls_.cockpit);
  wantTap(Action::Confirm, controls_.confirm);
  // The end screen's first button answers Return whatever the bindings say.
  wantTap(Key::Return, controls_.endPanel);
  wantTap(controls_.tapKey, true);
  if (controls_.holdKey != Key::None) wanted_.push_back(controls_.holdKey);
  pressWanted();
  click(controls_.click, controls_.clickAt);
}

void BotPlayer::keepRecord() {
  const Screen screen = sight_.screen;
  const double now = world_.time().time();
  const bool open =
      started_ && !missions_.empty() && missions_.back().outcome == BotOutcome::Running;
  if (screen == Screen::Countdown && lastScreen_ == Screen::Briefing && !open) {
    missions_.push_back(BotMission{sight_.level, BotOutcome::Running, 0.0, sight_.hull});
    startedAt_ = now;
    started_ = true;
  }
  if (open) {
    BotMission& m = missions_.back();
    m.seconds = now - startedAt_;
    m.hull = sight_.hull;
    if (screen == Screen::EndComplete || screen == Screen::EndFailed) {
      m.outcome = screen == Screen::EndComplete ? BotOutcome::Won : BotOutcome::Lost;
      if (m.outcome == BotOutcome::Lost) m.hull = 0.0f;
    }
  }
  lastScreen_ = screen;
}

}  // namespace rs
