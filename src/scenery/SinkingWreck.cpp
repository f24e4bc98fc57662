/*
 * Moves a wreck from the pose it had at start to a lower, rolled one in proportion to the time
 * passed, then destroys it.
 */
#include "scenery/SinkingWreck.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void SinkingWreck::start() {
  surfacePosition_ = transform().position();
  surfaceRotation_ = transform().rotation();
}

void SinkingWreck::update() {
  if (entity().destroyPending()) return;
  elapsed_ += time().deltaTime();
  // Halfway through the default 6 seconds the share is 0.5: 5 units down and 10 degrees over. A
  // duration of zero or less finishes at once instead of dividing by it.
  const float share = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
  Transform& t = transform();
  t.setPositionAndRotation(surfacePosition_ - axis::up * (depth * share),
                           surfaceRotation_ * fromEuler(Vec3(0.0f, 0.0f, tilt * share)));
  if (share >= 1.0f) world().destroy(entity());
}

}  // namespace rs
