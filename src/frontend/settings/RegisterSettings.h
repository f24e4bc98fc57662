#pragma once

namespace rs {

class Registry;

// The settings screen and the store-page addresses.
void registerSettings(Registry& registry);

}  // namespace rs
