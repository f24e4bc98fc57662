/*
 * Computes the sea's waves on the CPU and builds the flat grid they are drawn on. Both wave
 * heights and mesh depend only on the fields and arguments, so nothing is cached here.
 */
#include "platform/render/Water.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace rs {

// Two sines of different direction and pace hide the repeat. Halving their sum keeps the offset
// within plus or minus height.
float waveOffset(float x, float z, float t, float height, float length, float speed) {
  const float k = 6.2831853f / std::max(length, 0.01f);
  const float a = std::sin(k * x + speed * t);
  const float b = std::sin(k * 0.73f * (0.8f * z + 0.6f * x) + 1.37f * speed * t);
  return height * 0.5f * (a + b);
}

float Water::surfaceHeight(float x, float z, double t) const {
  return transform().position().y +
         waveOffset(x, z, static_cast<float>(t), waveHeight, waveLength, waveSpeed);
}

void Water::buildMesh(MeshData& out) const {
  out.clear();
  const int n = std::max(1, resolution);
  const float half = size * 0.5f;
  // t in [-1, 1] maps to t * |t|: cells near the eye are small enough for the waves.
  auto coord = [&](int i) {
    // With size 12000 and resolution 96, cells beside the centre are about 2.6 units wide and
    // those at the rim about 247.
    const float t = static_cast<float>(i) / static_cast<float>(n) * 2.0f - 1.0f;
    return t * std::abs(t) * half;
  };
  Color c = color;
  std::uint8_t packed[4];
  packColor(c, packed);
  out.vertices.reserve(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1));
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      Vertex v;
      v.position = Vec3(coord(x), 0.0f, coord(z));
      std::copy(packed, packed + 4, v.color);
      out.vertices.push_back(v);
    }
  }
  const auto row = static_cast<std::uint32_t>(n + 1);
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(n); ++z) {
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(n); ++x) {
      const std::uint32_t i00 = z * row + x;
      const std::uint32_t i10 = i00 + 1;
      const std::uint32_t i01 = i00 + row;
      const std::uint32_t i11 = i01 + 1;
      // Both triangles run clockwise seen from above, as in the terrain mesh.
      out.indices.insert(out.indices.end(), {i00, i01, i11, i00, i11, i10});
    }
  }
}

}  // namespace rs
