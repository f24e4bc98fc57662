#pragma once

namespace rs {

class Registry;

// The mission flow's components.
void registerMission(Registry& registry);

}  // namespace rs
