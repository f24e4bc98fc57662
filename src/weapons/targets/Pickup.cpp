#include "weapons/targets/Pickup.h"

#include "platform/core/Entity.h"

namespace rs {

std::string dropSlotProblem(const char* slot, const Entity* dropped) {
  if (!dropped) return {};
  // The pickup template's own entity may be hidden: it is copied, not run.
  if (dropped->getComponentInChildren<Pickup>(true)) return {};
  return std::string(slot) + " names '" + dropped->name() +
         "', which is not a pickup (it has no Refill): a destroyed target would drop it";
}

}  // namespace rs
