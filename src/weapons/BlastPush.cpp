/*
 * Pushes once per activation, so a reused effect pushes again each time it is shown.
 */
#include "weapons/BlastPush.h"

#include "platform/core/Entity.h"

namespace rs {

void BlastPush::onEnable() {
  ApplyForce(TargetTag, RigidBodyHitForce, RigidBodyHitRadious, transform().position());
}

}  // namespace rs
