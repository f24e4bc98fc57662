#pragma once
// A patrol helicopter whose hull has given out stops flying and firing and drops: its body,
// held kinematic while the behaviours fly it, is handed to gravity, and its rotor beat stops.

namespace rs {

class Component;
class HeliEfffects;

namespace patrol_wreck {

// Whether the hull's death has begun.
bool downed(const HeliEfffects* hull);
// Lets the body of `behaviour`'s entity fall.
void drop(Component& behaviour);

}  // namespace patrol_wreck
}  // namespace rs
