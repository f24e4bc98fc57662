/*
 * Passes the entity's position and rotation to the audio service on enabling and at each late
 * update, if there is a service.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/Transform.h"

namespace rs {

void AudioListener::sendPose() const {
  if (AudioSystem* audio = services().audio) {
    audio->setListenerPose(transform().position(), transform().rotation());
  }
}

}  // namespace rs
