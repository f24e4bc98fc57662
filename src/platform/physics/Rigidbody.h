#pragma once
// A simulated body. Dynamic bodies are moved by the physics world and written back to their
// transform after each step; kinematic ones follow their transform and push dynamic bodies.
// Settings in the public fields take effect at the next physics step. The body turns about its
// entity's origin; its inertia comes from the bounding box of its solid colliders.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class PhysicsWorld;
namespace physics_detail {
struct Impl;
struct BodyRecord;
}  // namespace physics_detail

enum class ForceMode : std::uint8_t {
  Force,           // mass * distance / s^2, over the next step
  Acceleration,    // distance / s^2, over the next step, whatever the mass
  Impulse,         // mass * distance / s, at once
  VelocityChange,  // distance / s, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;
  // Swept each step from where it was to where it went, so a fast dynamic body (a bullet)
  // cannot pass a thin wall or trigger between two steps.
  bool continuous = false;

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(const Vec3& w);

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Force given in the body's own axes.
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `centre` that falls off linearly to nothing at `radius` (no falloff when
  // radius <= 0). upwardsModifier lowers the apparent centre, so the push also lifts.
  void addExplosionForce(float strength, const Vec3& centre, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Impulse);

  // A sleeping body stops and stays still until woken (by a force, a velocity or a touch).
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  void applyForce(const Vec3& force, ForceMode mode);
  void applyTorque(const Vec3& torque, ForceMode mode);

  PhysicsWorld* physics_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;
  // Kept while the body is outside the physics world, handed over when it joins.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool sleeping_ = false;
};

}  // namespace rs
