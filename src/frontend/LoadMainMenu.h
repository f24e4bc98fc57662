#pragma once
// Back to the main menu by name.

#include "platform/core/Component.h"

namespace rs {

// On start, loads the scene named "main menu".
class LoadMainMenu : public Component {
 public:
  void start() override;
};

}  // namespace rs
