#pragma once
// A kill target out of reach: a kill or escort mission that asks for more kills than the
// level's targets and spawners can ever give can only be lost. What counts: every target
// whose health counts its kill (`Enemy_Effects` or `HeliEfffects` with `isKill`), once, and
// the copies the spawners make of such targets: a wave spawner's templates once per wave it
// sends; a population, drop or soldier spawner of them gives no end of kills.

#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs {

// The scene check: one problem for each mission settings whose `killscount` is out of reach.
void checkKillTarget(const std::vector<Entity*>& roots, std::vector<SceneProblem>& problems);

}  // namespace rs
