#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace rs {

Scheduler::~Scheduler() {
  for (Running& r : running_) {
    if (r.handle) r.handle.destroy();
  }
}

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
  if (!sequence.valid()) return 0;
  // A hidden entity runs no sequences: the frame is released at once.
  if (!owner.entity().activeInHierarchy()) return 0;
  Running r;
  r.id = nextId_++;
  r.handle = sequence.release();
  r.owner = &owner;
  r.startedFrame = time_.frameCount();
  const SequenceId id = r.id;
  // Run up to the first wait now, as the caller expects; then it waits like any other.
  if (runGuarded(r)) {
    running_.push_back(std::move(r));
  } else {
    r.handle.destroy();
  }
  return id;
}

// Resumes `r` while remembering it as the running one, so that a stop from inside it (or
// from a sequence it starts, or hiding its entity) is seen. False when it finished or was
// stopped.
bool Scheduler::runGuarded(Running& r) {
  r.outer = current_;
  current_ = &r;
  const bool alive = resumeAndArm(r);
  current_ = r.outer;
  r.outer = nullptr;
  // A sequence started from inside another may have hidden the entity of the outer one.
  if (current_ && !current_->cancelled) {
    const Component* owner = current_->owner.get();
    if (!owner || !owner->entity().activeInHierarchy()) current_->cancelled = true;
  }
  return alive && !r.cancelled;
}

template <class Match>
void Scheduler::cancelResuming(Match match) {
  for (Running* r = current_; r; r = r->outer) {
    if (match(*r)) r->cancelled = true;
  }
}

// Resumes the sequence and records what its next wait is. False when it has finished.
bool Scheduler::resumeAndArm(Running& r) {
  auto& wait = r.handle.promise().wait;
  wait.kind = SequenceWait::Kind::None;
  r.handle.resume();
  if (r.handle.done()) return false;
  r.startedFrame = time_.frameCount();
  switch (wait.kind) {
    case SequenceWait::Kind::Seconds:
      r.deadline = time_.time() + wait.seconds;
      break;
    case SequenceWait::Kind::SecondsRealtime:
      r.deadline = time_.unscaledTime() + wait.seconds;
      break;
    case SequenceWait::Kind::Frames:
      r.frame = time_.frameCount() + wait.frames;
      break;
    case SequenceWait::Kind::None:
      // co_await of something that is not one of ours: treat as one frame.
      wait.kind = SequenceWait::Kind::Frames;
      r.frame = time_.frameCount() + 1;
      break;
    case SequenceWait::Kind::Until:
      break;
  }
  return true;
}

bool Scheduler::ready(const Running& r) const {
  // Every wait lasts at least until the next frame.
  if (time_.frameCount() <= r.startedFrame) return false;
  const auto& wait = r.handle.promise().wait;
  switch (wait.kind) {
    case SequenceWait::Kind::Seconds: return time_.time() >= r.deadline;
    case SequenceWait::Kind::SecondsRealtime: return time_.unscaledTime() >= r.deadline;
    case SequenceWait::Kind::Frames: return time_.frameCount() >= r.frame;
    case SequenceWait::Kind::Until: return !wait.until || wait.until();
    case SequenceWait::Kind::None: return true;
  }
  return true;
}

void Scheduler::stop(SequenceId id) {
  cancelResuming([id](const Running& r) { return r.id == id; });
  for (Running& r : running_) {
    if (r.id == id) r.cancelled = true;
  }
  if (!resuming_) sweep();
}

void Scheduler::stopAll(const Component& owner) {
  cancelResuming([&owner](const Running& r) { return r.owner.get() == &owner; });
  for (Running& r : running_) {
    if (r.owner.get() == &owner) r.cancelled = true;
  }
  if (!resuming_) sweep();
}

void Scheduler::stopAllOf(const Entity& entity) {
  auto belongs = [&entity](const Running& r) {
    const Component* c = r.owner.get();
    return !c || &c->entity() == &entity || c->entity().isDescendantOf(entity);
  };
  cancelResuming(belongs);
  for (Running& r : running_) {
    if (belongs(r)) r.cancelled = true;
  }
  if (!resuming_) sweep();
}

std::size_t Scheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.cancelled; }));
}

void Scheduler::invoke(Component& owner, const OperationInfo& op, double delay,
                       double repeatRate) {
  pending_.push_back(Pending{&owner, &op, time_.time() + std::max(0.0, delay),
                             std::max(0.0, repeatRate), nextOrder_++});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
  for (Pending& p : pending_) {
    if (p.owner.get() == &owner && (operation.empty() || p.op->name == operation)) {
      p.cancelled = true;
    }
  }
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return !p.cancelled && p.owner.get() == &owner &&
           (operation.empty() || p.op->name == operation);
  });
}

void Scheduler::runFrame() {
  resuming_ = true;
  // Index loop: sequences started while resuming are appended and wait for a later frame.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].cancelled) continue;
    Component* owner = running_[i].owner.get();
    if (!owner || !owner->entity().activeInHierarchy()) {
      running_[i].cancelled = true;
      continue;
    }
    if (!ready(running_[i])) continue;
    // Move it out while it runs: starting sequences may grow running_ under us.
    Running current = std::move(running_[i]);
    running_[i].handle = {};
    running_[i].cancelled = true;
    bool alive = false;
    {
      const FrameProfile::ComponentScope timed(profile_, *owner);
      alive = runGuarded(current);
    }
    if (alive) {
      running_[i] = std::move(current);
    } else {
      current.handle.destroy();
    }
  }
  resuming_ = false;
  sweep();

  // Due invocations, earliest first; calls may schedule more (they wait for a later frame).
  const double now = time_.time();
  const std::size_t count = pending_.size();
  for (;;) {
    std::size_t best = count;
    for (std::size_t i = 0; i < count; ++i) {
      const Pending& p = pending_[i];
      if (p.cancelled || p.due > now) continue;
      if (best == count || p.due < pending_[best].due ||
          (p.due == pending_[best].due && p.order < pending_[best].order)) {
        best = i;
      }
    }
    if (best == count) break;
    Pending& p = pending_[best];
    Component* owner = p.owner.get();
    if (!owner) {
      p.cancelled = true;
      continue;
    }
    if (p.repeat > 0.0) {
      p.due += p.repeat;
      if (p.due <= now) p.due = now + p.repeat;  // never loop within one frame
    } else {
      p.cancelled = true;
    }
    const OperationInfo* op = p.op;
    const FrameProfile::ComponentScope timed(profile_, *owner);
    op->call(*owner, Argument{});
  }
  std::erase_if(pending_, [](const Pending& p) { return p.cancelled || !p.owner; });
}

void Scheduler::sweep() {
  for (Running& r : running_) {
    if (r.cancelled && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  std::erase_if(running_, [](const Running& r) { return r.cancelled; });
}

}  // namespace rs

