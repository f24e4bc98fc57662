#pragma once

namespace rs {

class Registry;
// The enemy helicopters: parked gunships, waypoint flyers and the units on the navigation mesh.
void registerHelis(Registry& registry);

}  // namespace rs
