#pragma once
// The scene's sky, sun and fog. The renderer uses the first enabled one; without one it
// uses these defaults (a clear afternoon over the sea).

#include "platform/core/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Drawable.h"

namespace rs {

struct EnvironmentSettings {
  Color skyTop{0.18f, 0.38f, 0.72f, 1.0f};
  Color skyHorizon{0.72f, 0.82f, 0.92f, 1.0f};
  Color ground{0.32f, 0.36f, 0.38f, 1.0f};   // below the horizon, seen from high up
  Vec3 sunDirection{-0.4f, -0.8f, 0.45f};     // the way the light travels
  Color sunColor{1.0f, 0.96f, 0.86f, 1.0f};
  Color ambientColor{0.38f, 0.42f, 0.5f, 1.0f};
  // Fog fades into the horizon colour; the far hills melt into the haze, which sells scale.
  float fogStart = 150.0f;
  float fogEnd = 1400.0f;
  float stars = 0.0f;  // night skies: how many stars show, 0 to 1
};

// Its fields are those of EnvironmentSettings, so a scene sets them by the same names.
class Environment : public Drawable, public EnvironmentSettings {
 public:
  const EnvironmentSettings& settings() const { return *this; }
  DrawableKind kind() const override { return DrawableKind::Environment; }
};

}  // namespace rs
