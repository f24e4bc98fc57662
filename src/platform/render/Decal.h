#pragma once
// A projected marker (the aim point on the ground): a ring with a cross, laid on the surface
// the entity looks at along its forward axis. Drawn over the ground with a depth offset.

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"

namespace rs {

class Decal : public Drawable {
 public:
  float size = 6.0f;  // diameter in world units
  Color color{1.0f, 0.25f, 0.15f, 0.9f};
  float thickness = 0.12f;  // ring width as a share of the radius
  bool cross = true;

  DrawableKind kind() const override { return DrawableKind::Decal; }
};

}  // namespace rs
