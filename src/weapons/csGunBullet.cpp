/*
 * Ages and moves the bullet each frame, and ends it on expiry or on hitting a listed tag. Both
 * endings share push(), which acts only for explosive bullets, and spawnHitEffect().
 */
#include "weapons/csGunBullet.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"

namespace rs {

namespace {
constexpr float kHitEffectSeconds = 0.5f;
}  // namespace

void csGunBullet::update() {
  const float dt = time().deltaTime();
  _Time += dt;
  if (_Time > LifeTime) {
    push();
    spawnHitEffect();
    // The move below still uses the transform, so this relies on destroy() leaving the entity
    // usable for the rest of the call.
    world().destroy(entity());
  }
  transform().translate(Vec3(0.0f, 0.0f, Speed * dt), Space::Self);
}

void csGunBullet::onCollisionEnter(const Collision& collision) {
  push();
  if (!collision.entity) return;
  const std::string& tag = collision.entity->tag();
  // Hitting an unlisted tag leaves the bullet alive, though an explosive one has already pushed.
  if (std::find(TargetTag.begin(), TargetTag.end(), tag) == TargetTag.end()) return;
  world().destroy(entity());
  spawnHitEffect();
}

void csGunBullet::push() {
  if (_BulletKind == BulletKind::Explosive) {
    ApplyForce(TargetTag, RigidBodyHitForce, RigidBodyHitRadious, transform().position());
  }
}

void csGunBullet::spawnHitEffect() {
  if (!HitEffect) return;
  Entity& effect =
      world().instantiate(*HitEffect, transform().position(), transform().rotation());
  effect.setActive(true);  // template prototypes wait hidden
  world().destroy(effect, kHitEffectSeconds);
}

}  // namespace rs
