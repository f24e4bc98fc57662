/*
 * Both spawners turn the hangar's code into a type number in start() and use it to pick the
 * helicopter, the engine clip and the value of the helicopter preference. player_switch copies a
 * template and records the type in helicount; playerswitch hides its seven entities in awake() and
 * shows one in start(). A code outside 2 to 8 ends start() before any of this.
 */
#include "player/HelicopterSpawners.h"

#include "economy/KeyTable.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"
#include "player/HeliChoice.h"
#include "sound/Sound.h"

namespace rs {

std::int32_t player_switch::helicount = 0;

namespace {

constexpr int kAttackType = 6;

void writeHelicopterFlag(const Component& c, std::int32_t value) {
  if (Preferences* prefs = c.services().prefs) prefs->setInt(keys::helicopter, value);
}

void stopMenuMusic() {
  if (Sound* bank = Sound::Instance.get()) {
    if (AudioSource* music = bank->music.get()) music->stop();
  }
}

// The engine clip of a type number 1..7 in the sound bank's list.
void playEngine(int type) {
  // Indexed by type - 1, and some types share a clip: code 7 is type 6, which reads index 5 and
  // plays clip 3, as type 7 does.
  static constexpr int kEngineClip[] = {0, 1, 1, 2, 4, 3, 3};
  if (type < 1 || type > 7) return;
  if (Sound* bank = Sound::Instance.get()) bank->Play(kEngineClip[type - 1]);
}

// Both spawners name the seven helicopters alike; type numbers 1..7 follow the hangar's order.
template <class Spawner>
Entity* helicopterOfType(const Spawner& s, int type) {
  switch (type) {
    case 1: return s.Gazzel.get();
    case 2: return s.Warsong.get();
    case 3: return s.Bomer.get();
    case 4: return s.Cobra.get();
    case 5: return s.MI17.get();
    case 6: return s.Attack.get();
    case 7: return s.Apachi.get();
    default: return nullptr;
  }
}

}  // namespace

Entity* player_switch::templateFor(int type) const { return helicopterOfType(*this, type); }

void player_switch::awake() { stopMenuMusic(); }

void player_switch::start() {
  stopMenuMusic();
  const int type = helicopterType(HeliChoice::code);
  if (type == 0) return;  // no helicopter: the mission runs without a player
  helicount = type;
  playEngine(type);
  Entity* source = templateFor(type);
  if (source) {
    const Entity* at = Plyer_position.get();
    // Without a spawn point the copy appears at the spawner's own position and rotation.
    const Vec3 position = at ? at->transform().position() : transform().position();
    const Quat rotation = at ? at->transform().rotation() : transform().rotation();
    Entity& spawned = world().instantiate(*source, position, rotation);
    // The copy is switched on explicitly, so a template may be kept inactive in the scene.
    spawned.setActive(true);
  } else {
    log("player_switch: no template for helicopter type " + std::to_string(type));
  }
  writeHelicopterFlag(*this, 0);
}

Entity* playerswitch::entityFor(int type) const { return helicopterOfType(*this, type); }

void playerswitch::awake() {
  stopMenuMusic();
  // Hiding all seven first leaves at most one visible after start(), and none for an invalid code.
  for (int type = 1; type <= 7; ++type) {
    if (Entity* e = entityFor(type)) e->setActive(false);
  }
}

void playerswitch::start() {
  stopMenuMusic();
  const int type = helicopterType(HeliChoice::code);
  if (type == 0) return;
  if (Entity* e = entityFor(type)) e->setActive(true);
  playEngine(type);
  // Only type 6 stores 1 here, while player_switch stores 0 for each type.
  writeHelicopterFlag(*this, type == kAttackType ? 1 : 0);
}

}  // namespace rs
