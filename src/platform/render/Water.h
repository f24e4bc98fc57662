#pragma once
// A sea surface: a square grid centred on the entity whose waves run in the vertex shader.
// surfaceHeight gives the same waves on the CPU for floating things.

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace rs {

class Water : public Drawable {
 public:
  float size = 12000.0f;  // world units per side; wide enough to reach past the haze
  int resolution = 96;    // quads per side; fine near the centre, coarse at the rim
  Color color{0.12f, 0.42f, 0.62f, 0.86f};
  Color deepColor{0.03f, 0.16f, 0.32f, 1.0f};
  float waveHeight = 0.6f;
  float waveLength = 24.0f;
  float waveSpeed = 1.2f;
  float caustics = 0.6f;  // strength of the light patterns on the shallow sea bed, 0 to 1
  float foam = 0.5f;      // whitecaps on the crests and surf along the shore, 0 to 1

  // Height of the surface above the entity's height at world (x, z) and game time t.
  float surfaceHeight(float x, float z, double t) const;
  // Flat grid in local space, its cells growing from the centre to the rim (the renderer keeps
  // the centre under the camera); the waves are added when drawn.
  void buildMesh(MeshData& out) const;

  DrawableKind kind() const override { return DrawableKind::Water; }
};

// The wave function shared with the water shader (keep both in step).
float waveOffset(float x, float z, float t, float height, float length, float speed);

}  // namespace rs
