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
constexpr int kRightButton = 1;

// The drag offset (pixels) that gives a tilt input, through the player's own tilt settings:
// sensitivity, dead zone and inverted pitch.
Vec2 dragFor(const Vec2& tilt, const TiltTuning& tuning) {
  const float sensitivity = std::clamp(tuning.sensitivity, kMinTiltSensitivity, kMaxTiltSensitivity);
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
    case BotOutcome::Running: return "running";
    case BotOutcome::Won: return "won";
    case BotOutcome::Lost: return "lost";
  }
  return "running";
}

BotPlayer::BotPlayer(World& world, Input& input, PhysicsWorld* physics)
    : world_(world), input_(input), physics_(physics) {
  held_.reserve(kMostKeys);
  releaseNext_.reserve(kMostKeys);
  missions_.reserve(64);
}

void BotPlayer::press(Key key, bool down) {
  if (key == Key::None) return;
  const auto it = std::find(held_.begin(), held_.end(), key);
  const bool isDown = it != held_.end();
  if (down && !isDown) {
    input_.keyDown(key);
    held_.push_back(key);
  } else if (!down && isDown) {
    input_.keyUp(key);
    held_.erase(it);
  }
}

void BotPlayer::hold(Action action, bool down) { press(input_.actions().binding(action).key, down); }

void BotPlayer::tapKey(Key key, bool wanted) {
  if (!wanted || key == Key::None) return;
  if (std::find(held_.begin(), held_.end(), key) != held_.end()) return;
  press(key, true);
  releaseNext_.push_back(key);
}

void BotPlayer::tap(Action action, bool wanted) {
  tapKey(input_.actions().binding(action).key, wanted);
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

void BotPlayer::poll(const InputClock& clock) {
  // Last frame's taps come up first, so each lasted one whole frame.
  for (const Key key : releaseNext_) press(key, false);
  releaseNext_.clear();

  senses_.look(world_, physics_, sight_);
  pilot_.decide(sight_, clock.unscaledTime, controls_);
  keepRecord();

  const bool flying = sight_.screen == Screen::Playing && sight_.flying;
  drag(controls_.tilt, flying);
  hold(Action::Forward, flying && controls_.forward);
  hold(Action::Back, flying && controls_.back && !controls_.forward);
  hold(Action::Fire, flying && controls_.fire);
  hold(Action::Rockets, flying && controls_.rockets);
  tap(Action::Missiles, flying && controls_.missile);
  tap(Action::Bombs, flying && controls_.bomb);
  tap(Action::Boost, flying && controls_.boost);
  tap(Action::Supply1, flying && controls_.refill);
  tap(Action::Supply2, flying && controls_.repair);
  tap(Action::Supply3, flying && controls_.shield);
  tap(Action::CockpitView, flying && controls_.cockpit);
  tap(Action::Confirm, controls_.confirm);
  // The end screen's first button answers Return whatever the bindings say.
  tapKey(Key::Return, controls_.endPanel);
}

void BotPlayer::keepRecord() {
  const Screen screen = sight_.screen;
  const double now = world_.time().time();
  const bool open = started_ && !missions_.empty() && missions_.back().outcome == BotOutcome::Running;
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
