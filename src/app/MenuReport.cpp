/*
 * Gathers the main menu's state into one JSON object whose keys keep the order they are added in.
 * It reads the current menu, the preferences and the level list without changing them.
 */
#include "app/MenuReport.h"

#include "economy/KeyTable.h"
#include "frontend/levels/LevelSelectionLogic.h"
#include "frontend/menu/ScreenOpen.h"
#include "frontend/menu/UIMNger.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"

namespace rs {

nlohmann::ordered_json menuSummary(World& world) {
  using Json = nlohmann::ordered_json;
  const UIMNger* menu = UIMNger::current();
  // Becomes a JSON null, so outside the menu the caller still has a value to store.
  if (!menu) return nullptr;
  Json out;
  out["panel"] = menu->openPanel();
  out["hel"] = menu->hel;
  out["count"] = menu->count;
  out["selected"] = menu->selectedCode();
  const Preferences* prefs = world.services().prefs;
  out["game_start"] = prefs ? prefs->getInt(keys::game_start) : 0;
  Json unlocked = Json::array();
  Json finished = Json::array();
  // Without a level list both arrays stay empty rather than null. A level that is unlocked and
  // finished appears in both.
  if (const LevelSelectionLogic* list = LevelSelectionLogic::instance.get()) {
    for (const Ref<LevelList>& ref : list->levelList) {
      const LevelList* entry = ref.get();
      if (!entry) continue;
      if (entry->unlocked) unlocked.push_back(entry->LevelIndex);
      if (entry->isFinished) finished.push_back(entry->LevelIndex);
    }
  }
  out["unlocked"] = std::move(unlocked);
  out["finished"] = std::move(finished);
  out["screen_open"] = ScreenOpen::ison;
  return out;
}

}  // namespace rs
