/*
 * Overwrites the rigid body's velocity with nose direction times speed on each enable; without a
 * body nothing happens.
 */
#include "enemies/aircraft/RocketMotor.h"

#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void RocketMotor::onEnable() {
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setVelocity(transform().forward() * speed);
}

}  // namespace rs
