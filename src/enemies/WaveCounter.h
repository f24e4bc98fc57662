#pragma once
// The wave counter of a spawner that stands in one place and sends waves until its count is
// reached. The mission settings on the same entity push it past any count once the mission
// is decided, so no wave comes after the outcome.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class WaveCounter : public Component {
 public:
  static constexpr std::int32_t kSpent = 1000;  // past any wave count: spawning ends

  std::int32_t i = 1;  // the waves made so far; the first comes on start

  void stopSpawning() { i = kSpent; }
};

}  // namespace rs
