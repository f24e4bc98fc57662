#pragma once

namespace rs {

class Registry;

// The enemies' components.
void registerEnemies(Registry& registry);

}  // namespace rs
