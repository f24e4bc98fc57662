#pragma once
// The ears of the scene, on the camera: each frame it tells the audio service where it is,
// so placed sounds fade with distance and pan to the side they come from.

#include "platform/core/Component.h"

namespace rs {

class AudioListener : public Component {
 public:
  void onEnable() override { sendPose(); }
  void lateUpdate() override { sendPose(); }

 private:
  void sendPose() const;
};

}  // namespace rs
