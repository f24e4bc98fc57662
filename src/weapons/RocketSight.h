#pragma once
// The rocket launcher as the HUD's crosshair sees it. The launcher (`Roket`) derives from this
// class, so its current instance and its lock flag are the ones here.

#include "platform/core/Component.h"

namespace rs {

class RocketSight : public Component {
 public:
  static inline Ref<RocketSight> instance;  // the current rocket launcher
  bool aim_check = false;                   // the aim ray rests on an enemy within reach
};

}  // namespace rs
