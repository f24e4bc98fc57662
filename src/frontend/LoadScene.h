#pragma once
// Class-wide settings and the route table that picks a map scene from them.

#include <string_view>

#include "platform/core/Component.h"

namespace rs {

// Settings held by the class itself; nothing assigns them, so currentScene stays 0.
class GlobalEngine : public Component {
 public:
  static inline bool soundEnable = true;
  static inline bool musicEnable = true;
  static inline bool moreEnable = false;
  static inline bool rateEnable = false;
  static inline int maxLevel = 0;
  static inline int currentScene = 0;
};

// The scene name for a `currentScene` value: ten maps, three levels each; empty for any
// other value.
std::string_view routeSceneName(int currentScene);

// On start, loads the map scene the route table gives for GlobalEngine::currentScene.
class LoadScene : public Component {
 public:
  void start() override;
};

}  // namespace rs
