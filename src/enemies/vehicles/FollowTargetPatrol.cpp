/*
 * Looks for the entity named "Player" each frame until there is one, then copies its position and
 * turns by rotateSpeed; without a target it neither moves nor turns.
 */
#include "enemies/vehicles/FollowTargetPatrol.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace rs {

void FollowTargetPatrol::start() {
  if (!player) player = world().find("Player");
}

void FollowTargetPatrol::update() {
  if (!player) player = world().find("Player");  // the helicopter may come later
  Entity* target = player.get();
  if (!target) return;
  transform().setPosition(target->transform().position());
  transform().rotate(axis::up, rotateSpeed * time().deltaTime());
}

}  // namespace rs
