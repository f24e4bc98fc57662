#pragma once
// The helicopter code chosen in the hangar (2 to 8), as the mission's spawner reads it. The
// main menu writes it; a test level or the command line may set it directly.

#include <cstdint>

namespace rs {

struct HeliChoice {
  static std::int32_t code;
};

}  // namespace rs
