#pragma once
// The helicopter chosen in the hangar, as its code 2 to 8, and what a code stands for. The
// main menu writes the code (a test level or the command line may set it directly); the
// mission's spawners read it and keep the type they spawned in player_switch::helicount.

#include <cstdint>

namespace rs {

struct HeliChoice {
  static inline std::int32_t code = 2;

  static constexpr std::int32_t kFirstCode = 2;  // Gazzel
  static constexpr std::int32_t kLastCode = 8;   // Apachi
};

// A helicopter code's type number (1 to 7, the hangar's order: Gazzel, Warsong, Bomer,
// Cobra, MI17, Attack, Apachi), or 0 when the code is not 2 to 8.
constexpr int helicopterType(std::int32_t code) {
  return code >= HeliChoice::kFirstCode && code <= HeliChoice::kLastCode ? code - 1 : 0;
}

}  // namespace rs
