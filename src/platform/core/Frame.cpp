// The order of one frame, and the phases it is made of.

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

namespace {

// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

void World::runFrame(double realDeltaSeconds) {
  HookScope scope(*this);
  Time& t = time_;
  ++t.frameCount_;
  const double real = std::isfinite(realDeltaSeconds) ? realDeltaSeconds : 0.0;
  const float unscaled =
      static_cast<float>(std::clamp(real, 0.0, static_cast<double>(t.maximumDeltaTime_)));
  t.unscaledDeltaTime_ = unscaled;
  t.deltaTime_ = unscaled * t.timeScale_;
  t.smoothDeltaTime_ = t.frameCount_ == 1
                           ? t.deltaTime_
                           : t.smoothDeltaTime_ + (t.deltaTime_ - t.smoothDeltaTime_) * kSmoothing;
  t.time_ += t.deltaTime_;
  t.unscaledTime_ += unscaled;

  // Each phase is timed only while a benchmark has set a profile.
  using Phase = FrameProfile::Phase;
  FrameProfile* const profile = profile_;
  // Input first, with the clock already at this frame: scripted events fall due by the time
  // the frame reaches, and starts read the devices as they are now.
  if (inputPoller_) {
    const FrameProfile::PhaseScope timed(profile, Phase::Input);
    inputPoller_->pollInput(*this);
  }
  // Components enabled since the last frame start before their first hook.
  {
    const FrameProfile::PhaseScope timed(profile, Phase::Starts);
    runStarts();
  }
  // Widgets take their presses once everything has started (a start that resets a command
  // cannot eat a press) and before anything simulates, so a button pressed now moves the
  // helicopter in this frame's physics steps.
  if (inputRouter_) {
    const FrameProfile::PhaseScope timed(profile, Phase::Route);
    inputRouter_->routeInput(*this);
  }
  // Fixed steps of scaled time: physics-step hooks, the physics world, its events.
  fixedPhase();
  {
    const FrameProfile::PhaseScope timed(profile, Phase::Update);
    forEachRunning(FrameHook::Update, [](Component& c) { c.update(); });
  }
  // Timed sequences and delayed invocations resume after the frame hooks they may wait on.
  {
    const FrameProfile::PhaseScope timed(profile, Phase::Sequences);
    scheduler_.runFrame();
  }
  {
    const FrameProfile::PhaseScope timed(profile, Phase::LateUpdate);
    forEachRunning(FrameHook::LateUpdate, [](Component& c) { c.lateUpdate(); });
  }
  // Destruction last: nothing later in the frame meets a half-destroyed entity.
  {
    const FrameProfile::PhaseScope timed(profile, Phase::Destruction);
    destructionPhase();
  }
}

void World::runGuiPass() {
  HookScope scope(*this);
  forEachRunning(FrameHook::OnGui, [](Component& c) { c.onGui(); });
}

void World::runStarts() {
  // A start may enable further components: they start in this same phase.
  while (!startQueue_.empty()) {
    startBatch_.swap(startQueue_);
    for (const Ref<Component>& ref : startBatch_) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      const FrameProfile::ComponentScope timed(profile_, *c);
      c->start();
    }
    startBatch_.clear();
  }
}

template <class Hook>
void World::forEachRunning(FrameHook kind, Hook hook) {
  // Only the components whose class overrides the hook, in creation order. Components made
  // during the loop have not started: they join next frame.
  const std::vector<Component*>& list = byHook_[static_cast<std::size_t>(kind)];
  const std::size_t count = list.size();
  if (!profile_) {
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = list[i];
      if (c->started_ && c->activeAndEnabled_ && !c->destroyed_) hook(*c);
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c->started_ || !c->activeAndEnabled_ || c->destroyed_) continue;
    const FrameProfile::ComponentScope timed(profile_, *c);
    hook(*c);
  }
}

void World::fixedPhase() {
  Time& t = time_;
  const double step = t.fixedDeltaTime_;
  t.fixedAccumulator_ += t.deltaTime_;
  // A long frame runs at most this many steps; the rest of the backlog is dropped so a stall
  // cannot snowball.
  const int maxSteps = static_cast<int>(std::ceil(t.maximumDeltaTime_ / step)) + 1;
  int steps = 0;
  constexpr double kEpsilon = 1e-7;
  while (t.fixedAccumulator_ + kEpsilon >= step) {
    if (steps == maxSteps) {
      t.fixedAccumulator_ = 0.0;
      break;
    }
    t.fixedAccumulator_ -= step;
    t.fixedTime_ += step;
    ++steps;
    t.inFixedStep_ = true;
    {
      const FrameProfile::PhaseScope timed(profile_, FrameProfile::Phase::FixedHooks);
      forEachRunning(FrameHook::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
    }
    // The stepper times its own parts.
    if (stepper_) stepper_->fixedStep(t.fixedDeltaTime_);
    t.inFixedStep_ = false;
  }
  if (t.fixedAccumulator_ < 0.0) t.fixedAccumulator_ = 0.0;
}

void World::destructionPhase() {
  // Destroy hooks may destroy more: keep going until nothing due is left.
  for (;;) {
    const double now = time_.time_;
    destroyTargets_.clear();
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
      if (!p.target) return true;
      if (p.when > now) return false;
      destroyTargets_.push_back(p.target);
      return true;
    });
    if (destroyTargets_.empty()) break;
    for (const Ref<Object>& target : destroyTargets_) {
      Object* o = target.get();
      if (!o) continue;
      if (auto* e = dynamic_cast<Entity*>(o)) {
        destroyNow(*e);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        destroyComponentNow(*c);
      }
    }
  }
  destroyTargets_.clear();
  compactComponents();
}

}  // namespace rs
