#pragma once
// The bomber's bomb bay. It lays an aim marker on the ground where its aiming part points,
// drops one bomb per press of the bomb button (at most one a second), counts its load and
// charges a fixed ammunition cost for every press that counts. The bombs are pooled copies
// of `Messaile`; their own projectile component explodes them and returns them to the pool.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "player/Raycst_position.h"
#include "weapons/Magazines.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class booming : public BombBay {
 public:
  static constexpr float kAimLength = 300.0f;
  static constexpr float kReleaseInterval = 1.0f;  // game seconds between two releases

  Ref<Label> M_countText;  // shows M_count
  std::int32_t M_count = 0;  // bombs shown as left
  Ref<Rigidbody> Boom;     // the last bomb released
  Ref<Entity> Messaile;    // the bomb template (a rigid body at its root)
  Ref<Entity> berrel;      // release point
  float Bspeed = 10.0f;    // release speed factor, times the frame time
  std::int32_t Megsize = 10;  // bomb load
  // Mcount (bombs released since the last full reload) and instance come from BombBay.
  std::int32_t bcount = 2;  // pool size
  ProjectilePool Roketlist;
  bool Istrue = true;      // ready to release
  Ref<Entity> Aim;         // ground marker
  Ref<Entity> AA;          // aiming part, levelled when the load is used up
  std::int32_t Ammo_cast = 20;  // ammunition cost per bomb
  HitRecord hit;           // the latest aim ray

  void start() override;
  void update() override;
  void onDestroy() override;

  // The bomb button.
  void shoot();
  void Data_reload() override;
  void Refilling(std::int32_t amount) override;

  // False when the content left the bay without a bomb or a release point: it then does
  // nothing at all.
  bool armed() const { return armed_; }

 private:
  void release();
  Sequence Cooldown();
  void showCount();
  void claimBomberMission();

  bool armed_ = false;
  bool missionTold_ = false;
};

}  // namespace rs
