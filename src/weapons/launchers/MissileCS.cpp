#include "weapons/launchers/MissileCS.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace rs {

std::string MissileCS::contentProblem() const {
  if (!missileObj) return "missileObj (the missile template) is not set";
  if (bulletpos.size() < 2 || !bulletpos[0] || !bulletpos[1]) {
    return "bulletpos needs two launch points";
  }
  return {};
}

void MissileCS::start() {
  isFireing = false;
  if (const std::string problem = contentProblem(); !problem.empty()) {
    log("MissileCS on " + entity().name() + ": " + problem);
  }
  // A pair leaves every shot: start with copies for two pairs.
  if (const Entity* source = missileObj.get())
    pool_.fill(*this, *source, 2 * MissilePool::kFirstCopies);
}

void MissileCS::onDestroy() { pool_.release(); }

void MissileCS::SetTriggerState(bool fire) {
  if (fire == isFireing) return;
  isFireing = fire;
  if (fire) FireBullet();
}

void MissileCS::fixedUpdate() {
  if (isFireing) FireBullet();
}

void MissileCS::FireBullet() {
  // A rack with nothing to launch idles: it neither spends rounds nor sounds (told on start).
  if (!missileObj) return;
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
  const Quat rotation = transform().rotation();
  for (std::size_t i = 0; i < bulletpos.size() && i < 2; ++i) {
    const Entity* point = bulletpos[i].get();
    if (!point) continue;
    pool_.launch(*this, *missileObj, point->transform().position(), rotation);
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
