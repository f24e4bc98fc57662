#pragma once
// The level list as the tally sees it. The level list (`LevelSelectionLogic`, in the front
// end above) derives from this class, so its `indexoflevel` is the one here. It is kept
// class-wide because the list's scene is gone while the level it started is played.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class LevelChoice : public Component {
 public:
  // No level was started from the list in this run (a level opened directly).
  static constexpr std::int32_t kNotChosen = -1;
  // List position of the level last started from the level list.
  static inline std::int32_t indexoflevel = kNotChosen;
};

}  // namespace rs
