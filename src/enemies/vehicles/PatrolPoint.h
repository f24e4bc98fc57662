#pragma once
// One point of a patrol route: where its entity stood when it was made, refreshed whenever
// the route looks for the closest point.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class PatrolPoint : public Component {
 public:
  Vec3 position{0.0f};

  void awake() override;
};

}  // namespace rs
