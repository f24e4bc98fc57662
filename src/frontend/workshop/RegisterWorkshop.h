#pragma once

namespace rs {

class Registry;

// The workshop screen's component.
void registerWorkshop(Registry& registry);

}  // namespace rs
