/*
 * Drives the mission's views. In camra, cam() flips aa and swaps the visible parts, while update()
 * reads aa to choose the pose; CamSwitch does a similar toggle by showing and hiding whole
 * entities. The chase cameras ease from their present pose, and the radar camera copies the
 * player's position and heading. References come from tags or GamePlayer_Selection, and camra and
 * RadarCam retry while the player is missing.
 */
#include "player/cameras/MissionCameras.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/FlightHud.h"
#include "player/GamePlayer_Selection.h"

namespace rs {

namespace {

void show(const Ref<Entity>& e, bool shown) {
  if (e) e->setActive(shown);
}

void copyPose(Transform& to, const Entity& from) {
  to.setPositionAndRotation(from.transform().position(), from.transform().rotation());
}

// The inner view needs a close near plane, since geometry nearer than the plane is not drawn; at
// 10 units the surroundings of the cockpit anchor would vanish.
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
  // Without a target the frame is spent on lookups only: no pose is set and the C key is not read.
  // The new target takes effect on the next update.
  if (!target) {
    target = GamePlayer_Selection::player();
    findAnchors();
    // The radar picture is looked up only while missing and is hidden as soon as it is found,
    // matching the outside view.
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
    transform().lookAt(heli.position() + heli.forward() * Offset.x);
  }
  const Input* input = services().input;
  // The key is read after the pose is set, so a switch changes visibility and near plane now but
  // the camera's pose on the next update.
  if (input && input->getKeyDown(Key::C)) cam();
}

// aa must change together with the view calls. Calling HeliCam() or main() directly changes what
// is shown, while update() keeps posing the camera for the old aa.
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
  if (camaaa) camaaa->nearClipPlane = kOutsideNearClip;
  show(radarcamra, false);
  show(rawimage, false);
  show(engsmook, true);
}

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

// Values of a other than 0 and 1 do nothing.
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
  a = 0;
}

void CameraSmoothFollow::fixedUpdate() {
  const Entity* t = Target.get();
  if (!t) return;
  const Transform& target = t->transform();
  transform().lookAt(target.position() + target.forward() * Offset.x);
  const Vec3 desired =
      target.position() + (-target.forward() + target.up() * Offset.y) * Offset.z;
  const Vec3 here = transform().position();
  const float d = glm::distance(here, desired);
  // Being proportional to distance, the step shrinks faster than the gap, so the camera settles
  // softly near the desired point.
  transform().setPosition(lerp(here, desired, d * time().deltaTime()));
}

void csCameraSmoothMove::lateUpdate() {
  if (!Target) {
    Target = world().findWithTag(Tag);
    if (!Target) return;
  }
  const Transform& target = Target->transform();
  const float dt = time().deltaTime();
  const float yaw =
      lerpAngle(transform().eulerAngles().y, target.eulerAngles().y, rotationDamping * dt);
  // With the default damping of 2 and a 0.02 s frame, 4% of the height gap closes: from 0 toward
  // 25, y becomes 1.
  const float y = lerp(transform().position().y, target.position().y + height, heightDamping * dt);
  Vec3 position = target.position() - fromEuler(Vec3(0.0f, yaw, 0.0f)) * axis::forward * Distance;
  position.y = y;
  transform().setPosition(position);
  transform().lookAt(target.position());
}

void RadarCam::start() { Player = GamePlayer_Selection::player(); }

void RadarCam::lateUpdate() {
  const FlightHud* hud = FlightHud::instance.get();
  // The display is hidden only when a HUD exists and its ison is set; without a HUD it is shown.
  show(radar, !(hud && hud->ison));
  if (!Player) Player = GamePlayer_Selection::player();
  if (!Player) return;
  const Transform& player = Player->transform();
  transform().setPosition(player.position() + Offset);
  const Vec3 own = transform().eulerAngles();
  transform().setEulerAngles(Vec3(own.x, player.eulerAngles().y, own.z));
}

void Targetcrosshr::start() {
  // The lookup runs once; if no entity has the tag, cam keeps its earlier value.
  if (Entity* e = world().findWithTag("0")) cam = e->getComponent<Camera>();
}

}  // namespace rs
