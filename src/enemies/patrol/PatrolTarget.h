#pragma once
// Whom a gunship patrols for and attacks when its scene names no one: the entity named
// "Player", failing that (our helicopters go by their type's name) the one tagged "P".

namespace rs {

class Entity;
class World;

Entity* findPatrolTarget(World& world);

}  // namespace rs
