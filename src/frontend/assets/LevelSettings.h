#pragma once
// The two pictures of a level button of the level list: unlocked and locked.

#include <memory>

#include "platform/core/Asset.h"
#include "platform/ui/Sprite.h"

namespace rs {

class LevelSettings : public Asset {
 public:
  std::shared_ptr<Sprite> LevelUnlocked;
  std::shared_ptr<Sprite> LevelLocked;
};

}  // namespace rs
