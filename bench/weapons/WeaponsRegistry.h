#pragma once
// The registry the weapons benchmarks build their scenes with: the platform's components, the
// player's and the weapons'. `extra` adds a benchmark's own stand-ins (a moving target, say).

#include "platform/audio/RegisterAudio.h"
#include "platform/core/Registry.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "player/RegisterPlayer.h"
#include "weapons/RegisterWeapons.h"

namespace rs::bench {

// One registry per program, filled on first use.
template <typename Extra>
Registry& weaponsRegistry(Extra extra) {
  static Registry registry;
  static const bool filled = [&] {
    registerPhysics(registry);
    registerRender(registry);
    registerAudio(registry);
    registerUi(registry);
    registerPlayer(registry);
    registerWeapons(registry);
    extra(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

inline Registry& weaponsRegistry() {
  return weaponsRegistry([](Registry&) {});
}

}  // namespace rs::bench
