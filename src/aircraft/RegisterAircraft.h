#pragma once

namespace rs {

class Registry;

// The aircraft flight package's components, which the player, the enemies and the mission
// drive.
void registerAircraft(Registry& registry);

}  // namespace rs
