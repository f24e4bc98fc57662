#pragma once

namespace rs {

class Registry;

// The missile launcher, its homing missiles and the lock component of the targets.
void registerGuided(Registry& registry);

}  // namespace rs
