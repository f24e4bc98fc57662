/*
 * Requests a timed effect copy whenever its entity is enabled, at this position but with the
 * template's own rotation.
 */
#include "weapons/bombs/BurstOnShow.h"

#include "platform/core/Entity.h"
#include "weapons/EffectCopies.h"

namespace rs {

void BurstOnShow::onEnable() {
  Entity* source = effect.get();
  if (!source) return;
  EffectCopies::of(*this).show(*source, transform().position(), source->transform().rotation(),
                               seconds);
}

}  // namespace rs
