#pragma once
// A gunship's attack, once its patrol has handed over: it closes on the player nose first and
// lets its missile rail fire; when the player slips past (too close, or far off the nose) it
// breaks off and flies straight for a while, then turns back and attacks again. It keeps out
// of the 20-unit band above and below the player's height, and whatever its feelers meet
// ahead or below sends it into avoiding: turning away on the spot, climbing off the ground.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "player/Raycst_position.h"

namespace rs {

class HeliEfffects;
class ShootGuideMissile;

class HelicopterBehaviourF : public Component {
 public:
  enum class HeliState : std::int32_t { Attack = 0, Idle = 1, Turn = 2, Avoid = 3 };

  static constexpr float kForwardRay = 50.0f;
  static constexpr float kDownRay = 25.0f;
  static constexpr float kSideRay = 40.0f;
  static constexpr float kBand = 20.0f;           // kept clear above and below the player
  static constexpr float kCloseDistance = 15.0f;  // horizontal: the player has slipped past
  static constexpr float kBreakAngle = 60.0f;     // off the nose: break off
  static constexpr float kOnNoseAngle = 20.0f;    // back on the nose: attack again
  static constexpr float kTurnRate = 50.0f;       // degrees per second, turning back
  static constexpr float kAvoidTurnRate = 10.0f;  // degrees per second, turning from a wall
  static constexpr float kClimbRate = 5.0f;       // units per second, off the ground
  static constexpr float kGroundHold = 3.0f;      // extra seconds of avoiding after ground

  Ref<Entity> Target;  // the player; the entity named "Player" (else tagged "P") when unset
  float moveSpeed = 10.0f;
  float angularSpeed = 0.3f;
  Vec3 deltaPos{0.0f};   // target - own position
  Vec3 deltaPos1{0.0f};  // its horizontal part
  float distY = 0.0f;    // horizontal distance to the target
  float angle = 0.0f;    // degrees between the nose and the horizontal way to the target
  float turnTime = 4.0f;
  float initTurnTime = 0.0f;
  float idleTime = 10.0f;
  float initIdleTime = 0.0f;
  float UDSpeed = 3.0f;
  Ref<Entity> myTransform;  // its own entity, taken on start
  Ref<ShootGuideMissile> sgm;
  HeliState heliState = HeliState::Attack;
  HitRecord hit;   // the last feeler hit ahead or below
  HitRecord hit1;  // the last look to the right while avoiding

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  enum class Feel : std::uint8_t { Clear, Obstacle, Projectile };

  void measure();
  void attack();
  void idle();
  void turn();
  void avoid();
  // Moves out of the band around the player's height; holds height outside it.
  void separateAltitude();
  // Forward, then (when clear) down; an obstacle sends it into avoiding.
  Feel obstacleTest();
  HitRecord feel(const Vec3& direction, float length) const;
  void setShootable(bool on);
  void forward(float distance);
  float now() const;

  Ref<HeliEfffects> hull_;
};

}  // namespace rs
