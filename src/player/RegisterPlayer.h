#pragma once

namespace rs {

class Registry;

// The player's components and data assets.
void registerPlayer(Registry& registry);

}  // namespace rs
