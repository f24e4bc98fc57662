#pragma once
// A strip of points drawn as a camera-facing ribbon: tracers, laser sights, tow cables.
// With `trail` on, the entity's own recent positions make the strip (a tracer's streak).

#include <vector>

#include "platform/core/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Drawable.h"

namespace rs {

class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.2f;
  float endWidth = 0.2f;
  Color startColor{1.0f, 0.9f, 0.5f, 1.0f};
  Color endColor{1.0f, 0.6f, 0.2f, 0.0f};
  bool additive = true;
  bool trail = false;
  float trailTime = 0.15f;  // seconds of history a trail keeps
  int trailPoints = 8;

  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

  void SetPosition(int index, const Vec3& p);
  // The points in world space (for a trail: oldest first), written into `out` (cleared first).
  void worldPoints(std::vector<Vec3>& out) const;

  DrawableKind kind() const override { return DrawableKind::Line; }

 private:
  std::vector<float> trailAges_;
};

}  // namespace rs
