#pragma once
// An on/off switch. Clicking flips `isOn` and calls the operations bound in `onValueChanged`
// with the new value. Writing `isOn` directly changes it silently; setIsOn() notifies.

#include <vector>

#include "platform/core/Registry.h"
#include "platform/ui/Selectable.h"

namespace rs {

class Toggle : public Selectable {
 public:
  bool isOn = true;
  // Shown while on (a check mark), hidden while off.
  Ref<Graphic> graphic;
  std::vector<OperationBinding> onValueChanged;

  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn = on; }
  void lateUpdate() override;

 protected:
  void clicked() override;
};

}  // namespace rs
