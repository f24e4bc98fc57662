/*
 * Registers the Sound component by name, with its sources, clip list and ready flag as fields and
 * its three play-by-number methods as operations. The static Instance is not registered; Sound
 * sets it itself when it runs.
 */
#include "sound/RegisterSound.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "sound/Sound.h"

namespace rs {

void registerSound(Registry& registry) {
  registry.add<Sound>("Sound")
      .field("Asound", &Sound::Asound)
      .field("music", &Sound::music)
      .field("pbhit", &Sound::pbhit)
      .field("prhit", &Sound::prhit)
      .field("enemyhits", &Sound::enemyhits)
      .field("radio", &Sound::radio)
      .field("clip", &Sound::clip)
      .field("rr", &Sound::rr)
      .operation("Play", &Sound::Play)
      .operation("Eeffct", &Sound::Eeffct)
      .operation("Radio", &Sound::Radio);
}

}  // namespace rs
