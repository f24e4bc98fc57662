#pragma once

namespace rs {

class Registry;

// Registers the collider, rigid-body and wheel component classes. Once per registry.
void registerPhysics(Registry& registry);

}  // namespace rs
