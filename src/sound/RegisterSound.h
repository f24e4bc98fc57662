#pragma once

namespace rs {

class Registry;

// The shared sound bank.
void registerSound(Registry& registry);

}  // namespace rs
