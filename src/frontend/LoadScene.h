#pragma once
// The route table that picks a map scene from GlobalEngine::currentScene.

#include <string_view>

#include "platform/core/Component.h"

namespace rs {

// The scene name for a `currentScene` value: ten maps, three levels each; empty for any
// other value.
std::string_view routeSceneName(int currentScene);

// On start, loads the map scene the route table gives for GlobalEngine::currentScene.
class LoadScene : public Component {
 public:
  void start() override;
};

}  // namespace rs
