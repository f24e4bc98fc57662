/*
 * Holds a terrain's height field, answers height queries against it and turns it into a coloured,
 * faceted mesh. The field is made by Generate or handed in, and both ways pass through
 * setHeightField, which raises the revision. Queries move a world position into the field's space
 * by subtracting the entity's position, so rotation and scale play no part. buildMesh reads the
 * field cell by cell and asks surfaceAt for the look of each triangle.
 */
#include "platform/render/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace rs {
namespace {

// Clamping t here lets callers pass a raw ratio, such as the snow share in surfaceAt, which grows
// past 1 high above the snow line.
Color mixColor(const Color& a, const Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

}  // namespace

void Terrain::awake() {
  if (field_.heights.empty()) Generate();
}

void Terrain::Generate() {
  TerrainShape form;
  form.resolution = resolution;
  form.size = size;
  form.height = height;
  form.baseHeight = baseHeight;
  form.featureSize = featureSize;
  form.island = island;
  form.kind = shape;
  form.duneDirection = duneDirection;
  form.duneWavelength = duneWavelength;
  form.terraceStep = terraceStep;
  form.flatHeight = flatHeight;
  form.flatRadius = flatRadius;
  // A negative seed wraps to a large unsigned value, so it still gives a repeatable terrain.
  setHeightField(generateHeightField(form, static_cast<std::uint64_t>(seed)));
}

// The counter lets a holder of a built mesh tell that the field has changed since.
void Terrain::setHeightField(HeightField field) {
  field_ = std::move(field);
  ++revision_;
}

float Terrain::sampleHeight(const Vec3& worldPosition) const {
  const Vec3 local = worldPosition - transform().position();
  return field_.sample(local.x, local.z) + transform().position().y;
}

// Fills an empty field first, so it can be asked before awake has run. The bounds come from the
// field's own size, since a field handed in need not match the size member. Both borders count as
// inside.
std::optional<float> Terrain::groundHeightAt(float x, float z) {
  if (field_.heights.empty()) Generate();
  const Vec3 corner = transform().position();
  const float lx = x - corner.x;
  const float lz = z - corner.z;
  if (lx < 0.0f || lz < 0.0f || lx > field_.size || lz > field_.size) return std::nullopt;
  return field_.sample(lx, lz) + corner.y;
}

Terrain::Surface Terrain::surfaceAt(float heightAboveSea, float slopeDegrees, float fromCentre) const {
  // With rockSlope 35 the share is 0 up to 35 degrees, 0.5 at 39 and 1 from 43.
  const float rockShare = std::clamp((slopeDegrees - rockSlope) / 8.0f, 0.0f, 1.0f);
  // The pattern follows the colour that holds most of the face.
  auto withRock = [&](Color c, SurfacePattern p) {
    return Surface{mixColor(c, rockColor, rockShare), rockShare > 0.5f ? SurfacePattern::Rock : p};
  };
  switch (style) {
    case TerrainStyle::Meadow: break;
    case TerrainStyle::Desert: return withRock(sandColor, SurfacePattern::Sand);
    case TerrainStyle::Snow: {
      // Ice only where it could freeze flat: low and level.
      const float ice = std::clamp((sandHeight - heightAboveSea) / 2.0f, 0.0f, 1.0f) *
                        std::clamp((12.0f - slopeDegrees) / 4.0f, 0.0f, 1.0f);
      // With sandHeight 4, a face at height 3 and 10 degrees gets 0.5 * 0.5 = 0.25 ice: a slight
      // tint, still with the snow pattern.
      return withRock(mixColor(snowColor, iceColor, ice), ice > 0.5f ? SurfacePattern::Ice : SurfacePattern::Snow);
    }
    case TerrainStyle::City: {
      // With flatRadius 600 the ground is half sand at 620 from the centre and all sand from 640.
      const float out = std::clamp((fromCentre - flatRadius) / 40.0f, 0.0f, 1.0f);
      return withRock(mixColor(concreteColor, sandColor, out),
                      out > 0.5f ? SurfacePattern::Sand : SurfacePattern::Concrete);
    }
  }
  Color c = heightAboveSea < sandHeight ? sandColor : grassColor;
  // The pattern can't blend, so it switches at 1.5, halfway through the colour's 3-unit blend.
  SurfacePattern p = heightAboveSea < sandHeight + 1.5f ? SurfacePattern::Sand : SurfacePattern::Grass;
  // Short blends between the bands keep the faceted look but avoid hard stripes.
  if (heightAboveSea >= sandHeight && heightAboveSea < sandHeight + 3.0f) {
    c = mixColor(sandColor, grassColor, (heightAboveSea - sandHeight) / 3.0f);
  }
  if (slopeDegrees > rockSlope) c = mixColor(c, rockColor, rockShare);
  if (rockShare > 0.5f) p = SurfacePattern::Rock;
  // Snow comes after rock, so it also covers steep faces high up. With snowHeight 110 the pattern
  // changes above 115 and the colour is full at 120.
  if (heightAboveSea > snowHeight) {
    const float snow = (heightAboveSea - snowHeight) / 10.0f;
    c = mixColor(c, snowColor, snow);
    if (snow > 0.5f) p = SurfacePattern::Snow;
  }
  return Surface{c, p};
}

void Terrain::buildMesh(MeshData& out) const { buildMesh(out, 0, 0, cellsPerSide(), cellsPerSide()); }

void Terrain::buildMesh(MeshData& out, int x0, int z0, int x1, int z1) const {
  out.clear();
  const int n = field_.resolution;
  if (n < 2) return;
  x0 = std::clamp(x0, 0, n - 1);
  z0 = std::clamp(z0, 0, n - 1);
  // Using x0 as the lower bound turns a reversed range into an empty one; otherwise the unsigned
  // cell count would wrap to a huge number.
  x1 = std::clamp(x1, x0, n - 1);
  z1 = std::clamp(z1, z0, n - 1);
  const float cell = field_.cell();
  const auto cells = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(z1 - z0);
  out.vertices.reserve(cells * 6);
  out.indices.reserve(cells * 6);
  // World height 0 in local terms. With the entity at y = -5 this is 5, so a local height of 12
  // lies 7 above the sea.
  const float seaLevel = 0.0f - transform().position().y;
  const float middle = field_.size * 0.5f;
  auto point = [&](int x, int z) {
    return Vec3(static_cast<float>(x) * cell, field_.at(x, z), static_cast<float>(z) * cell);
  };
  // Each triangle gets three vertices of its own, because sharing them would force neighbouring
  // faces to share a normal, colour and pattern.
  auto triangle = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
    // Clockwise seen from above (y up, z forward, left-handed).
    Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    if (normal.y < 0.0f) normal = -normal;
    const float slope = std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * kRadToDeg;
    const Vec3 centre = (a + b + c) / 3.0f;
    const Surface surface =
        surfaceAt(centre.y - seaLevel, slope, std::hypot(centre.x - middle, centre.z - middle));
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const Vec3* p : {&a, &b, &c}) {
      Vertex v;
      v.position = *p;
      v.normal = normal;
      packColor(surface.color, v.color);
      v.pattern = static_cast<std::uint8_t>(surface.pattern);
      out.vertices.push_back(v);
    }
    out.indices.push_back(base);
    out.indices.push_back(base + 1);
    out.indices.push_back(base + 2);
  };
  for (int z = z0; z < z1; ++z) {
    for (int x = x0; x < x1; ++x) {
      const Vec3 p00 = point(x, z);
      const Vec3 p10 = point(x + 1, z);
      const Vec3 p01 = point(x, z + 1);
      const Vec3 p11 = point(x + 1, z + 1);
      // From above: x right, z up the page; clockwise is 00 -> 01 -> 11.
      triangle(p00, p01, p11);
      triangle(p00, p11, p10);
    }
  }
}

}  // namespace rs
