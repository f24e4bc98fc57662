/*
 * Carries a level button's texts and position to whichever menu and level list are current, and
 * does nothing when either is absent.
 */
#include "frontend/levels/level_desc.h"

#include "frontend/levels/LevelSelectionLogic.h"
#include "frontend/menu/UIMNger.h"
#include "platform/ui/Label.h"

namespace rs {

void level_desc::Level_name(std::string name) {
  const UIMNger* menu = UIMNger::current();
  if (Label* label = menu ? menu->level_name.get() : nullptr) label->text = std::move(name);
}

void level_desc::Level_description(std::string descrition) {
  const UIMNger* menu = UIMNger::current();
  if (Label* label = menu ? menu->level_Desciption.get() : nullptr) {
    label->text = std::move(descrition);
  }
}

void level_desc::Level_index(std::int32_t level) {
  // Stored unchecked; LoadScene() tests the range and the lock when the level is started.
  if (LevelSelectionLogic* list = LevelSelectionLogic::instance.get()) list->level_no = level;
}

}  // namespace rs
