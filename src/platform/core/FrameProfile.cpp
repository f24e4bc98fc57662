/*
 * Sums in seconds what the header's scopes measure. Phase scopes add to their totals directly; the
 * outermost component scope takes the class on entry and passes the elapsed time to addCall on
 * exit. Slot 0 of the class table gathers calls with no class known to it.
 */
#include "platform/core/FrameProfile.h"

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace rs {

std::string_view FrameProfile::phaseName(Phase phase) {
  switch (phase) {
    case Phase::Input: return "input";
    case Phase::Starts: return "starts";
    case Phase::Route: return "input routing";
    case Phase::FixedHooks: return "fixedUpdate";
    case Phase::PhysicsSync: return "physics sync";
    case Phase::PhysicsStep: return "physics step";
    case Phase::PhysicsSweep: return "physics sweep";
    case Phase::PhysicsContacts: return "physics contacts";
    case Phase::PhysicsEvents: return "physics events";
    case Phase::Update: return "update";
    case Phase::Sequences: return "sequences";
    case Phase::LateUpdate: return "lateUpdate";
    case Phase::Destruction: return "destruction";
    case Phase::Count: break;
  }
  return "?";
}

FrameProfile::FrameProfile(const Registry& registry) {
  // One slot more than there are classes: with 3, index 2 lands in slot 3.
  classes_.resize(registry.classes().size() + 1);
  for (const auto& cls : registry.classes()) classes_[cls->index() + 1].cls = cls.get();
}

// Leaves depth_ alone, since scopes still open will count it down as they close.
void FrameProfile::reset() {
  phases_.fill(0.0);
  componentSeconds_ = 0.0;
  for (ClassTotal& total : classes_) {
    total.seconds = 0.0;
    total.calls = 0;
  }
}

const ComponentClass* FrameProfile::classOf(const Component& component) {
  return component.componentClass();
}

void FrameProfile::addCall(const ComponentClass* cls, Clock::duration took) {
  const double seconds = std::chrono::duration<double>(took).count();
  // Added before the slot is chosen, so the total equals the sum over all slots, slot 0 included.
  componentSeconds_ += seconds;
  std::size_t slot = cls ? cls->index() + 1 : 0;
  // A class from another registry than the one the table was sized for.
  if (slot >= classes_.size() || classes_[slot].cls != cls) slot = 0;
  classes_[slot].seconds += seconds;
  ++classes_[slot].calls;
}

}  // namespace rs
