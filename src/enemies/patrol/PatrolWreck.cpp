/*
 * Tells a dead hull by its call counter and turns the helicopter into a falling, silent wreck.
 */
#include "enemies/patrol/PatrolWreck.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs::patrol_wreck {

bool downed(const HeliEfffects* hull) { return hull && hull->call_counter > 0; }

// A missing body or audio source is skipped, so the other part still takes effect.
void drop(Component& behaviour) {
  if (Rigidbody* body = behaviour.getComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->useGravity = true;
    body->wakeUp();
  }
  // The rotors have stopped: so has their beat.
  if (AudioSource* beat = behaviour.getComponent<AudioSource>()) beat->Stop();
}

}  // namespace rs::patrol_wreck
