#pragma once

namespace rs {

class Registry;
// Spawners that keep a level populated, and the scripted flights of its set pieces.
void registerSpawners(Registry& registry);

}  // namespace rs
