#pragma once
// Calls the operations a widget's event is bound to, by name, through the world.

#include <string_view>
#include <vector>

#include "platform/core/Registry.h"

namespace rs {

class Component;

// Calls every binding in order; an empty binding argument takes `value` (a toggle's bool, a
// slider's float). A binding whose target is gone or has no such operation is logged with
// `source`'s entity name and `event`, and skipped.
void callBindings(const Component& source, std::string_view event,
                  const std::vector<OperationBinding>& bindings, const Argument& value = {});

}  // namespace rs
