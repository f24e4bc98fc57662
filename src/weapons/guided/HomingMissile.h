#pragma once
// What the two homing missiles share: they turn toward their target each frame, fly at the
// missile speed each physics step and burst on a target tag or on water. `csGuidedMissile`
// bursts once; `ML` keeps no such guard, so every matching entry in its last half second
// bursts again.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/WeaponData.h"
#include "weapons/csFunctionGroup.h"
#include "weapons/csGunBullet.h"
#include "weapons/guided/GuidedTypes.h"

namespace rs {

class HomingMissile : public csFunctionGroup {
 public:
  float LiveTime = 10.0f;  // seconds until the missile is removed at the latest
  Ref<Entity> Target;
  Ref<Entity> ExplosionEffect;  // template copied where it bursts on a target
  Ref<Entity> Watereffect;      // template copied where it bursts on water
  BulletKind _BulletKind = BulletKind::Explosive;  // NOLINT(bugprone-reserved-identifier)
  bool Guided = false;
  Quat MissileRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool Predict = false;
  Vec3 OldTargetPosition{0.0f};
  Vec3 NewTargetPosition{0.0f};
  Ref<Rigidbody> MissileRB;
  bool RigidBodyMove = false;
  float Speed = 0.0f;  // kept for the editor; the flight uses the missile data's speed
  float SpeedMax = 0.0f;
  float SpeedIndex = 0.0f;
  MissileShakeState MissileShakeType = MissileShakeState::NoneShake;
  float MissileShakeScale = 0.0f;
  Vec3 ShakeValue{0.0f};
  std::vector<std::string> TargetTag;
  float RigidBodyHitForce = 100.0f;
  float RigidBodyHitRadious = 100.0f;
  float TargetMaxLookAngle = 20.0f;  // degrees off the nose before the target is lost
  float collredious = 0.0f;          // collider radius after the burst: the blast's reach
  AssetRef<Messile_Sobject> M_data;
  Vec3 DirectionValue{0.0f};
  Vec3 AdditionalPosition{0.0f};
  Vec3 Velocity{0.0f};
  float _Angle = 0.0f;  // NOLINT(bugprone-reserved-identifier)
  float Angle = 0.0f;
  float DistanceValue = 0.0f;
  Ref<Entity> Explosion;  // the burst's effect copy
  Ref<CapsuleCollider> coll;
  int sped = 1;  // 0 once burst: it stops where it hit
  MissileDimension DimissionType = MissileDimension::_3D;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  // The seconds an effect copy and the burst missile stay.
  static constexpr float kEffectSeconds = 3.0f;
  static constexpr float kBurstSeconds = 0.5f;

 protected:
  // Whether a burst already happened and must not repeat; the guard's own business.
  virtual bool burstGuarded() const = 0;
  virtual void setBurstGuard() = 0;

 private:
  float speed() const { return M_data ? M_data->M_U_Speed : 0.0f; }
  void burst(const Ref<Entity>& effect, bool explosive);
};

}  // namespace rs
