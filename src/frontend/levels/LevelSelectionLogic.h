#pragma once
// The mission panel's level list: which levels are playable, drawn locked or unlocked, and
// starting the chosen one through the loading scene. Only the finished flags are kept; the
// unlocked state is worked out again each time the menu is built.

#include <cstdint>
#include <vector>

#include "economy/LevelChoice.h"
#include "frontend/assets/LevelSettings.h"

namespace rs {

class Image;

// One level button of the list (the button sits on the same entity as `LevelObject`).
class LevelList : public Component {
 public:
  Ref<Image> LevelObject;
  std::int32_t LevelIndex = 0;  // level number N: "isFinished" + N, and the load target
  bool unlocked = false;        // the scene sets it for the first level
  bool isFinished = false;
  AssetRef<LevelSettings> levelSettings = std::make_shared<LevelSettings>();
  bool expandLevelList = true;
  bool expandLevelSettings = true;
};

class LevelSelectionLogic : public LevelChoice {
 public:
  std::int32_t level_no = 0;  // list position of the level chosen
  std::int32_t j = 0;         // list position of the last unlocked level
  static inline Ref<LevelSelectionLogic> instance;
  std::vector<Ref<LevelList>> levelList;

  void awake() override;
  void update() override;

  // Presses the button of the last unlocked level.
  void check();
  // Starts the chosen level, when it is unlocked.
  void LoadScene();

 private:
  void build();
};

}  // namespace rs
