/*
 * Answers contact with the chosen tag by showing the blast and scheduling the prop's removal;
 * other contacts do nothing.
 */
#include "weapons/targets/TriggerExplosion.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collision.h"

namespace rs {

void TriggerExplosion::onCollisionEnter(const Collision& collision) {
  if (!collision.entity || !collision.entity->compareTag(mytag)) return;
  if (Entity* blast = child.get()) blast->setActive(true);
  world().destroy(entity(), time);
}

}  // namespace rs
