/*
 * Switches four tagged entities between a main and a helicopter view. Cam() toggles using a, which
 * MainCam() and HeliCam() leave untouched.
 */
#include "player/cameras/CamSwitch.h"

#include "platform/core/World.h"
#include "player/ShowEntity.h"

namespace rs {

void CamSwitch::findAll() {
  Mcam = world().findWithTag("1");
  Hcam = world().findWithTag("2");
  HeliSubCamra = world().findWithTag("3");
  HeliSubCamraui = world().findWithTag("4");
}

void CamSwitch::start() {
  findAll();
  a = 0;
  MainCam();
}

void CamSwitch::update() {
  // One missing entity restarts the whole lookup and forces the main view, every frame until all
  // four are found.
  if (!Mcam || !Hcam || !HeliSubCamra || !HeliSubCamraui) {
    findAll();
    MainCam();
  }
}

void CamSwitch::MainCam() {
  show(Mcam, true);
  show(HeliSubCamra, false);
  show(HeliSubCamraui, false);
  show(Hcam, false);
}

void CamSwitch::HeliCam() {
  show(Mcam, false);
  show(Hcam, true);
  show(HeliSubCamra, true);
  show(HeliSubCamraui, true);
}

void CamSwitch::Cam() {
  if (a == 1) {
    MainCam();
    a = 0;
  } else if (a == 0) {
    HeliCam();
    a = 1;
  }
}

Sequence CamSwitch::wait() {
  co_await WaitSeconds(1.0f);
  MainCam();
  // Without this reset, the next Cam() would pick the main view again.
  a = 0;
}

}  // namespace rs
