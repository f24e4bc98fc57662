#pragma once

namespace rs {

class Registry;

// The weapons' components and data assets.
void registerWeapons(Registry& registry);

}  // namespace rs
