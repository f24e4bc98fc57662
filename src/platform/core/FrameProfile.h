#pragma once
// Where the time of a frame goes: the phases of the frame order, the time inside components'
// code by class, and the physics step. A world fills one only while a benchmark has given it
// one (World::setProfile); without one each timing point costs a pointer test.
//
// Component time is the time inside the engine's calls into game code: hooks, physics
// callbacks, timed sequences and delayed invocations. What a hook asks of the engine (a copy,
// a tag lookup, a ray) counts as the hook's. Calls made from inside component code (an
// onEnable fired by a hook that shows an entity) stay in the outer call's time.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rs {

class Component;
class ComponentClass;
class Registry;

class FrameProfile {
 public:
  using Clock = std::chrono::steady_clock;

  enum class Phase : std::uint8_t {
    Input,            // the input poll
    Starts,           // start of newly enabled components
    Route,            // presses routed to the widgets
    FixedHooks,       // every fixedUpdate, all steps of the frame
    PhysicsSync,      // transforms and settings into the physics world, wheels driven
    PhysicsStep,      // the physics engine's own step
    PhysicsSweep,     // fast bodies swept along their paths
    PhysicsContacts,  // transforms back out, wheels read, contacts gathered
    PhysicsEvents,    // trigger and collision hooks delivered
    Update,           // every update
    Sequences,        // timed sequences and delayed invocations
    LateUpdate,       // every lateUpdate
    Destruction,      // end-of-frame destruction
    Count
  };
  static constexpr std::size_t kPhases = static_cast<std::size_t>(Phase::Count);
  static std::string_view phaseName(Phase phase);

  struct ClassTotal {
    const ComponentClass* cls = nullptr;  // null: components made outside the registry
    double seconds = 0.0;
    std::uint64_t calls = 0;
  };

  // Sizes the class table for every class of `registry`, so filling it does not allocate.
  explicit FrameProfile(const Registry& registry);

  // Back to nothing measured (the class table keeps its size).
  void reset();

  double phaseSeconds(Phase phase) const { return phases_[static_cast<std::size_t>(phase)]; }
  // All time inside component code.
  double componentSeconds() const { return componentSeconds_; }
  // Component time by class, indexed by ComponentClass::index() + 1 (0: unregistered).
  const std::vector<ClassTotal>& classes() const { return classes_; }

  // Times one phase of the frame order; nothing when `profile` is null.
  class PhaseScope {
   public:
    PhaseScope(FrameProfile* profile, Phase phase) : profile_(profile), phase_(phase) {
      if (profile_) start_ = Clock::now();
    }
    ~PhaseScope() {
      if (profile_) {
        profile_->phases_[static_cast<std::size_t>(phase_)] +=
            std::chrono::duration<double>(Clock::now() - start_).count();
      }
    }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

   private:
    FrameProfile* profile_;
    Phase phase_;
    Clock::time_point start_{};
  };

  // Times one call into a component's code; only the outermost of nested calls counts.
  class ComponentScope {
   public:
    ComponentScope(FrameProfile* profile, const Component& component) : profile_(profile) {
      if (profile_ && profile_->depth_++ == 0) {
        class_ = classOf(component);
        start_ = Clock::now();
      }
    }
    ~ComponentScope() {
      if (profile_ && --profile_->depth_ == 0) profile_->addCall(class_, Clock::now() - start_);
    }
    ComponentScope(const ComponentScope&) = delete;
    ComponentScope& operator=(const ComponentScope&) = delete;

   private:
    FrameProfile* profile_;
    const ComponentClass* class_ = nullptr;
    Clock::time_point start_{};
  };

 private:
  static const ComponentClass* classOf(const Component& component);
  void addCall(const ComponentClass* cls, Clock::duration took);

  std::array<double, kPhases> phases_{};
  double componentSeconds_ = 0.0;
  std::vector<ClassTotal> classes_;
  int depth_ = 0;
};

}  // namespace rs
