#include "platform/nav/RegisterNav.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "platform/nav/NavMover.h"

namespace rs {

void registerNav(Registry& registry) {
  registry.add<NavMover>("NavMover")
      .field("speed", &NavMover::speed)
      .field("angularSpeed", &NavMover::angularSpeed)
      .field("stoppingDistance", &NavMover::stoppingDistance)
      .field("waypoints", &NavMover::waypoints)
      .field("loop", &NavMover::loop);
}

}  // namespace rs
