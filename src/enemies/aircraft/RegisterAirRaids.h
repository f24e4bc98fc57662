#pragma once

namespace rs {

class Registry;
// The enemy's jets and bombers: what they do on their attack runs.
void registerAirRaids(Registry& registry);

}  // namespace rs
