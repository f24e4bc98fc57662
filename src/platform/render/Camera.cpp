/*
 * Finds the main camera, builds its matrices and converts between world and screen points. Both
 * directions go through viewProjection() and pixelSize(), so a point and the ray cast back through
 * its pixel agree as long as neither the camera nor its target changes in between. The camera
 * lists itself with the renderer when enabled and leaves through the stored renderer pointer.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace rs {
namespace {

// Shown when nothing says how big the screen is (a camera without renderer or texture).
constexpr Vec2 kFallbackScreen{1280.0f, 720.0f};

}  // namespace

Camera* Camera::main(const World& world) {
  if (Entity* e = world.findWithTag("MainCamera")) {
    // A tagged entity whose camera is absent or inactive does not end the search; the flagged
    // cameras are tried next.
    if (auto* c = e->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  }
  for (Component* c : world.components()) {
    auto* camera = dynamic_cast<Camera*>(c);
    if (camera && camera->isMainCamera && camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

Vec2 Camera::pixelSize() const {
  if (targetTexture) {
    return Vec2(static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height));
  }
  if (const Renderer* r = services().renderer) return r->screenSize();
  return kFallbackScreen;
}

float Camera::aspect() const {
  const Vec2 size = pixelSize();
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  // Scale is ignored: a scaled camera parent must not stretch the picture.
  const Mat4 pose = compose(transform().position(), transform().rotation(), Vec3(1.0f));
  return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
  // The near plane is held above zero and the far plane beyond it, because the projection divides
  // by their difference.
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  if (orthographic) {
    // orthographicSize is half the height: 50 at an aspect of 2 shows 200 by 100 world units.
    const float h = orthographicSize;
    const float w = h * aspectRatio;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspectRatio, nearPlane, farPlane);
}

Vec3 projectToScreen(const Mat4& viewProjection, const Vec3& world, const Vec2& pixels,
                     float viewDepth) {
  const Vec4 clip = viewProjection * Vec4(world, 1.0f);
  // Points behind the eye project mirrored; dividing by |w| keeps them on the side they are.
  const float w = std::abs(clip.w) > 1e-12f ? std::abs(clip.w) : 1e-12f;
  const float nx = clip.x / w;
  const float ny = clip.y / w;
  // Maps -1..1 to pixels, so 0 on a 1280 pixel width lands at 640. The z returned is the caller's
  // viewDepth, not the clip depth.
  return Vec3((nx * 0.5f + 0.5f) * pixels.x, (ny * 0.5f + 0.5f) * pixels.y, viewDepth);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const float depthAlong = glm::dot(world - transform().position(), transform().forward());
  return projectToScreen(viewProjection(), world, pixelSize(), depthAlong);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec2 size = pixelSize();
  Vec3 p = worldToScreenPoint(world);
  p.x /= size.x;
  p.y /= size.y;
  return p;
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
  const Vec2 size = pixelSize();
  // The inverse of the mapping in projectToScreen: x = 960 of 1280 gives 0.5.
  const Vec2 ndc((screen.x / size.x) * 2.0f - 1.0f, (screen.y / size.y) * 2.0f - 1.0f);
  const Mat4 inverse = glm::inverse(viewProjection());
  // Depth runs from -1 at the near plane to 1 at the far plane in this projection, so the two
  // points span the view volume. Each needs its own divide by w after the inverse, and the ray
  // starts on the near plane rather than at the camera's position.
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = Vec3(nearPoint);
  ray.direction = normalizedOrZero(Vec3(farPoint) - Vec3(nearPoint));
  return ray;
}

void Camera::onEnable() {
  if (Renderer* r = services().renderer) r->addCamera(*this);
}

void Camera::onDisable() {
  if (renderer_) renderer_->removeCamera(*this);
}

void Camera::onDestroy() {
  if (renderer_) renderer_->removeCamera(*this);
}

}  // namespace rs
