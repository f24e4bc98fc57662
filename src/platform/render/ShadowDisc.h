#pragma once
// A soft dark disc laid on the ground under a helicopter or unit. Whoever owns it moves its
// entity to the ground point (with the entity's up axis along the ground's normal) and sets
// how dark it is; the renderer draws them all in one batch over the ground.

#include "platform/render/Drawable.h"

namespace rs {

class ShadowDisc : public Drawable {
 public:
  float size = 8.0f;      // diameter in world units
  float opacity = 0.45f;  // 0: none, 1: black

  DrawableKind kind() const override { return DrawableKind::Shadow; }
};

}  // namespace rs
