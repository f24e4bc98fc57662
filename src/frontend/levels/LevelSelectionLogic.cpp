/*
 * Works out which level buttons are open and starts the chosen one. On awake the saved finished
 * flags are read into the entries, then one pass in list order opens, remembers and draws them.
 * Button hooks later set level_no, and LoadScene() checks that position and its lock again before
 * it hands the level number to the tally.
 */
#include "frontend/levels/LevelSelectionLogic.h"

#include "economy/Dbonus_Acast.h"
#include "economy/KeyTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/BoolPreferences.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rs {

namespace {

Button* buttonOf(const LevelList& entry) {
  const Image* image = entry.LevelObject.get();
  return image ? image->getComponent<Button>() : nullptr;
}

// Without settings the picture stays as it is, but the button still follows the lock.
void draw(LevelList& entry, bool unlocked) {
  Image* image = entry.LevelObject.get();
  const LevelSettings* looks = entry.levelSettings.get();
  if (image && looks) image->sprite = unlocked ? looks->LevelUnlocked : looks->LevelLocked;
  if (Button* button = buttonOf(entry)) button->interactable = unlocked;
}

}  // namespace

void LevelSelectionLogic::awake() { build(); }

void LevelSelectionLogic::build() {
  if (Preferences* prefs = services().prefs) {
    const BoolPreferences flags(*prefs);
    for (Ref<LevelList>& ref : levelList) {
      LevelList* entry = ref.get();
      if (!entry) continue;
      const std::string key = keys::isFinishedKey(entry->LevelIndex);
      // A missing key leaves the flag the scene gave the entry.
      if (prefs->hasKey(key)) entry->isFinished = flags.getBool(key);
    }
  }
  const auto last = static_cast<std::int32_t>(levelList.size()) - 1;
  for (std::int32_t a = 0; a <= last; ++a) {
    LevelList* entry = levelList[static_cast<std::size_t>(a)].get();
    if (!entry) continue;
    // Unlocking the next one before it is drawn lets a chain of wins open in one pass.
    if (entry->isFinished && a + 1 <= last) {
      // With entry 0 open and entries 0 and 1 of four finished, 0 opens 1, 1 opens 2, and j ends
      // at 2.
      if (LevelList* next = levelList[static_cast<std::size_t>(a) + 1].get()) next->unlocked = true;
    }
    if (entry->unlocked) j = a;
    draw(*entry, entry->unlocked);
  }
}

void LevelSelectionLogic::update() {
  if (!instance) instance = this;
}

void LevelSelectionLogic::check() {
  // j is also a registered field, so its range is checked before it indexes the list.
  if (j < 0 || static_cast<std::size_t>(j) >= levelList.size()) return;
  const LevelList* entry = levelList[static_cast<std::size_t>(j)].get();
  Button* button = entry ? buttonOf(*entry) : nullptr;
  if (!button) return;
  button->Select();
  callBindings(*button, "onClick", button->onClick);
}

void LevelSelectionLogic::LoadScene() {
  // Time and audio resume ahead of the checks, so a refused start does not leave them paused.
  world().time().setTimeScale(1.0f);
  if (AudioSystem* audio = services().audio) audio->setPaused(false);
  indexoflevel = level_no;
  if (level_no < 0 || static_cast<std::size_t>(level_no) >= levelList.size()) return;
  const LevelList* entry = levelList[static_cast<std::size_t>(level_no)].get();
  if (!entry || !entry->unlocked) return;
  // Level N is scene N + 1; a button past the end of the scene list starts nothing rather
  // than leaving the loading screen up for good.
  if (const SceneManager* scenes = services().scenes;
      scenes && entry->LevelIndex + 1 >= scenes->sceneCount()) {
    // With 11 scenes, level 9 loads scene 10, the last one; level 10 would need scene 11 and stops
    // here.
    log("LevelSelectionLogic: level " + std::to_string(entry->LevelIndex) +
        " is past the end of the scene list");
    return;
  }
  Dbonus_Acast* tally = Dbonus_Acast::instance.get();
  if (!tally) {
    log("LevelSelectionLogic: no tally to start level " + std::to_string(entry->LevelIndex));
    return;
  }
  // Passes N, not N + 1: level_selection::start() adds the one to the load target.
  tally->Loading(entry->LevelIndex);
}

}  // namespace rs
