#include "weapons/Buttel_Effects.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"

namespace rs {

namespace {
constexpr float kLifeSeconds = 2.0f;
}  // namespace

void Buttel_Effects::onCollisionEnter(const Collision& collision) {
  if (collision.entity && (collision.entity->compareTag("P") || collision.entity->compareTag("G"))) {
    entity().setActive(false);
  }
}

void Buttel_Effects::lateUpdate() {
  // The first request is the one that counts (the earliest removal), so asking again every
  // frame would only pile up requests.
  if (removalAsked_) return;
  removalAsked_ = true;
  world().destroy(entity(), kLifeSeconds);
}

}  // namespace rs
