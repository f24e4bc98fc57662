/*
 * Four showroom camera behaviours turn pointer input into rotation, once per frame. The two pivots
 * count how many frames a press lasts, follow the mouse axes only past kHoldFrames, and let their
 * speed ease towards zero after release. camrotater works from pointer positions instead: it adds
 * up the movement between frames into a pair of angles and places itself on a sphere around its
 * target. camrarotation takes no input.
 */
#include "player/cameras/ShowroomCameras.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"

namespace rs {

Ref<camrotater> camrotater::Instance;

namespace {

// Frames a press must last before a drag turns the pivot (shorter ones are taps).
constexpr float kHoldFrames = 3.0f;
// Degrees per frame, not per second: at 60 frames a second the idle spin makes 6 degrees a second.
constexpr float kIdleSpinDegrees = 0.1f;

bool pressed(const Input& input) { return input.getMouseButton(0) || input.touchCount() > 0; }

// Without an input service this yields the origin each time, so the differences camrotater takes
// come out as zero.
Vec3 pointer(const Component& c) {
  const Input* input = c.services().input;
  const Vec2 p = input ? input->pointerPosition() : Vec2(0.0f);
  return Vec3(p, 0.0f);
}

}  // namespace

void HoriPivott::update() {
  const Input* input = services().input;
  if (!input) return;
  const int touches = static_cast<int>(input->touchCount());
  if (touches <= 1 && lastTouch < 2) {
    if (touches == 0) lastTouch = 0;
    if (pressed(*input)) {
      holdTimer += 1.0f;
      // The counts 1, 2 and 3 do not pass this test, so the drag takes hold in the fourth frame of
      // a press.
      if (holdTimer > kHoldFrames) {
        speed = input->getAxis("Mouse X");
        xAxis = speed;
      }
    } else {
      speed = lerp(speed, 0.0f, time().deltaTime() * lerpSpeed);
    }
    // The second condition resets the count when a press ends without a mouse-up being reported;
    // otherwise the next tap would start from the old count and turn the pivot at once.
    if (input->getMouseButtonUp(0) || (touches == 0 && holdTimer > 0.0f && !pressed(*input))) {
      holdTimer = 0.0f;
    }
    transform().rotate(axis::up, rotationSpeed * speed, Space::World);
  } else {
    // When two fingers become one, this branch runs once more because lastTouch is still 2. It
    // then stores 1, and dragging can go on in the next frame.
    lastTouch = touches;
    speed = 0.0f;
  }
  transform().rotate(axis::up, kIdleSpinDegrees, Space::World);
}

void VertPivot_Spheree::start() {
  originalRotation = transform().localRotation();
  const Vec3 e = transform().localEulerAngles();
  originalXRot = e.x;
  originalYRot = e.y;
}

// Folds by one full turn at most before clamping: with limits -40 and 0, an angle of -370 becomes
// -10 and passes, while 370 becomes 10 and is cut to 0.
float VertPivot_Spheree::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void VertPivot_Spheree::update() {
  const Input* input = services().input;
  if (!input) return;
  if (pressed(*input)) {
    holdTimer += 1.0f;
    if (holdTimer > kHoldFrames) {
      vertSpeed = -input->getAxis("Mouse Y");
      yaxis = vertSpeed;
      horiSpeed = input->getAxis("Mouse X");
      xAxis = horiSpeed;
    }
  } else {
    const float t = time().deltaTime() * lerpSpeed;
    vertSpeed = lerp(vertSpeed, 0.0f, t);
    horiSpeed = lerp(horiSpeed, 0.0f, t);
    holdTimer = 0.0f;
  }
  // The two negative signs cancel: a "Mouse Y" of 1 gives a vertSpeed of -1, and at rotationSpeed
  // 2 rotationY grows by 1.6.
  rotationY += vertSpeed * rotationSpeed * -0.8f;
  rotationY = ClampAngle(rotationY, -maximumTilt, -minimumTilt);
  // The tilt is built from the stored start rotation, not added to the current one, so rotationY
  // alone decides it and rounding cannot pile up.
  transform().setLocalRotation(originalRotation * glm::angleAxis(rotationY * kDegToRad, -axis::right));
  transform().rotate(axis::up, rotationSpeed * horiSpeed, Space::World);
}

void camrotater::awake() {
  const Entity* t = target.get();
  // Only the length matters here: update() rotates this z vector to get the offset from the
  // target, so the starting distance becomes the orbit radius.
  direction = Vec3(0.0f, 0.0f, t ? glm::distance(transform().position(), t->transform().position()) : 0.0f);
  lastPosition = pointer(*this);
}

void camrotater::update() {
  if (!Instance) Instance = this;
  const Vec3 now = pointer(*this);
  const Vec3 delta = now - lastPosition;
  const Input* input = services().input;
  if (input && input->getMouseButton(0)) {
    movement += Vec3(delta.x * 0.1f, delta.y * 0.05f, 0.0f);
  } else {
    // Together with the 0.9 decay below, this settles at 10/3 of deltaTime per frame, about 3.3
    // degrees a second at a steady frame rate.
    movement += Vec3(time().deltaTime() / 3.0f, 0.0f, 0.0f);
  }
  // Movement carries over from frame to frame, so a single push of 1 degree turns 1 + 0.9 + 0.81
  // and so on, about 10 degrees in all.
  rotation += movement;
  rotation.y = std::clamp(rotation.y, -50.0f, 0.0f);
  if (const Entity* t = target.get()) {
    const Vec3 centre = t->transform().position();
    transform().setPosition(centre + fromEuler(Vec3(180.0f - rotation.y, rotation.x, 0.0f)) * direction);
    transform().lookAt(centre);
  }
  lastPosition = now;
  movement *= 0.9f;
}

void camrarotation::update() {
  // Aiming again before each straight slide is what bends the path around the target.
  if (const Entity* t = target.get()) transform().lookAt(t->transform().position());
  transform().translate(-axis::right * time().deltaTime());
}

}  // namespace rs
