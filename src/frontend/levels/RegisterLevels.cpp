/*
 * Publishes the level components to the registry, tying name strings to members so that fields can
 * be filled and button hooks called by name. The strings are separate from the C++ names, so
 * renaming a member does not rename its entry.
 */
#include "frontend/levels/RegisterLevels.h"

#include "frontend/levels/LevelSelectionLogic.h"
#include "frontend/levels/level_desc.h"
#include "frontend/levels/level_lock_unlock.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace rs {

void registerLevels(Registry& r) {
  r.add<LevelList>("LevelList")
      .field("LevelObject", &LevelList::LevelObject)
      .field("LevelIndex", &LevelList::LevelIndex)
      .field("unlocked", &LevelList::unlocked)
      .field("isFinished", &LevelList::isFinished)
      .field("levelSettings", &LevelList::levelSettings)
      .field("expandLevelList", &LevelList::expandLevelList)
      .field("expandLevelSettings", &LevelList::expandLevelSettings);
  // LevelSelectionLogic::awake() already walks levelList, so the fields have to be filled before
  // it runs.
  r.add<LevelSelectionLogic>("LevelSelectionLogic")
      .field("level_no", &LevelSelectionLogic::level_no)
      .field("j", &LevelSelectionLogic::j)
      .field("levelList", &LevelSelectionLogic::levelList)
      .operation("check", &LevelSelectionLogic::check)
      .operation("LoadScene", &LevelSelectionLogic::LoadScene);
  // Operations only: these hooks find their targets through the current menu and the current level
  // list.
  r.add<level_desc>("level_desc")
      .operation("Level_name", &level_desc::Level_name)
      .operation("Level_description", &level_desc::Level_description)
      .operation("Level_index", &level_desc::Level_index);
  // The number in each name matters: start() pairs the status of level N with the picture N + 1.
  r.add<level_lock_unlock>("level_lock_unlock")
      .field("LevelButton", &level_lock_unlock::LevelButton)
      .field("img1", &level_lock_unlock::img1)
      .field("img2", &level_lock_unlock::img2)
      .field("img3", &level_lock_unlock::img3)
      .field("img4", &level_lock_unlock::img4)
      .field("img5", &level_lock_unlock::img5)
      .field("img6", &level_lock_unlock::img6)
      .field("img7", &level_lock_unlock::img7)
      .field("img8", &level_lock_unlock::img8)
      .field("img9", &level_lock_unlock::img9)
      .field("img10", &level_lock_unlock::img10);
}

}  // namespace rs
