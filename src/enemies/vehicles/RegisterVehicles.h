#pragma once

namespace rs {

class Registry;
void registerVehicles(Registry& registry);

}  // namespace rs
