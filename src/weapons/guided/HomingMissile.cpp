/*
 * Steering and movement are split: update() only turns the missile toward its aim point, while
 * fixedUpdate() only moves it along its nose. A missile that is unguided or has lost its target
 * therefore keeps flying without turning. A trigger entry with a matching tag leads to burst(),
 * which spawns the effect and schedules removal; subclasses decide through the burst guard whether
 * another burst may follow.
 */
#include "weapons/guided/HomingMissile.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kTurnRate = 10.0f;   // share of the turn toward the aim point per second
constexpr int kShakeSpan = 10;       // each shake axis in [-10, 10)
constexpr float kMinAimDistance = 1e-4f;
}  // namespace

void HomingMissile::start() {
  world().destroy(entity(), LiveTime);
  // Seeds the prediction, so the first lead is measured from the target's real position and not
  // from the world's origin.
  if (const Entity* target = Target.get()) OldTargetPosition = target->transform().position();
}

void HomingMissile::update() {
  const Entity* target = Target.get();
  if (!target || !Guided) return;
  const float dt = time().smoothDeltaTime();
  const Vec3 own = transform().position();
  const Vec3 aim = target->transform().position();

  if (Predict) {
    // Lead the target by what it moved since the last frame, once for every frame the
    // missile still needs to get there.
    AdditionalPosition = aim - OldTargetPosition;
    OldTargetPosition = aim;
    // With speed 50 and a 0.02 s frame the missile covers 1 unit a frame. A target 100 units away
    // is thus 100 frames off, and if it moves 0.1 unit a frame, the aim point lies 10 units ahead
    // of it. At zero speed there is no lead.
    const float perFrame = speed() * dt;
    DistanceValue = perFrame > 0.0f ? glm::length(aim - own) / perFrame : 0.0f;
    NewTargetPosition = aim + AdditionalPosition * DistanceValue;
  } else {
    NewTargetPosition = aim;
    _Angle = AngleValue(aim, transform(), DirectionValue);
    Angle = _Angle;
    // The look angle is tested only without prediction; a predicting missile keeps its target at
    // any angle.
    if (Angle > TargetMaxLookAngle) {
      // Out of the seeker's view: it flies on straight and never looks again.
      Target = nullptr;
      return;
    }
  }

  const Vec3 toAim = NewTargetPosition - own;
  // Too short an offset gives no usable direction to look along, so the rotation is kept.
  if (glm::length(toAim) < kMinAimDistance) return;
  MissileRotation = lookRotation(toAim);
  transform().setRotation(slerp(transform().rotation(), MissileRotation, dt * kTurnRate));
}

void HomingMissile::fixedUpdate() {
  if (MissileShakeType == MissileShakeState::Shake) {
    Random& rng = random();
    ShakeValue = Vec3(static_cast<float>(rng.range(-kShakeSpan, kShakeSpan)),
                      static_cast<float>(rng.range(-kShakeSpan, kShakeSpan)),
                      static_cast<float>(rng.range(-kShakeSpan, kShakeSpan)));
  } else {
    ShakeValue = Vec3(0.0f);
  }

  const float step = time().fixedDeltaTime();
  if (!RigidBodyMove) {
    transform().translate(Vec3(0.0f, 0.0f, speed() * static_cast<float>(sped) * step),
                          Space::Self);
    return;
  }
  Rigidbody* body = MissileRB.get();
  if (!body) return;
  Vec3 heading = transform().forward() + ShakeValue * MissileShakeScale;
  // Flattened after the shake is added, so the wobble cannot push the missile out of the plane
  // either.
  if (DimissionType == MissileDimension::_2D) heading.z = 0.0f;
  Velocity = heading * speed();
  // Closes only the step's share of the gap to the wanted velocity: with a 0.02 s step, 2 percent
  // each time, so the body gains speed and changes course gradually.
  body->setVelocity(lerp(body->velocity(), Velocity, step));
}

void HomingMissile::onTriggerEnter(Collider& other) {
  for (const std::string& tag : TargetTag) {
    if (other.compareTag(tag) && !burstGuarded()) {
      burst(ExplosionEffect, _BulletKind == BulletKind::Explosive);
      return;
    }
    if (other.compareTag("W") && !burstGuarded()) {
      burst(Watereffect, false);
      return;
    }
  }
}

void HomingMissile::burst(const Ref<Entity>& effect, bool explosive) {
  // Set before anything else, so a subclass that keeps a guard refuses later entries while the
  // missile waits out its removal delay with the changed collider radius.
  setBurstGuard();
  if (CapsuleCollider* c = coll.get()) c->radius = collredious;
  sped = 0;
  if (explosive) {
    ApplyForce(TargetTag, RigidBodyHitForce, RigidBodyHitRadious, transform().position());
  }
  if (const Entity* source = effect.get()) {
    Entity& copy =
        world().instantiate(*source, transform().position(), transform().rotation());
    copy.setActive(true);  // templates wait hidden
    Explosion = &copy;
    world().destroy(copy, kEffectSeconds);
  }
  world().destroy(entity(), kBurstSeconds);
}

}  // namespace rs
