/*
 * Detaches its entity from the parent, if it has one, whenever it is enabled.
 */
#include "enemies/vehicles/WreckRelease.h"

#include "platform/core/Entity.h"

namespace rs {

void WreckRelease::onEnable() {
  if (entity().parent()) entity().setParent(nullptr, true);
}

}  // namespace rs
