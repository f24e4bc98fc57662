/*
 * Gives components their shortcuts to the entity, world and scheduler. Nearly everything goes
 * through entity_, which is null until the component is attached, so these calls cannot be used
 * from a constructor. Timed work is handed to the world's scheduler with this component as its
 * owner.
 */
#include "platform/core/Component.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

Transform& Component::transform() const { return entity_->transform(); }
World& Component::world() const { return entity_->world(); }

void Component::setEnabled(bool enabled) {
  // Setting the same value again, or touching a destroyed component, does nothing.
  if (enabled_ == enabled || destroyed_) return;
  // Lives until the function returns, so it covers the refresh below.
  World::HookScope hooks(world());
  // Stored before the refresh, so isActiveAndEnabled() already gives the new answer during it.
  enabled_ = enabled;
  world().refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && entity_->activeInHierarchy();
}

const Time& Component::time() const { return world().time(); }
Random& Component::random() const { return world().random(); }
Services& Component::services() const { return world().services(); }
void Component::log(std::string_view line) const { world().log().write(line); }
const std::string& Component::tag() const { return entity_->tag(); }
bool Component::compareTag(std::string_view t) const { return entity_->compareTag(t); }

SequenceId Component::startSequence(Sequence sequence) {
  // Its first run happens now and may destroy entities at once.
  World::HookScope hooks(world());
  return world().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { world().scheduler().stop(id); }
void Component::stopAllSequences() { world().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, float delay) {
  // A rate of zero marks the call as non-repeating.
  invokeRepeating(operation, delay, 0.0f);
}

void Component::invokeRepeating(std::string_view operation, float delay, float rate) {
  // class_ stays null for an unregistered component, which therefore has no operations to find.
  const OperationInfo* op = class_ ? class_->operation(operation) : nullptr;
  if (!op) {
    log("Invoke: no operation " + std::string(operation) + " on " +
        (class_ ? class_->name() : std::string("an unregistered component")) + " of " +
        entity_->name());
    // An unknown name is logged and dropped; nothing is scheduled.
    return;
  }
  world().scheduler().invoke(*this, *op, delay, rate);
}

void Component::cancelInvoke() { world().scheduler().cancelInvoke(*this); }

void Component::cancelInvoke(std::string_view operation) {
  // An empty name cancels nothing; the overload without arguments is the one that cancels for the
  // whole component.
  if (operation.empty()) return;
  world().scheduler().cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
  return entity_->world().scheduler().isInvoking(*this, operation);
}

}  // namespace rs
