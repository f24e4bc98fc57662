/*
 * Runs the attack as a machine of four states, one handler per frame. Each frame first checks the
 * hull and the target, then measures the way to the target, so the handlers work from fresh
 * distances and angles. Attack, idle and turn adjust the height, feel for obstacles and only then
 * act; an obstacle moves them to avoiding, which leads back through idle. The missile rail is told
 * to fire in one place, at the end of a clear attack frame.
 */
#include "enemies/patrol/HelicopterBehaviourF.h"

#include "enemies/patrol/AvoidanceRay.h"
#include "enemies/patrol/HelicopterBehaviour.h"
#include "enemies/patrol/PatrolTarget.h"
#include "enemies/patrol/PatrolWreck.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "weapons/launchers/ShootGuideMissile.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs {

void HelicopterBehaviourF::start() {
  myTransform = &entity();
  sgm = getComponent<ShootGuideMissile>();
  hull_ = getComponent<HeliEfffects>();
  if (!Target) Target = findPatrolTarget(world());
  // Content cannot place a component switched off: the attack waits while a patrol flies,
  // and the patrol's hand-over switches it on.
  if (const auto* patrol = getComponent<HelicopterBehaviour>(); patrol && patrol->enabled()) {
    setEnabled(false);
  }
}

void HelicopterBehaviourF::onDisable() {
  // Put away, it holds its fire.
  setShootable(false);
}

void HelicopterBehaviourF::update() {
  if (patrol_wreck::downed(hull_.get())) {
    setShootable(false);
    patrol_wreck::drop(*this);
    setEnabled(false);
    return;
  }
  if (!Target) Target = findPatrolTarget(world());
  if (!Target) return;
  measure();
  switch (heliState) {
    case HeliState::Attack: attack(); break;
    case HeliState::Idle: idle(); break;
    case HeliState::Turn: turn(); break;
    case HeliState::Avoid: avoid(); break;
  }
}

void HelicopterBehaviourF::measure() {
  const Vec3 own = transform().position();
  const Vec3 target = Target->transform().position();
  deltaPos = target - own;
  deltaPos1 = Vec3(deltaPos.x, 0.0f, deltaPos.z);
  distY = glm::length(deltaPos1);
  // The rs:: is needed because the member of the same name hides the function. The nose keeps its
  // pitch while the way to the target is flattened, so a nose pointing down adds to the angle even
  // with the target straight ahead.
  angle = rs::angle(transform().forward(), deltaPos1);
}

void HelicopterBehaviourF::attack() {
  separateAltitude();
  // An obstacle has already changed heliState inside the test, so the handler must leave without
  // setting it. A projectile keeps the state and costs just this frame's move and shot.
  if (obstacleTest() != Feel::Clear) {
    setShootable(false);
    return;
  }
  if (distY < kCloseDistance || angle > kBreakAngle) {
    setShootable(false);
    heliState = HeliState::Idle;
    // idle() counts from this mark: breaking off at 100 s with an idleTime of 10 starts the turn
    // once the clock is past 110.
    initIdleTime = now();
    return;
  }
  Transform& t = transform();
  const Vec3 way = glm::normalize(deltaPos1);  // distY >= 15 here
  t.setRotation(lerp(t.rotation(), lookRotation(way), time().deltaTime() * angularSpeed));
  forward(time().deltaTime() * moveSpeed);
  setShootable(true);
}

void HelicopterBehaviourF::idle() {
  separateAltitude();
  setShootable(false);
  if (obstacleTest() != Feel::Clear) return;
  if (now() - initIdleTime > idleTime) {
    heliState = HeliState::Turn;
  } else {
    forward(time().deltaTime() * moveSpeed);
  }
}

void HelicopterBehaviourF::turn() {
  separateAltitude();
  setShootable(false);
  if (obstacleTest() != Feel::Clear) return;
  // The angle has no sign and the turn goes one way. A still target 30 degrees off on the far side
  // takes 360 - 30 - 20 = 310 degrees, or 6.2 s at 50 per second. Attacking again below 20 but
  // breaking off above 60 keeps the two states from flickering.
  if (angle > kOnNoseAngle) {
    transform().rotate(Vec3(0.0f, kTurnRate * time().deltaTime(), 0.0f), Space::Self);
  } else {
    heliState = HeliState::Attack;
  }
}

void HelicopterBehaviourF::avoid() {
  setShootable(false);
  Transform& t = transform();
  const float dt = time().deltaTime();
  hit = feel(t.forward(), kForwardRay);
  if (hit.transform) {
    if (avoidance::isProjectile(hit)) return;
    initTurnTime = now();
    hit1 = feel(t.right(), kSideRay);
    const float yaw = hit1.transform ? kAvoidTurnRate : -kAvoidTurnRate;
    t.rotate(Vec3(0.0f, yaw * dt, 0.0f), Space::Self);
    return;
  }
  hit = feel(-axis::up, kDownRay);
  if (hit.transform) {
    if (avoidance::isProjectile(hit)) return;
    // The mark is set ahead of the clock. Ground last felt at 50 s gives 53, so with a turnTime of
    // 4 avoiding ends after 57 s; a wall last felt at 50 s would end it after 54.
    initTurnTime = now() + kGroundHold;
    t.setPosition(t.position() + Vec3(0.0f, kClimbRate * dt, 0.0f));
    return;
  }
  if (now() - initTurnTime > turnTime) {
    // The idle mark is not renewed: a long avoid may pass straight on to turning.
    heliState = HeliState::Idle;
  } else {
    forward(dt * moveSpeed);
  }
}

// The step is taken along the helicopter's own up axis, so a tilted one also shifts sideways. At
// 12 units above the player it climbs at UDSpeed until the gap is 20; at exactly equal heights
// neither branch applies.
void HelicopterBehaviourF::separateAltitude() {
  const float h = transform().position().y - Target->transform().position().y;
  const float step = UDSpeed * time().deltaTime();
  if (h > 0.0f && h < kBand) {
    transform().translate(Vec3(0.0f, step, 0.0f), Space::Self);
  } else if (-h > 0.0f && -h < kBand) {
    transform().translate(Vec3(0.0f, -step, 0.0f), Space::Self);
  }
}

// The order matters: anything met ahead, even a projectile, means the ray down is not cast this
// frame. The member hit is overwritten each time.
HelicopterBehaviourF::Feel HelicopterBehaviourF::obstacleTest() {
  hit = feel(transform().forward(), kForwardRay);
  if (!hit.transform) hit = feel(-axis::up, kDownRay);
  if (!hit.transform) return Feel::Clear;
  if (avoidance::isProjectile(hit)) return Feel::Projectile;
  heliState = HeliState::Avoid;
  return Feel::Obstacle;
}

HitRecord HelicopterBehaviourF::feel(const Vec3& direction, float length) const {
  PhysicsWorld* physics = services().physics;
  // Without a physics world the record is empty, which the callers read as a clear way.
  if (!physics) return {};
  return avoidance::cast(*physics, entity(), transform().position(), direction, length);
}

void HelicopterBehaviourF::setShootable(bool on) {
  if (ShootGuideMissile* rail = sgm.get()) rail->shootable = on;
}

void HelicopterBehaviourF::forward(float distance) {
  Transform& t = transform();
  t.setPosition(t.position() + normalizedOrZero(t.forward()) * distance);
}

float HelicopterBehaviourF::now() const { return static_cast<float>(time().time()); }

}  // namespace rs
