#pragma once

namespace rs {

class Registry;

// The navigation components: the mesh a level is walked on, and the movers that walk it.
void registerNav(Registry& registry);

}  // namespace rs
