#pragma once

namespace rs {

class Registry;
// The patrol and attack behaviour of the enemy's patrolling helicopters.
void registerPatrol(Registry& registry);

}  // namespace rs
