/*
 * Ties an emitter to its component's life: it joins the service on awake, may play on enable,
 * stops on disable and leaves on destroy.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"

namespace rs {

void AudioSource::awake() { attach(services().audio); }

void AudioSource::onEnable() {
  // A source still without a system joins here, since play() does nothing without one.
  if (!audioSystem()) attach(services().audio);
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { attach(nullptr); }

Vec3 AudioSource::emitterPosition() const { return transform().position(); }

}  // namespace rs
