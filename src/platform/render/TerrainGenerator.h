#pragma once
// Procedural terrain heights from a seed: layered value noise shaped into hills, dunes, mesas
// or a plain, optionally sinking towards the edges into an island. The same seed always gives
// the same land.

#include <cstdint>

#include "platform/math/HeightField.h"
#include "platform/render/SurfacePattern.h"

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
  TerrainShapeKind kind = TerrainShapeKind::Hills;
  float duneDirection = 30.0f;   // dunes: degrees from +x, the way the wind blows
  float duneWavelength = 90.0f;  // dunes: ridge to ridge
  float terraceStep = 18.0f;     // mesas: height of one terrace
  float flatHeight = 2.0f;       // flat: the plain's height
  float flatRadius = 600.0f;     // flat: its reach from the field's centre
};

// Steepest lee face of a dune, degrees: sand slides down anything steeper.
constexpr float kDuneLeeSlope = 32.0f;

HeightField generateHeightField(const TerrainShape& shape, std::uint64_t seed);

}  // namespace rs
