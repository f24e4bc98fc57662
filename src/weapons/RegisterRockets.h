#pragma once

namespace rs {

class Registry;

// The rocket launcher, its fire button and the blast push of its hits.
void registerRockets(Registry& registry);

}  // namespace rs
