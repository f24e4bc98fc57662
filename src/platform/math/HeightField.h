#pragma once
// A square grid of terrain heights, shared by the terrain's model and its collider.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Math.h"

namespace rs {

struct HeightField {
  int resolution = 0;        // samples per side (>= 2)
  float size = 0.0f;         // world units per side; the grid starts at the owner's origin
  std::vector<float> heights;  // resolution * resolution, row by row along z

  float cell() const { return resolution > 1 ? size / static_cast<float>(resolution - 1) : 0.0f; }
  float at(int x, int z) const {
    x = std::clamp(x, 0, resolution - 1);
    z = std::clamp(z, 0, resolution - 1);
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution) +
                   static_cast<std::size_t>(x)];
  }
  float minHeight() const { return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end()); }
  float maxHeight() const { return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end()); }

  // Bilinear height at local (x, z); clamped to the edges.
  float sample(float x, float z) const {
    if (resolution < 2) return 0.0f;
    const float c = cell();
    const float gx = std::clamp(x / c, 0.0f, static_cast<float>(resolution - 1));
    const float gz = std::clamp(z / c, 0.0f, static_cast<float>(resolution - 1));
    const int x0 = static_cast<int>(std::floor(gx));
    const int z0 = static_cast<int>(std::floor(gz));
    const float fx = gx - static_cast<float>(x0);
    const float fz = gz - static_cast<float>(z0);
    const float a = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * fx;
    const float b = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * fx;
    return a + (b - a) * fz;
  }

  // Upward surface normal at local (x, z), from central differences.
  Vec3 normal(float x, float z) const {
    const float c = std::max(cell(), 1e-3f);
    const float dx = sample(x + c, z) - sample(x - c, z);
    const float dz = sample(x, z + c) - sample(x, z - c);
    return glm::normalize(Vec3(-dx, 2.0f * c, -dz));
  }
};

}  // namespace rs
