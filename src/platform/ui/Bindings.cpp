/*
 * Turns one widget event into calls by name: a binding's target is resolved, its argument chosen
 * and the call handed to the world, whose false return is logged as an operation not found.
 */
#include "platform/ui/Bindings.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void callBindings(const Component& source, std::string_view event,
                  const std::vector<OperationBinding>& bindings, const Argument& value) {
  World& world = source.world();
  // By index, and on a copy of each binding: an operation may rebind this very list.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const OperationBinding binding = bindings[i];  // NOLINT(performance-unnecessary-copy-initialization)
    // An entry with no operation name is passed over silently, unlike a missing target, which is
    // logged.
    if (binding.operation.empty()) continue;
    // A lambda, so the text is built only when a call fails.
    auto where = [&] {
      return "'" + source.entity().name() + "' " + std::string(event) + ": operation '" +
             binding.operation + "'";
    };
    Entity* target = binding.target.get();
    if (!target) {
      world.log().write(where() + " has no target (gone or never set)");
      continue;
    }
    // The binding's own argument is read from the local copy, so it stays valid even if the
    // operation replaces the list.
    const Argument& argument = binding.argument.empty() ? value : binding.argument;
    if (!world.callOperation(*target, binding.component, binding.operation, argument)) {
      world.log().write(where() + " not found on '" + target->name() + "'" +
                        (binding.component.empty() ? "" : " in " + binding.component));
    }
  }
}

}  // namespace rs
