#pragma once

namespace rs {

class Registry;

// Registers the scene library's classes. It has no components of its own today: scene files
// are read through the classes the other libraries register.
void registerScene(Registry& registry);

}  // namespace rs
