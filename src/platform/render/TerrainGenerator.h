#pragma once
// Procedural terrain heights from a seed: layered value noise, optionally sinking towards the
// edges into an island. The same seed always gives the same land.

#include <cstdint>

#include "platform/math/HeightField.h"

namespace rs {

struct TerrainShape {
  int resolution = 129;        // samples per side
  float size = 2000.0f;        // world units per side
  float height = 160.0f;       // highest hills above baseHeight
  float baseHeight = -20.0f;   // lowest ground (below sea level 0 gives beaches and bays)
  float featureSize = 500.0f;  // width of the largest hills
  int octaves = 5;
  float roughness = 0.48f;     // how much each finer layer adds
  float island = 0.0f;         // 0: open land; 1: edges sink to the sea bed
};

HeightField generateHeightField(const TerrainShape& shape, std::uint64_t seed);

}  // namespace rs
