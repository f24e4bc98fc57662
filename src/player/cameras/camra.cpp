/*
 * Each frame the rig either copies the cockpit anchor's pose or looks ahead from the helicopter's
 * position, as aa selects. cam() switches between the two: HeliCam() or main() sets the clip plane
 * and what is visible, and aa records the result. The anchors come from tag lookups, repeated for
 * as long as there is no target.
 */
#include "player/cameras/camra.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/GamePlayer_Selection.h"
#include "player/ShowEntity.h"

namespace rs {

namespace {

void copyPose(Transform& to, const Entity& from) {
  to.setPositionAndRotation(from.transform().position(), from.transform().rotation());
}

constexpr float kInnerNearClip = 0.1f;
constexpr float kOutsideNearClip = 10.0f;

}  // namespace

void camra::findAnchors() {
  radar = world().findWithTag("1");
  innerview = world().findWithTag("3");
  engsmook = world().findWithTag("4");
}

void camra::start() {
  myTransform = &transform();
  target = GamePlayer_Selection::player();
  findAnchors();
  rawimage = world().findWithTag("2");
  show(rawimage, false);
}

void camra::update() {
  if (!target) {
    target = GamePlayer_Selection::player();
    findAnchors();
    // Looked up and hidden only while missing, so a radar picture already on show is left alone.
    if (!rawimage) {
      rawimage = world().findWithTag("2");
      show(rawimage, false);
    }
    log("Missing target cam !");
    return;
  }
  if (aa != 0) {
    if (innerview) copyPose(transform(), *innerview);
    if (radarcamra && radar) copyPose(radarcamra->transform(), *radar);
  } else {
    const Transform& heli = target->transform();
    transform().setPosition(heli.position());
    // With Offset.x at 20 the camera looks at a point 20 units in front of the helicopter's
    // position.
    transform().lookAt(heli.position() + heli.forward() * Offset.x);
  }
  const Input* input = services().input;
  // Read after the pose is set, so a switch changes visibility now and the camera's pose in the
  // next frame.
  if (input && input->actionDown(Action::CockpitView)) cam();
}

void camra::cam() {
  if (aa != 0) {
    main();
    aa = 0;
  } else {
    HeliCam();
    aa = 1;
  }
}

void camra::HeliCam() {
  if (camaaa) camaaa->nearClipPlane = kInnerNearClip;
  show(radarcamra, true);
  show(rawimage, true);
  show(engsmook, false);
}

void camra::main() {
  // Nothing closer than 10 units is drawn in the outside view; the cockpit needs the much nearer
  // plane.
  if (camaaa) camaaa->nearClipPlane = kOutsideNearClip;
  show(radarcamra, false);
  show(rawimage, false);
  show(engsmook, true);
}

}  // namespace rs
