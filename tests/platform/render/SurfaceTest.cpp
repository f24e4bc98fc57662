/*
 * Checks how surfaces get their pattern: the texels generated for it, the number a mesh vertex
 * carries, and the choice Terrain makes from height, slope and distance from the centre. The
 * texture tests generate into a plain byte vector and read it through texelOf. The terrain tests
 * add a Terrain to the fixture's world and set its style, then either ask surfaceAt directly or
 * call Generate and buildMesh and look at the vertices.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>

#include "RenderFixture.h"
#include "platform/render/Model.h"
#include "platform/render/PatternTextures.h"
#include "platform/render/Terrain.h"

namespace rs::test {
namespace {

// Layers lie one after another, rows within a layer, four bytes a texel. With a side of 64, layer
// 1 at x 2, y 3 would start at ((1 * 64 + 3) * 64 + 2) * 4 = 17160. Nothing checks the range, so x
// and y must stay below the side.
const std::uint8_t* texelOf(const std::vector<std::uint8_t>& t, int layer, int x, int y) {
  const std::size_t side = kPatternTextureSize;
  return t.data() + ((static_cast<std::size_t>(layer) * side + static_cast<std::size_t>(y)) * side +
                     static_cast<std::size_t>(x)) * 4;
}

TEST(PatternTexturesTest, EveryPatternTilesWithoutSeamsAndNoneIsNeutral) {
  std::vector<std::uint8_t> t;
  generatePatternTextures(t);
  constexpr int n = kPatternTextureSize;
  ASSERT_EQ(t.size(), static_cast<std::size_t>(n) * n * 4 * kPatternCount);
  for (int y = 0; y < n; y += 7) {
    for (int x = 0; x < n; x += 7) EXPECT_EQ(texelOf(t, 0, x, y)[0], 128);
  }
  for (int p = 1; p < kPatternCount; ++p) {
    SCOPED_TRACE(p);
    // Opposite edges are neighbours when the tile repeats: they differ no more than
    // neighbours inside it do.
    double inside = 0.0;
    double across = 0.0;
    std::set<int> values;
    // Walks down the rows, comparing two middle columns with each other and the last column with
    // the first. The factor 37 scatters the value samples over many rows, so a striped pattern
    // still shows its detail.
    for (int i = 0; i < n; ++i) {
      inside += std::abs(texelOf(t, p, n / 2, i)[1] - texelOf(t, p, n / 2 + 1, i)[1]);
      across += std::abs(texelOf(t, p, n - 1, i)[1] - texelOf(t, p, 0, i)[1]);
      values.insert(texelOf(t, p, i, (i * 37) % n)[1]);
    }
    // The added 4 levels a row keep the bound usable when the middle columns happen to be equal
    // and inside is 0.
    EXPECT_LT(across, inside * 3.0 + 4.0 * n);
    EXPECT_GT(values.size(), 3u);  // shows some detail
    EXPECT_GT(patternTileSize(static_cast<SurfacePattern>(p)), 0.5f);
  }
}

TEST(PatternTexturesTest, GenerationIsQuickEnoughForStartUp) {
  // A loose bound (sanitized debug build); the release figure is far lower.
  std::vector<std::uint8_t> t;
  // The vector starts empty, so the time includes growing it.
  const auto start = std::chrono::steady_clock::now();
  generatePatternTextures(t);
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 2000.0);
}

TEST(ModelTest, PartsCarryTheirPatternToEveryVertex) {
  Model m;
  m.addPart(ModelPart{Shape::Box, colors::white, Vec3(0), Vec3(0), Vec3(1), SurfacePattern::Windows});
  m.addPart(ModelPart{});  // None
  MeshData mesh;
  m.buildMesh(mesh);
  // Two parts of 24 vertices, 4 corners on each of a box's 6 faces, in the order the parts were
  // added.
  ASSERT_EQ(mesh.vertices.size(), 48u);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(mesh.vertices[i].pattern, static_cast<int>(SurfacePattern::Windows));
  for (std::size_t i = 24; i < 48; ++i) EXPECT_EQ(mesh.vertices[i].pattern, 0);
}

class TerrainStyleTest : public RenderFixture {
 protected:
  // Each call makes a new entity, so a colour changed on one terrain does not reach the next. The
  // style is set after the component was added, so surfaceAt has to read it when called.
  Terrain& terrain(TerrainStyle style) {
    auto& t = world.createEntity("Ground").addComponent<Terrain>();
    t.style = style;
    return t;
  }
};

TEST_F(TerrainStyleTest, EachStyleDressesItsBands) {
  struct Case {
    TerrainStyle style;
    float height, slope, fromCentre;
    SurfacePattern pattern;
  };
  // Neighbouring rows mostly change one input to show which one decides: in the Meadow at height
  // 40, slope 2 gives Grass and slope 60 gives Rock. The distance matters in the City rows, where
  // 100 is Concrete and 900 is Sand.
  const Case cases[] = {
      {TerrainStyle::Meadow, 1.0f, 2.0f, 0.0f, SurfacePattern::Sand},
      {TerrainStyle::Meadow, 40.0f, 2.0f, 0.0f, SurfacePattern::Grass},
      {TerrainStyle::Meadow, 40.0f, 60.0f, 0.0f, SurfacePattern::Rock},
      {TerrainStyle::Meadow, 150.0f, 2.0f, 0.0f, SurfacePattern::Snow},
      {TerrainStyle::Desert, 40.0f, 2.0f, 0.0f, SurfacePattern::Sand},   // no grass
      {TerrainStyle::Desert, 150.0f, 2.0f, 0.0f, SurfacePattern::Sand},  // nor snow
      {TerrainStyle::Desert, 40.0f, 60.0f, 0.0f, SurfacePattern::Rock},
      {TerrainStyle::Snow, 1.0f, 2.0f, 0.0f, SurfacePattern::Ice},       // frozen flats
      {TerrainStyle::Snow, 1.0f, 25.0f, 0.0f, SurfacePattern::Snow},     // a bank by the sea
      {TerrainStyle::Snow, 30.0f, 2.0f, 0.0f, SurfacePattern::Snow},
      {TerrainStyle::Snow, 30.0f, 60.0f, 0.0f, SurfacePattern::Rock},
      {TerrainStyle::City, 2.0f, 1.0f, 100.0f, SurfacePattern::Concrete},
      {TerrainStyle::City, 2.0f, 1.0f, 900.0f, SurfacePattern::Sand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " at " + std::to_string(c.height) + " slope " +
                 std::to_string(c.slope));
    Terrain& t = terrain(c.style);
    EXPECT_EQ(t.surfaceAt(c.height, c.slope, c.fromCentre).pattern, c.pattern);
  }
  // The colour fields still set the colours.
  Terrain& desert = terrain(TerrainStyle::Desert);
  desert.sandColor = Color{0.9f, 0.1f, 0.1f, 1.0f};
  EXPECT_EQ(desert.surfaceAt(40.0f, 2.0f).color, desert.sandColor);
  Terrain& snow = terrain(TerrainStyle::Snow);
  EXPECT_EQ(snow.surfaceAt(1.0f, 2.0f).color, snow.iceColor);
  EXPECT_EQ(snow.surfaceAt(30.0f, 2.0f).color, snow.snowColor);
  Terrain& city = terrain(TerrainStyle::City);
  EXPECT_EQ(city.surfaceAt(2.0f, 1.0f, 10.0f).color, city.concreteColor);
}

TEST_F(TerrainStyleTest, TheMeshCarriesEachFacesPattern) {
  Terrain& t = terrain(TerrainStyle::Desert);
  t.resolution = 9;
  // Adding the component already made a field at the default resolution; this replaces it with the
  // 9 x 9 one.
  t.Generate();
  MeshData mesh;
  t.buildMesh(mesh);
  for (const Vertex& v : mesh.vertices) {
    EXPECT_TRUE(v.pattern == static_cast<int>(SurfacePattern::Sand) || v.pattern == static_cast<int>(SurfacePattern::Rock));
  }
}

}  // namespace
}  // namespace rs::test
