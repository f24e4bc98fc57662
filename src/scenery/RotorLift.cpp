/*
 * Spins the rotor every frame and, in the physics step, gives the parent body an acceleration that
 * cancels gravity and opposes its vertical speed. Kinematic bodies are left alone.
 */
#include "scenery/RotorLift.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Services.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

void RotorLift::update() {
  transform().rotate(axis, degreesPerSecond * time().deltaTime(), Space::Self);
}

void RotorLift::fixedUpdate() {
  Rigidbody* body = entity().getComponentInParent<Rigidbody>();
  if (!body || body->isKinematic) return;
  Vec3 hold(0.0f);
  if (body->useGravity && services().physics) hold -= services().physics->gravity();
  // Sinking at 3 units a second with damping 2 adds 6 upwards; horizontal speed is not damped.
  hold.y -= body->velocity().y * damping;
  body->addForce(hold, ForceMode::Acceleration);
}

}  // namespace rs
