#include "enemies/vehicles/SimpleAI.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void SimpleAI::start() { push(); }

void SimpleAI::onCollisionEnter(const Collision& collision) {
  if (!collision.entity || collision.entity->compareTag(kDefaultTag)) return;
  transform().rotate(axis::up, static_cast<float>(random().range(0, 200)));
  push();
}

void SimpleAI::push() {
  const int k = random().range(200, 800);
  // Along where the body faces: the push leaves in the direction it was turned to.
  if (Rigidbody* body = getComponent<Rigidbody>()) {
    body->addForce(transform().forward() * static_cast<float>(k));
  }
}

}  // namespace rs
