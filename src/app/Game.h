#pragma once
// What every way of running the game shares: the registry of every component class.

namespace rs {

class Registry;

void registerGame(Registry& registry);

}  // namespace rs
