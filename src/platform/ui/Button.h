#pragma once
// A push button. Clicks call the operations bound in `onClick`; the flight buttons also bind
// the press and the release (`onPress`, `onRelease`), which fire for a pointer, the
// button's key and its gamepad button alike.

#include <vector>

#include "platform/core/Registry.h"
#include "platform/ui/Selectable.h"

namespace rs {

class Button : public Selectable {
 public:
  std::vector<OperationBinding> onClick;
  std::vector<OperationBinding> onPress;
  std::vector<OperationBinding> onRelease;

  // Clicks it from code, as a pointer would (only while interactable and shown).
  void click();

 protected:
  void pressed() override;
  void released() override;
  void clicked() override;
};

}  // namespace rs
