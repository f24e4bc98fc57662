#pragma once
// Runs timed sequences and delayed invocations of operations, once per frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace rs {

class Component;
class Entity;
class FrameProfile;
class Time;
struct OperationInfo;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a sequence owned by `owner` and runs it up to its first wait.
  SequenceId start(Component& owner, Sequence sequence);
  void stop(SequenceId id);
  void stopAll(const Component& owner);
  // Ends the sequences of every component of the entity (it was hidden).
  void stopAllOf(const Entity& entity);
  std::size_t runningCount() const;

  void invoke(Component& owner, const OperationInfo& op, double delay, double repeatRate);
  void cancelInvoke(const Component& owner, std::string_view operation = {});
  bool isInvoking(const Component& owner, std::string_view operation) const;

  // Resumes every sequence whose wait is over, then runs every due invocation.
  void runFrame();
  // Times each resume and invocation as its owner's (see FrameProfile); null stops it.
  void setProfile(FrameProfile* profile) { profile_ = profile; }

 private:
  struct Running {
    SequenceId id;
    Sequence::Handle handle;
    Ref<Component> owner;
    double deadline = 0.0;    // Seconds: game time; SecondsRealtime: unscaled time
    std::int64_t frame = 0;   // Frames: frame count to reach
    std::int64_t startedFrame = 0;
    bool cancelled = false;
    Running* outer = nullptr;  // while resuming: the sequence that started this one, if any
  };
  struct Pending {
    Ref<Component> owner;
    const OperationInfo* op;
    double due;
    double repeat;   // 0 for a single call
    std::uint64_t order;
    bool cancelled = false;
  };

  bool resumeAndArm(Running& r);
  bool runGuarded(Running& r);
  bool ready(const Running& r) const;
  // Flags the sequences being resumed right now (this one and those that started it).
  template <class Match>
  void cancelResuming(Match match);
  void sweep();

  const Time& time_;
  FrameProfile* profile_ = nullptr;
  std::vector<Running> running_;
  std::vector<Pending> pending_;
  SequenceId nextId_ = 1;
  std::uint64_t nextOrder_ = 1;
  bool resuming_ = false;
  Running* current_ = nullptr;  // the sequence being resumed, if any
};

}  // namespace rs
