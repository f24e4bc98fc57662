/*
 * Chooses one sound by the tag of whatever enters the ground's trigger and plays it; other tags
 * and unset sources stay silent.
 */
#include "weapons/Groundbulleteffects.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace rs {

namespace {
void play(const Ref<AudioSource>& source) {
  if (source) source->play();
}
}  // namespace

void Groundbulleteffects::onTriggerEnter(Collider& other) {
  if (other.compareTag("M") || other.compareTag("C")) {
    play(Messile);
  } else if (other.compareTag("A")) {
    play(bullet);
  } else if (other.compareTag("O")) {
    play(Boomb);
  }
}

}  // namespace rs
