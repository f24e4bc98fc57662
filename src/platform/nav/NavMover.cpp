#include "platform/nav/NavMover.h"

#include "platform/core/Entity.h"

namespace rs {

// Stand-in until the mesh is built: it keeps the pause and resume contract.
bool NavMover::setDestination(const Vec3& /*point*/) { return false; }

void NavMover::pause(float seconds) { pausedUntil_ = time().time() + seconds; }

void NavMover::resume() { pausedUntil_ = -1.0; }

bool NavMover::isPaused() const { return time().time() < pausedUntil_; }

void NavMover::start() {}

void NavMover::update() {}

}  // namespace rs
