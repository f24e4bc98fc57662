/*
 * Passes trigger entry and exit on to the gate's animator, doing nothing while Gate is unset.
 */
#include "mission/supplies/tollgate.h"

namespace rs {

void tollgate::onTriggerEnter(Collider& /*other*/) {
  if (Animator* gate = Gate.get()) gate->SetInteger("G", 1);
}

void tollgate::onTriggerExit(Collider& /*other*/) {
  if (Animator* gate = Gate.get()) gate->SetInteger("G", 0);
}

}  // namespace rs
