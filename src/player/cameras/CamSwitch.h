#pragma once
// A two-view switcher: the main camera, or the helicopter camera with its picture and HUD.

#include "platform/core/Component.h"

namespace rs {

class CamSwitch : public Component {
 public:
  Ref<Entity> Mcam, Hcam, HeliSubCamra, HeliSubCamraui;
  int a = 0;  // 0 main view, 1 helicopter view

  void start() override;
  void update() override;

  void Cam();
  void HeliCam();
  void MainCam();
  Sequence wait();
  // Starts wait() as a sequence, for buttons bound by name.
  void startWait() { startSequence(wait()); }

 private:
  void findAll();
};

}  // namespace rs
