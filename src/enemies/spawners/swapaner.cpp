/*
 * Places one soldier per request and steps round the list of spawn points, with the space key and
 * outside callers sharing Spawn() and its position i.
 */
#include "enemies/spawners/swapaner.h"

#include "enemies/spawners/SpawnCopy.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

std::string swapaner::setupProblem() const {
  if (!soldier) return "no soldier template (soldier is not set)";
  if (aa.empty()) return "no spawn points (aa is empty)";
  return {};
}

void swapaner::start() {
  if (std::string problem = setupProblem(); !problem.empty()) {
    log("swapaner '" + entity().name() + "': " + problem + "; it spawns nothing");
    broken_ = true;
  }
}

void swapaner::update() {
  const Input* input = services().input;
  if (input && input->getKeyDown(Key::Space)) Spawn();
}

void swapaner::Spawn() {
  // The list is checked again because a call may come before start() or after the list has
  // changed.
  if (broken_ || aa.empty()) return;
  const Entity* source = soldier.get();
  if (!source) return;
  // A count set past the list in content starts over at the first point.
  if (i < 0 || i >= static_cast<int>(aa.size())) i = 0;
  if (const Entity* point = aa[static_cast<std::size_t>(i)].get()) {
    spawn::copyAt(world(), *source, *point);
  }
  // An empty slot still uses up its turn; with three points i runs 0, 1, 2, 0.
  i += 1;
  if (i >= static_cast<int>(aa.size())) i = 0;
}

}  // namespace rs
