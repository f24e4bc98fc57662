/*
 * Keeps the current player registry in a static reference and runs the timed protections as
 * sequences. Both sequences call Shader_Aply(1), wait, then call Shader_Aply(0), so collider and
 * look change together. start() must have stored the normal shader in Old before the first switch.
 */
#include "player/GamePlayer_Selection.h"

#include "economy/KeyTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "player/MissionSettings.h"

namespace rs {

Ref<GamePlayer_Selection> GamePlayer_Selection::instance;

Entity* GamePlayer_Selection::player() {
  const GamePlayer_Selection* registry = instance.get();
  return registry ? registry->gameplayer.get() : nullptr;
}

void GamePlayer_Selection::start() {
  gameplayer = &entity();
  if (M1) Old = M1->shader;
  instance = this;
}

void GamePlayer_Selection::update() {
  // Another registry takes over here once the current one is gone.
  if (!instance) instance = this;
}

void GamePlayer_Selection::Shader_Aply(int change) {
  if (change != 0) {
    if (h_collider) h_collider->setEnabled(false);
    if (M1 && M2) M1->shader = M2->shader;
  } else {
    if (h_collider) h_collider->setEnabled(true);
    if (M1) M1->shader = Old;
  }
}

void GamePlayer_Selection::Repair(float amount) {
  if (Heli_health) Heli_health->Repair(amount);
}

void GamePlayer_Selection::Shield_Call() { startSequence(Heli_Shield()); }

void GamePlayer_Selection::wait_call() { startSequence(waittime()); }

Sequence GamePlayer_Selection::Heli_Shield() {
  Shader_Aply(1);
  MissionSettings* settings = MissionSettings::instance.get();
  const float seconds = settings ? settings->Shield_time : MissionSettings::kShieldSeconds;
  // ShieldOn stays false while the shield runs and turns true when it ends.
  if (settings) settings->ShieldOn = false;
  co_await WaitSeconds(seconds);
  // The settings are looked up again because they may have gone or been replaced during the wait.
  if (MissionSettings* now = MissionSettings::instance.get()) now->ShieldOn = true;
  Shader_Aply(0);
}

Sequence GamePlayer_Selection::waittime() {
  const Preferences* prefs = services().prefs;
  // A stored 0 means sound on, and missing preferences count as on.
  const bool soundOn = !prefs || prefs->getInt(keys::sound, 0) == 0;
  if (AudioSystem* audio = services().audio; audio && soundOn) audio->setPaused(false);
  Shader_Aply(1);
  co_await WaitSeconds(kRevivalProtectionSeconds);
  Shader_Aply(0);
}

}  // namespace rs
