/*
 * Fills position once from the entity's own transform on awake.
 */
#include "enemies/vehicles/PatrolPoint.h"

#include "platform/core/Entity.h"

namespace rs {

void PatrolPoint::awake() { position = transform().position(); }

}  // namespace rs
