#pragma once
// A moving unit's wreck: hidden under the unit while it lives, and when a death shows it, it
// leaves the unit's hierarchy where it stands, so the unit can be removed whole (drive,
// gunner and all) while its wreck stays behind at the spot.

#include "platform/core/Component.h"

namespace rs {

class WreckRelease : public Component {
 public:
  void onEnable() override;
};

}  // namespace rs
