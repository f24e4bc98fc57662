#pragma once
// The audio source component: an emitter placed at its entity. It joins the world's audio
// service when created, plays its clip on becoming active when playOnAwake is set, falls
// silent when disabled or hidden, and a disabled source ignores play requests.

#include "platform/audio/AudioEmitter.h"
#include "platform/core/Component.h"

namespace rs {

class AudioSource : public Component, public AudioEmitter {
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Operations for content bindings and animation events.
  void Play() { play(); }
  void Stop() { stop(); }

 protected:
  bool canPlay() const override { return isActiveAndEnabled(); }
  Vec3 emitterPosition() const override;
};

}  // namespace rs
