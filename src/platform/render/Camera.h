#pragma once
// A camera: where a view is drawn from, its lens, and the screen or texture it draws into.
// The main camera is the first active one tagged "MainCamera", else the first flagged
// isMainCamera. Screen points are pixels from the bottom left, z the distance in front of
// the camera along its forward axis (negative behind it).

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/RenderTexture.h"

namespace rs {

class Renderer;

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
};

enum class CameraClear : int { Sky, SolidColor, DepthOnly };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 2000.0f;
  float depth = 0.0f;  // cameras draw in increasing depth
  bool isMainCamera = false;
  bool orthographic = false;
  float orthographicSize = 50.0f;  // half the view's height in world units
  CameraClear clearFlags = CameraClear::Sky;
  Color backgroundColor{0.2f, 0.3f, 0.45f, 1.0f};
  int cullingMask = -1;  // bit n set: entities on layer n are drawn
  std::shared_ptr<RenderTexture> targetTexture;

  static Camera* main(const World& world);

  // Pixel size of what the camera draws into: its texture, else the screen.
  Vec2 pixelSize() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspectRatio) const;
  Mat4 viewProjection() const { return projectionMatrix(aspect()) * viewMatrix(); }

  Vec3 worldToScreenPoint(const Vec3& world) const;
  // x, y in 0..1 from the bottom left; z as for screen points.
  Vec3 worldToViewportPoint(const Vec3& world) const;
  // The ray from the camera through a screen point (pixels from the bottom left).
  Ray screenPointToRay(const Vec2& screen) const;

  bool drawsLayer(int layer) const {
    return layer < 0 || layer > 31 || (cullingMask & (1 << layer)) != 0;
  }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;
};

// The projection behind Camera::worldToScreenPoint, for any view-projection matrix.
// `viewDepth` is the point's distance along the view direction.
Vec3 projectToScreen(const Mat4& viewProjection, const Vec3& world, const Vec2& pixels,
                     float viewDepth);

}  // namespace rs
