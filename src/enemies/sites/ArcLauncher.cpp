/*
 * Launches copies of a missile template on a game-time clock while the player is in range. The
 * start step checks the template once and sets ready_, without which neither update nor Launch
 * does anything.
 */
#include "enemies/sites/ArcLauncher.h"

#include "enemies/sites/projectilemissile.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/TargetScan.h"

namespace rs {

void ArcLauncher::start() {
  const Entity* source = shot.get();
  const projectilemissile* arc = source ? source->getComponent<projectilemissile>() : nullptr;
  // Every copy of a missile that cannot fly would say so again: the battery says it once.
  if (!arc) {
    log(entity().name() + ": no missile template with an arc (projectilemissile), it holds fire");
  } else if (!(arc->gravity < 0.0f)) {
    // Written as a negated test so that a NaN gravity is refused too.
    log(entity().name() + ": its missiles' gravity must pull down (below 0), it holds fire");
  } else {
    ready_ = true;
  }
  // The first launch waits half an interval, 3 seconds at the default 6.
  nextLaunch_ = time().time() + static_cast<double>(interval) * 0.5;
}

void ArcLauncher::update() {
  if (!ready_) return;
  if (!Plyer) Plyer = findPlayer(world(), PlayerSource::Tag);
  const Entity* player = Plyer.get();
  if (!player) return;
  if (glm::length(player->transform().position() - transform().position()) >= range) return;
  const double now = time().time();
  if (now < nextLaunch_) return;
  // Counted from now, not from the missed due time, so launches do not pile up while the player is
  // away.
  nextLaunch_ = now + interval;
  Launch();
}

bool ArcLauncher::Launch() {
  // Range and clock are not tested here, so a direct call fires at once and leaves nextLaunch_
  // alone.
  if (!ready_ || !shot) return false;
  const Transform& from = muzzle ? muzzle->transform() : transform();
  Entity& missile = world().instantiate(*shot, from.position(), from.rotation());
  missile.setActive(true);
  world().destroy(missile, shotLifetime);
  return true;
}

}  // namespace rs
