#pragma once

namespace rs {

class Registry;

// Registers the economy's component classes; call once per registry.
void registerEconomy(Registry& registry);

}  // namespace rs
