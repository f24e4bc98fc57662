#pragma once
// The player's ripple rack: while its trigger is held it fires a pair of missiles, one from
// each of the first two launch points, every `shotInterval` seconds, on the physics step. Each
// pair spends one round of `bulletCount` unless `unlimitedAmmo`; an empty rack clicks
// (`emptySound`) and `Reload` fills it again. The missiles fly themselves; they are the
// rack's own pooled copies, back in the pool when they burst.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "weapons/MissilePool.h"

namespace rs {

class MissileCS : public Component {
 public:
  Ref<Entity> missileObj;  // the missile template
  AssetRef<AudioClip> shotSound;
  AssetRef<AudioClip> emptySound;
  AssetRef<AudioClip> reloadSound;
  bool isFireing = false;
  float shotInterval = 0.175f;  // seconds between pairs
  float lastShotTime = 0.0f;
  bool unlimitedAmmo = false;
  int bulletCapacity = 40;
  int bulletCount = 40;
  std::vector<Ref<Entity>> bulletpos;  // launch points; the first two are used

  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // The trigger button's press (true) and release (false).
  void SetTriggerState(bool fire);
  void Reload();
  void FireBullet();

  std::string contentProblem() const;

  // The clip of the latest shot, click or reload, or null before the first.
  const AudioClip* lastSound() const { return lastSound_; }

 private:
  void play(const AssetRef<AudioClip>& clip);

  MissilePool pool_;
  const AudioClip* lastSound_ = nullptr;
  bool hasFired_ = false;
};

}  // namespace rs
