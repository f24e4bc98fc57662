#pragma once
// Class-wide settings held by the class itself; nothing assigns them, so currentScene stays 0.

#include "platform/core/Component.h"

namespace rs {

class GlobalEngine : public Component {
 public:
  static inline bool soundEnable = true;
  static inline bool musicEnable = true;
  static inline bool moreEnable = false;
  static inline bool rateEnable = false;
  static inline int maxLevel = 0;
  static inline int currentScene = 0;
};

}  // namespace rs
