#pragma once
// Camera-facing quads of particles, line ribbons and decals, built on the CPU each frame into
// buffers the renderer keeps (no allocation once they have grown). Triangles, 6 vertices per
// quad; uv.z picks the pattern the effect shader draws (0 disc, 1 ribbon, 2+ marker ring).

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace rs {

class ParticleSystem;
class LineRenderer;
class Decal;

struct EffectVertex {
  Vec3 position{0.0f};
  std::uint8_t color[4] = {255, 255, 255, 255};
  Vec3 uv{0.0f};
};

void appendParticles(const ParticleSystem& system, const Vec3& cameraRight, const Vec3& cameraUp,
                     std::vector<EffectVertex>& out);
// `scratch` holds the line's world points between calls.
void appendLine(const LineRenderer& line, const Vec3& cameraPosition, std::vector<Vec3>& scratch,
                std::vector<EffectVertex>& out);
void appendDecal(const Decal& decal, std::vector<EffectVertex>& out);

}  // namespace rs
