#include "weapons/launchers/MissileCS.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace rs {

void MissileCS::start() {
  isFireing = false;
  if (!missileObj) log("MissileCS on " + entity().name() + ": no missile template (missileObj)");
  if (bulletpos.size() < 2) {
    log("MissileCS on " + entity().name() + ": needs two launch points (bulletpos)");
  }
}

void MissileCS::SetTriggerState(bool fire) {
  if (fire == isFireing) return;
  isFireing = fire;
  if (fire) FireBullet();
}

void MissileCS::fixedUpdate() {
  if (isFireing) FireBullet();
}

void MissileCS::FireBullet() {
  const double now = time().time();
  // The first pull of the trigger fires at once, even in the first moments of a mission.
  if (hasFired_ && now - static_cast<double>(lastShotTime) < static_cast<double>(shotInterval)) {
    return;
  }
  hasFired_ = true;
  lastShotTime = static_cast<float>(now);
  if (!unlimitedAmmo) {
    if (bulletCount <= 0) {
      play(emptySound);
      return;
    }
    --bulletCount;
  }
  if (const Entity* source = missileObj.get()) {
    const Quat rotation = transform().rotation();
    for (std::size_t i = 0; i < bulletpos.size() && i < 2; ++i) {
      const Entity* point = bulletpos[i].get();
      if (!point) continue;
      Entity& copy = world().instantiate(*source, point->transform().position(), rotation);
      copy.setActive(true);
    }
  }
  play(shotSound);
}

void MissileCS::Reload() {
  bulletCount = bulletCapacity;
  play(reloadSound);
}

void MissileCS::play(const AssetRef<AudioClip>& clip) {
  lastSound_ = clip.get();
  AudioSource* source = getComponent<AudioSource>();
  if (!source || !clip) return;
  source->loop = false;
  source->playOneShot(clip);
}

}  // namespace rs
