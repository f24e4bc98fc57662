#pragma once
// Entities that survive scene loads: every copy, or only the first.

#include "platform/core/Component.h"

namespace rs {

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
