/*
 * Fills the class registry with the platform's and the game's component classes, and lets the
 * content library look up sound clips by name in the audio system. The session fills the registry
 * before it builds its world from it, and adds the clips once both the audio system and the
 * library exist.
 */
#include "app/Game.h"

#include "aircraft/RegisterAircraft.h"
#include "app/demo/DemoScenes.h"
#include "economy/RegisterEconomy.h"
#include "enemies/RegisterEnemies.h"
#include "frontend/RegisterFrontend.h"
#include "mission/RegisterMission.h"
#include "platform/ads/RegisterAds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Registry.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/nav/RegisterNav.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/RegisterScene.h"
#include "platform/ui/RegisterUi.h"
#include "player/RegisterPlayer.h"
#include "scenery/Scenery.h"
#include "sound/RegisterSound.h"
#include "weapons/RegisterWeapons.h"

namespace rs {

void registerGame(Registry& registry) {
  // Platform first: game classes name platform types in their fields.
  registerPhysics(registry);
  registerRender(registry);
  registerAudio(registry);
  registerUi(registry);
  registerNav(registry);
  registerAds(registry);
  registerScene(registry);
  registerAircraft(registry);
  registerSound(registry);
  registerEconomy(registry);
  registerFrontend(registry);
  registerScenery(registry);
  registerPlayer(registry);
  registerWeapons(registry);
  registerEnemies(registry);
  registerMission(registry);
  registerDemo(registry);
}

void addSoundClips(ContentLibrary& library, const AudioSystem& audio) {
  // The lookup holds a reference to the audio system, not a copy, so that system must stay alive
  // as long as the library may ask for clips.
  library.addAssetProvider<AudioClip>(
      "sound clip", [&audio](std::string_view name) { return audio.findClip(name); });
}

}  // namespace rs
