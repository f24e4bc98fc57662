#pragma once

namespace rs {

class Registry;
// The steered and scripted missile launchers of the player, the enemy and the scene.
void registerLaunchers(Registry& registry);

}  // namespace rs
