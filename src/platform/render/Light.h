#pragma once
// A lamp of the scene: a point light (base lamps, fires) or a spot light (searchlights) along
// the entity's forward axis. The renderer lights models, terrain and water with the brightest
// few near the camera; a spot light with a beam also draws its cone of light in the haze.

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"

namespace rs {

enum class LightType : int { Point, Spot };

class Light : public Drawable {
 public:
  LightType type = LightType::Point;
  Color color{1.0f, 0.85f, 0.6f, 1.0f};
  float intensity = 1.0f;
  float range = 60.0f;       // world units; no light beyond
  float spotAngle = 30.0f;   // degrees, full cone (spot lights)
  bool beam = false;         // spot lights: draw the cone of light

  DrawableKind kind() const override { return DrawableKind::Light; }
};

}  // namespace rs
