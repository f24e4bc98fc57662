#pragma once
// The mission's chase camera rig: an outside view behind the helicopter and a cockpit view
// with the radar picture, toggled with the key C.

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

}  // namespace rs
