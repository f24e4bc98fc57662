/*
 * Ends a missile's flight: a collision and the countdown started on each enable both lead to
 * Burst, which shows the effect and puts the missile away.
 */
#include "enemies/sites/MissileBlast.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/EffectCopies.h"
#include "weapons/PooledMissile.h"

namespace rs {

void MissileBlast::onEnable() { startSequence(SelfDestruct(lifetime)); }

void MissileBlast::onCollisionEnter(const Collision& /*collision*/) { Burst(); }

void MissileBlast::Burst() {
  // Collision and countdown can both come for one flight; a missile already hidden or awaiting
  // destruction stops here, so it bursts once.
  if (!entity().activeInHierarchy() || entity().destroyPending()) return;  // already spent
  Entity* source = Explo ? Explo.get() : world().findWithTag("LL");
  if (source) {
    EffectCopies::of(*this).show(*source, transform().position(), source->transform().rotation(),
                                 burstSeconds);
  }
  if (destroyOnBurst) {
    retireMissile(entity());
  } else {
    entity().setActive(false);  // hiding ends the self-destruct countdown too
  }
}

Sequence MissileBlast::SelfDestruct(float seconds) {
  co_await WaitSeconds(seconds);
  Burst();
}

}  // namespace rs
