/*
 * Routes a button's press, release and click to their binding lists, with no event value to pass
 * on.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Bindings.h"

namespace rs {

void Button::click() {
  // Checked here because clicked() runs the bindings unconditionally.
  if (isInteractable()) clicked();
}

void Button::pressed() { callBindings(*this, "onPress", onPress); }
void Button::released() { callBindings(*this, "onRelease", onRelease); }
void Button::clicked() { callBindings(*this, "onClick", onClick); }

}  // namespace rs
