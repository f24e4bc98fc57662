#pragma once

namespace rs {

class Registry;

// The hangar store, the screen spawner, the currency exchange and the video reward panel.
void registerStore(Registry& registry);

}  // namespace rs
