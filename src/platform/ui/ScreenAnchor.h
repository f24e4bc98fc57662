#pragma once
// Keeps a widget over a point of the world: a health bar over its target. Each layout puts the
// pivot of its own RectTransform at the camera's screen point of the target's position plus
// `offset` (the layout before drawing included, so the bar never trails a camera that moved
// late). In its late update it shows `content` while that point is in front of the camera and
// on screen, and hides it otherwise or once the target is gone. `content` is a child of the
// anchor's entity (hiding the anchor itself would stop it).

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"

namespace rs {

class ScreenAnchor : public Component {
 public:
  Ref<Entity> target;
  Vec3 offset{0.0f};  // world space, added to the target's position
  Ref<Entity> content;
  Ref<Camera> camera;  // the main camera when unset

  // Where the point sits in the camera's view: x, y 0..1 from the bottom left, z its distance
  // in front of the camera. Nothing without a target or a camera.
  std::optional<Vec3> viewportPoint() const;
  // Whether the point can be seen: in front of the camera and inside its view.
  bool pointVisible() const;

  void lateUpdate() override;

 private:
  friend class UiSystem;
  // The camera it is seen through, when that is on.
  const Camera* viewCamera() const;
  // Sets the RectTransform's anchored position so its pivot lands on the point, inside
  // `parent` (screen pixels, y down) at `scale` pixels per canvas unit.
  void place(const Rect& parent, float scale, const Vec2& screenSize);
};

}  // namespace rs
