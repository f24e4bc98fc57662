#pragma once

namespace rs {

class Registry;

// The mission flow's components and the boost table asset.
void registerMission(Registry& registry);

}  // namespace rs
