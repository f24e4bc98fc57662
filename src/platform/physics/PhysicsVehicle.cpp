// Four-wheeled vehicles: a Bullet ray-cast vehicle on the body, one wheel per WheelCollider.

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/RayFilter.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace rs::physics_detail {

namespace {

// Bullet's own wheel ray stops at the first thing met, a trigger included, and ignores static
// colliders that are not rigid bodies: this one skips triggers and the car itself.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const BodyRecord& body) : world_(world), body_(body) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    RayFilter ray(from, to, kAllLayers);
    ray.skipTriggersAndBody(&body_);
    physics_detail::castRay(world_, from, to, ray);
    if (!ray.hasHit() || !ray.m_collisionObject) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

 private:
  btDynamicsWorld& world_;
  const BodyRecord& body_;
};

}  // namespace

void Impl::removeVehicle(BodyRecord& body) {
  if (!body.vehicle) return;
  world.removeAction(body.vehicle.get());
  body.vehicle.reset();
  body.raycaster.reset();
  for (WheelRecord* w : body.wheels) {
    w->index = -1;
    w->simulated = false;
  }
}

void Impl::rebuildVehicle(BodyRecord& body) {
  body.wheelsDirty = false;
  removeVehicle(body);
  if (body.wheels.empty()) {
    rebuildBody(body);  // back to an ordinary body that may sleep
    return;
  }
  body.raycaster = std::make_unique<WheelRaycaster>(world, body);
  btRaycastVehicle::btVehicleTuning tuning;
  body.vehicle = std::make_unique<btRaycastVehicle>(tuning, body.body.get(), body.raycaster.get());
  body.vehicle->setCoordinateSystem(0, 1, 2);
  const Entity& car = body.component->entity();
  const btTransform carInverse = entityPose(car).inverse();
  const float mass = std::max(body.component->mass, 1e-4f);
  for (WheelRecord* w : body.wheels) {
    const WheelCollider& wc = *w->component;
    const Entity& e = wc.entity();
    const btVector3 hub = carInverse * toBt(e.transform().transformPoint(wc.center));
    btRaycastVehicle::btVehicleTuning t;
    t.m_suspensionStiffness = wc.suspensionStiffness;
    t.m_suspensionCompression = wc.suspensionDamping;
    t.m_suspensionDamping = wc.suspensionDamping;
    t.m_frictionSlip = wc.frictionSlip;
    t.m_maxSuspensionTravelCm = std::max(wc.suspensionDistance, 0.01f) * 100.0f;
    // Enough to carry the whole car on one wheel, whatever its mass.
    t.m_maxSuspensionForce = mass * 9.81f * 20.0f;
    btWheelInfo& info = body.vehicle->addWheel(hub, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               std::max(wc.suspensionDistance, 0.01f),
                                               std::max(wc.radius, 0.01f), t, false);
    info.m_rollInfluence = 0.1f;
    w->index = body.vehicle->getNumWheels() - 1;
    w->simulated = true;
  }
  rebuildBody(body);  // adds the vehicle as an action, keeps the chassis awake
}

void Impl::readWheels() {
  for (auto& b : bodies) {
    BodyRecord& body = *b;
    if (!body.vehicle) continue;
    const Quat carRotation = toQuat(body.body->getWorldTransform().getRotation());
    for (WheelRecord* w : body.wheels) {
      if (w->index < 0) continue;
      const btWheelInfo& info = body.vehicle->getWheelInfo(w->index);
      // Read contact before anything refreshes the wheel transforms (that clears it).
      w->grounded = info.m_raycastInfo.m_isInContact;
      w->position =
          toVec3(info.m_raycastInfo.m_hardPointWS +
                 info.m_raycastInfo.m_wheelDirectionWS * info.m_raycastInfo.m_suspensionLength);
      w->rotation = glm::normalize(carRotation * angleAxis(w->component->steerAngle, axis::up) *
                                   angleAxis(info.m_rotation * kRadToDeg, axis::right));
    }
  }
}

}  // namespace rs::physics_detail

namespace rs::physics_detail {

void Impl::driveWheels() {
  for (auto& b : bodies) {
    BodyRecord& body = *b;
    if (!body.vehicle) continue;
    for (WheelRecord* w : body.wheels) {
      if (w->index < 0) continue;
      const WheelCollider& wc = *w->component;
      const float radius = std::max(wc.radius, 0.01f);
      body.vehicle->setSteeringValue(wc.steerAngle * kDegToRad, w->index);
      body.vehicle->applyEngineForce(wc.motorTorque / radius, w->index);
      // Bullet's brake is the most rolling-friction impulse a wheel may take in one step.
      body.vehicle->setBrake(std::max(wc.brakeTorque, 0.0f) / radius * step, w->index);
    }
  }
}

}  // namespace rs::physics_detail
