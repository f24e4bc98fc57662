#pragma once
// The main menu's owned helicopters as the screens over it (hangar, workshop) see them. The
// menu manager (`UIMNger`) derives from this class, so its current instance, `hel` and `count`
// are the ones here. The last menu's instance stays readable while a level runs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class HeliRoster : public Component {
 public:
  static inline Ref<HeliRoster> instance;
  std::vector<std::int32_t> hel;  // owned helicopter codes (2 to 8) in acquisition order
  std::int32_t count = 1;         // the selection, 1-based into `hel`

  // The selected helicopter's code, or 0 when `count` is outside `hel`.
  std::int32_t selectedCode() const {
    return count >= 1 && static_cast<std::size_t>(count) <= hel.size()
               ? hel[static_cast<std::size_t>(count) - 1]
               : 0;
  }

  virtual void chk() = 0;           // rebuild `hel` from the store keys
  virtual void strtcheck() = 0;     // select the newest helicopter and show it
  virtual void hide() = 0;          // hide the menu's helicopter models
  virtual void startRoutine() = 0;  // the menu's start routine again (after a purchase)
};

}  // namespace rs
