#pragma once
// Small routing components: back to the main menu by name, and entities that survive loads.

#include "platform/core/Component.h"

namespace rs {

// On start, loads the scene named "main menu".
class LoadMainMenu : public Component {
 public:
  void start() override;
};

// Its entity survives every later scene load.
class DND : public Component {
 public:
  void awake() override;
};

// Like DND, but only the first copy survives: later copies (from reloading the scene that
// holds it) remove themselves.
class DonotDestroyOnLoad : public Component {
 public:
  static Ref<DonotDestroyOnLoad> instance;
  void awake() override;
};

}  // namespace rs
