#pragma once
// Ground made from a height field, dressed by its style: coloured and patterned by height
// (sand, grass, rock, snow) and by slope (steep faces show rock); a city's streets are drawn
// over it. The field is generated from the seed on awake unless code or the
// scene filled it first; the physics terrain collider reads the same field.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/GroundSurface.h"
#include "platform/math/HeightField.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"
#include "platform/render/SurfacePattern.h"
#include "platform/render/TerrainGenerator.h"

namespace rs {

class Terrain : public Drawable, public GroundSurface {
 public:
  // Generation (used when the field is empty).
  int seed = 1;
  int resolution = 129;
  float size = 2000.0f;
  float height = 160.0f;
  float baseHeight = -20.0f;
  float featureSize = 500.0f;
  float island = 0.0f;
  TerrainShapeKind shape = TerrainShapeKind::Hills;
  float duneDirection = 30.0f;    // degrees from +x: the wind across the ridges
  float duneWavelength = 90.0f;   // ridge to ridge
  float terraceStep = 18.0f;      // mesas: height of one terrace
  float flatHeight = 2.0f;        // flat: the plain's height
  float flatRadius = 600.0f;      // flat: the plain reaches this far from the centre
  // Dress.
  TerrainStyle style = TerrainStyle::Meadow;
  float streetSpacing = 100.0f;   // city: streets along x and z through multiples of this
  float streetWidth = 16.0f;
  // Colours.
  Color sandColor{0.86f, 0.78f, 0.55f, 1.0f};
  Color grassColor{0.36f, 0.58f, 0.26f, 1.0f};
  Color rockColor{0.5f, 0.46f, 0.42f, 1.0f};
  Color snowColor{0.95f, 0.96f, 0.98f, 1.0f};
  Color iceColor{0.74f, 0.85f, 0.93f, 1.0f};       // snow: frozen flats by the sea
  Color concreteColor{0.6f, 0.59f, 0.56f, 1.0f};   // city: the blocks between the streets
  Color asphaltColor{0.2f, 0.2f, 0.22f, 1.0f};     // city: the streets
  float sandHeight = 4.0f;     // up to here above sea level: beach
  float snowHeight = 110.0f;   // from here up: snow
  float rockSlope = 35.0f;     // degrees; steeper faces are rock

  void awake() override;

  // Replaces the field with one made from the generation fields.
  void Generate();
  void setHeightField(HeightField field);
  const HeightField& heightField() const { return field_; }
  // Ground height under a world position (the entity's origin is the field's corner).
  float sampleHeight(const Vec3& worldPosition) const;
  std::optional<float> groundHeightAt(float x, float z) override;
  struct Surface {
    Color color;
    SurfacePattern pattern = SurfacePattern::None;
  };
  // What a face at `heightAboveSea` with this slope (degrees) gets; `fromCentre` is its
  // distance from the field's centre (a city's blocks end at flatRadius).
  Surface surfaceAt(float heightAboveSea, float slopeDegrees, float fromCentre = 0.0f) const;
  Color colorAt(float heightAboveSea, float slopeDegrees) const {
    return surfaceAt(heightAboveSea, slopeDegrees).color;
  }
  // Faceted mesh in the terrain's local space: every cell, or the cells [x0, x1) x [z0, z1)
  // (the renderer draws the land in chunks so it can skip those out of view).
  void buildMesh(MeshData& out) const;
  void buildMesh(MeshData& out, int x0, int z0, int x1, int z1) const;
  // Cells per side of the field (resolution - 1).
  int cellsPerSide() const { return std::max(0, field_.resolution - 1); }
  std::uint32_t revision() const { return revision_; }

  DrawableKind kind() const override { return DrawableKind::Terrain; }

 private:
  HeightField field_;
  std::uint32_t revision_ = 0;
};

}  // namespace rs
