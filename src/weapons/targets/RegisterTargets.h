#pragma once

namespace rs {

class Registry;

// The targets' health components, the helpers of their deaths and the effect free list.
void registerTargets(Registry& registry);

}  // namespace rs
