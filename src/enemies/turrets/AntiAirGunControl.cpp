#include "enemies/turrets/AntiAirGunControl.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kBodyTurnRate = 8.0f;

// The entity named "Player"; our helicopters go by their type's name, so failing that the
// helicopter tagged "P".
Entity* findPlayerHelicopter(World& world) {
  if (Entity* named = world.find("Player")) return named;
  return findPlayer(world, PlayerSource::Tag);
}
}  // namespace

void AntiAirGunControl::start() {
  if (!player) player = findPlayerHelicopter(world());
  myTransform = &entity();
}

void AntiAirGunControl::update() {
  // The helicopter may be spawned after the mount starts, or replaced: look again.
  if (!player) player = findPlayerHelicopter(world());
  const Entity* target = player.get();
  const Entity* self = myTransform.get();
  if (!target || !self) return;
  const Vec3 own = self->transform().position();
  const Vec3 aim = target->transform().position();
  if (glm::length(aim - own) > shootableDistance) return;
  deltaPos = aim - own;
  deltaPos1 = Vec3(deltaPos.x, 0.0f, deltaPos.z);
  newRot = lookRotation(deltaPos1, self->transform().up());
  // Straight overhead there is no heading to turn to: the body keeps its own.
  if (Entity* mount = gunBody.get(); mount && deltaPos1 != Vec3(0.0f)) {
    mount->transform().setRotation(
        slerp(mount->transform().rotation(), newRot, kBodyTurnRate * time().deltaTime()));
  }
  if (Entity* barrels = gunTurret.get()) barrels->transform().lookAt(aim);
}

}  // namespace rs
