/*
 * Ties a widget to a point in the world. place() projects the target and moves the widget's
 * RectTransform there, while lateUpdate() separately shows or hides `content` by whether the point
 * is in view. Both depend on the same choice of camera.
 */
#include "platform/ui/ScreenAnchor.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace rs {

// An assigned camera that is inactive gives null; it does not fall back to the main one.
const Camera* ScreenAnchor::viewCamera() const {
  const Camera* cam = camera ? camera.get() : Camera::main(world());
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

// The result is not limited to 0..1, so place() also follows points beyond the screen's edges.
std::optional<Vec3> ScreenAnchor::viewportPoint() const {
  const Entity* t = target.get();
  const Camera* cam = viewCamera();
  if (!t || !cam) return std::nullopt;
  return cam->worldToViewportPoint(t->transform().position() + offset);
}

bool ScreenAnchor::pointVisible() const {
  const Entity* t = target.get();
  const Camera* cam = viewCamera();
  if (!t || !cam) return false;
  const Vec3 p = cam->worldToViewportPoint(t->transform().position() + offset);
  // The depth test is needed because a point behind the camera can still project into 0..1.
  return p.z >= cam->nearClipPlane && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

void ScreenAnchor::lateUpdate() {
  Entity* shown = content.get();
  // Never the anchor's own entity or one above it: hidden, it could not show itself again.
  if (!shown || shown == &entity() || entity().isDescendantOf(*shown)) return;
  const bool visible = pointVisible();
  if (shown->activeSelf() != visible) shown->setActive(visible);
}

void ScreenAnchor::place(const Rect& parent, float scale, const Vec2& screenSize) {
  RectTransform* rt = entity().getComponent<RectTransform>();
  const std::optional<Vec3> p = viewportPoint();
  // Written as a negation so that a NaN scale is refused too.
  if (!rt || !p || !(scale > 0.0f)) return;
  // The point in y-up pixels from the parent rect's bottom left, where resolveRect works.
  const Vec2 point(p->x * screenSize.x - parent.x,
                   (parent.y + parent.height) - (1.0f - p->y) * screenSize.y);
  const Vec2 parentSize(parent.width, parent.height);
  const Vec2 anchorLo = rt->anchorMin * parentSize;
  const Vec2 anchorHi = rt->anchorMax * parentSize;
  // With both anchors at 0.5 in an 800 pixel wide parent, a point at 600 and scale 2 give (600 -
  // 400) / 2 = 100 units. With stretched anchors, the pivot picks the reference point within their
  // span.
  rt->anchoredPosition = (point - anchorLo - (anchorHi - anchorLo) * rt->pivot) / scale;
}

}  // namespace rs
