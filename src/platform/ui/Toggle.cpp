/*
 * Notifies bindings only when the state really changes; lateUpdate compares the graphic with isOn,
 * so silent writes show too.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Bindings.h"

namespace rs {

void Toggle::setIsOn(bool on) {
  if (isOn == on) return;
  isOn = on;
  callBindings(*this, "onValueChanged", onValueChanged, Argument(on));
}

void Toggle::clicked() { setIsOn(!isOn); }

void Toggle::lateUpdate() {
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->setEnabled(isOn);
}

}  // namespace rs
