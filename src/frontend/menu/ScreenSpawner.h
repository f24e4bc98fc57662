#pragma once
// The main menu's screen spawner as the hangar and the workshop see it. `gameobj` derives from
// this class, so its current instance and `counter` are the ones here.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class ScreenSpawner : public Component {
 public:
  static inline Ref<ScreenSpawner> instance;
  // The page the next spawned exchange screen opens on; 2 is the exchange page.
  static inline std::int32_t counter = 0;

  // Opens the currency exchange screen on page `a`.
  virtual void Shop(std::int32_t a) = 0;
};

}  // namespace rs
