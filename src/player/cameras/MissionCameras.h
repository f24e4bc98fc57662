#pragma once
// The mission's camera rigs: the chase rig with its cockpit view and radar, a two-view
// switcher, two chase cameras and the radar camera.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class Camera;

class camra : public Component {
 public:
  Ref<Entity> target;
  Ref<Entity> radar;       // tag "1": where the radar camera sits in the inner view
  Ref<Entity> radarcamra;
  Ref<Entity> rawimage;    // tag "2": the radar picture
  Ref<Entity> innerview;   // tag "3": the cockpit anchor
  Ref<Entity> engsmook;    // tag "4": engine smoke, outside view only
  int aa = 0;              // 0 outside view, 1 inner view
  Vec3 Offset{0.0f};       // x: look-ahead along the helicopter's nose
  Transform* myTransform = nullptr;
  Ref<Camera> camaaa;

  void start() override;
  void update() override;

  void cam();
  void HeliCam();
  void main();

 private:
  void findAnchors();
};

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

class CameraSmoothFollow : public Component {
 public:
  Ref<Entity> Target;
  Vec3 Offset{0.0f};
  Transform* myTransform = nullptr;

  void start() override { myTransform = &transform(); }
  void fixedUpdate() override;
};

class csCameraSmoothMove : public Component {
 public:
  Ref<Entity> Target;
  std::string Tag;
  float Distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void lateUpdate() override;
};

class RadarCam : public Component {
 public:
  Ref<Entity> Player;
  Vec3 Offset{0.0f};
  Ref<Entity> radar;  // the radar display

  void start() override;
  void lateUpdate() override;
};

// Finds the camera of the entity tagged "0" for the crosshair.
class Targetcrosshr : public Component {
 public:
  Ref<Camera> cam;
  void start() override;
};

}  // namespace rs
