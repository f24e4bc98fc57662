/*
 * Flies a parked helicopter off once the tagged target comes near or hit is set. Each physics step
 * spools the engine up, and forward flight waits for full force; IsHavring and IsFlying are not
 * taken back after start(). At maxdistance or beyond it stops and turns to the target until wait()
 * restores its speed. Lift acts on the body HelicopterModel, while steering moves the component's
 * own transform.
 */
#include "enemies/helis/Heli_Control_AI.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

namespace {
constexpr LayerMask kDefaultLayerOnly = layerBit(kDefaultLayer);
constexpr float kFullPitchForce = 40.0f;  // the engine sounds at its recorded pitch here
constexpr float kMaxPitch = 1.2f;
constexpr float kStopSeconds = 4.0f;
}  // namespace

// Rotors and sound are set along with the force, so change it through this method: a value of 20
// gives pitch 0.5, and 48 or more gives 1.2.
void Heli_Control_AI::setEngineForce(float value) {
  if (RotorAI* main = MainRotorController.get()) main->setRotarSpeed(value * kMainRotorFactor);
  if (RotorAI* tail = SubRotorController.get()) tail->setRotarSpeed(value * kTailRotorFactor);
  if (AudioSource* sound = HelicopterSound.get()) {
    sound->pitch = std::clamp(value / kFullPitchForce, 0.0f, kMaxPitch);
  }
  _engineForce = value;
}

void Heli_Control_AI::start() {
  // Kept because fixedUpdate() zeroes speed out of range; wait() puts this value back, so a later
  // change to speed is lost there.
  B_speed = speed;
  heli = world().findWithTag(Tag);
  IsFlying = false;
  IsHavring = false;
  hit = false;
  DistanceCheck = false;
  IsOnGround = true;
  // Without its body it spools up and flies off at its parked height.
  if (!HelicopterModel) log(entity().name() + ": no HelicopterModel, it cannot lift off");
}

void Heli_Control_AI::fixedUpdate() {
  const float step = time().deltaTime();
  Transform& own = transform();

  if (PhysicsWorld* physics = services().physics) {
    // Its own hull is not the ground.
    if (auto ground = physics->raycastSolid(own.position(), -axis::up, kGroundRay,
                                            kDefaultLayerOnly, HelicopterModel.get())) {
      point = ground->distance;
    }
  }

  if (!heli) {
    heli = world().findWithTag(Tag);
  } else {
    dist = glm::length(heli->transform().position() - own.position());
  }

  if (IsOnGround && (dist <= distance || hit)) IsHavring = true;
  // The test includes the maximum, so the last addition carries the force past it, by one step at
  // most.
  if (IsHavring && EngineForce() <= static_cast<float>(maxengineforce)) {
    setEngineForce(EngineForce() + kSpoolPerStep);
  }
  if (!IsFlying) {
    if (EngineForce() < static_cast<float>(maxengineforce)) {
      LiftProcess();
      return;
    }
    IsFlying = true;
    DistanceCheck = true;
  }

  // Moving comes before the range check, so a speed restored by wait() carries it at least one
  // step before being zeroed again.
  if (DistanceCheck) own.translate(axis::forward * speed * step);

  if (dist >= maxdistance) {
    speed = 0.0f;
    if (const Entity* target = heli.get()) {
      Vec3 offset = target->transform().position() - own.position();
      offset.y = 0.0f;
      if (offset != Vec3(0.0f)) {
        own.setRotation(slerp(own.rotation(), lookRotation(offset, axis::up), step));
      }
    }
    // One per step out there: the first to finish lets it fly on.
    startSequence(wait());
  }

  if (AudioSource* sound = HelicopterSound.get()) {
    // Louder as the player comes near; never past full, even on top of him.
    sound->volume = dist > 0.0f ? std::min(0.8f / dist * 10.0f, 1.0f) : 1.0f;
  }

  LiftProcess();
}

void Heli_Control_AI::LiftProcess() {
  Rigidbody* model = HelicopterModel.get();
  if (!model || point >= kLiftCeiling) return;
  const float f = std::clamp(model->transform().position().y / EffectiveHeight, 0.0f, 1.0f);
  // Lift fades with height: at a quarter of EffectiveHeight it is three quarters of the engine
  // force, at the full height none. The factor mass gives heavy and light bodies the same
  // acceleration.
  const float lift = lerp(0.0f, EngineForce(), 1.0f - f);
  model->addRelativeForce(Vec3(0.0f, lift * model->mass, 0.0f));
}

Sequence Heli_Control_AI::wait() {
  co_await WaitSeconds(kStopSeconds);
  speed = B_speed;
}

// Leaving the ground only blocks the first trigger; once IsHavring is set the spool-up goes on.
void Heli_Control_AI::onCollisionExit(const Collision& collision) {
  const Entity* other = collision.entity;
  if (other && (other->compareTag("G") || other->compareTag(Tag1))) IsOnGround = false;
}

}  // namespace rs
