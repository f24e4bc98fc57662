/*
 * Exercises the land generator as a function of shape and seed, then the Terrain component that
 * holds a height field and turns it into a mesh. The generator tests measure the returned heights
 * directly, several of them through a helper that pins size, resolution and seed. The component
 * tests add a Terrain to the fixture's world, give it a field with setHeightField or Generate, and
 * check sampled heights, triangle counts and colours. Adding the component already fills an empty
 * field, so a resolution changed afterwards needs another Generate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainGenerator.h"

namespace rs::test {
namespace {

TEST(TerrainGeneratorTest, SameSeedSameLandOtherSeedOtherLand) {
  TerrainShape shape;
  shape.resolution = 33;
  const HeightField a = generateHeightField(shape, 5);
  const HeightField b = generateHeightField(shape, 5);
  const HeightField c = generateHeightField(shape, 6);
  // Resolution counts samples along a side, not cells: 33 samples span 32 cells.
  ASSERT_EQ(a.heights.size(), 33u * 33u);
  EXPECT_EQ(a.heights, b.heights);
  EXPECT_NE(a.heights, c.heights);
  EXPECT_GE(a.minHeight(), shape.baseHeight);
  EXPECT_LE(a.maxHeight(), shape.baseHeight + shape.height);
  EXPECT_GT(a.maxHeight() - a.minHeight(), 1.0f);  // not flat
}

TEST(TerrainGeneratorTest, IslandsSinkAtTheEdges) {
  TerrainShape shape;
  shape.resolution = 33;
  // At full island strength the corners must come down to the base height itself, not merely near
  // it.
  shape.island = 1.0f;
  const HeightField f = generateHeightField(shape, 3);
  EXPECT_FLOAT_EQ(f.at(0, 0), shape.baseHeight);
  EXPECT_FLOAT_EQ(f.at(32, 32), shape.baseHeight);
}

// Takes the shape by value, so the caller's copy keeps its own kind, size and resolution. 129
// samples over 1000 units make 128 cells of 7.8125, and the fixed seed lets two kinds be compared
// sample by sample.
HeightField shaped(TerrainShapeKind kind, TerrainShape shape = {}) {
  shape.kind = kind;
  shape.resolution = 129;
  shape.size = 1000.0f;
  return generateHeightField(shape, 7);
}

TEST(TerrainGeneratorTest, EveryShapeIsTheSameLandForTheSameSeed) {
  for (TerrainShapeKind kind : {TerrainShapeKind::Hills, TerrainShapeKind::Dunes,
                                TerrainShapeKind::Mesas, TerrainShapeKind::Flat}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TerrainShape shape;
    shape.kind = kind;
    shape.resolution = 33;
    // Inside this radius the height does not depend on the seed, so the second check needs some
    // land outside it.
    shape.flatRadius = 300.0f;
    EXPECT_EQ(generateHeightField(shape, 4).heights, generateHeightField(shape, 4).heights);
    EXPECT_NE(generateHeightField(shape, 4).heights, generateHeightField(shape, 5).heights);
  }
}

TEST(TerrainGeneratorTest, DunesAreRidgesAcrossTheWindWithAShortSteepLeeFace) {
  TerrainShape shape;
  shape.duneDirection = 0.0f;  // the wind blows along +x: ridges run along z
  // 125 units are 16 cells, so each wave is well sampled and 8 whole waves fit across the field.
  shape.duneWavelength = 125.0f;
  shape.height = 40.0f;
  const HeightField f = shaped(TerrainShapeKind::Dunes, shape);
  const float cell = f.cell();
  float rising = 0.0f;
  float falling = 0.0f;
  int risingSteps = 0;
  int fallingSteps = 0;
  float steepestLee = 0.0f;
  float alongX = 0.0f;
  float alongZ = 0.0f;
  for (int z = 0; z < f.resolution; ++z) {
    for (int x = 0; x + 1 < f.resolution; ++x) {
      const float dx = f.at(x + 1, z) - f.at(x, z);
      // On the last row the neighbour is clamped to the row itself, which adds 0 instead of
      // reading past the field.
      const float dz = f.at(x, std::min(z + 1, f.resolution - 1)) - f.at(x, z);
      alongX += std::abs(dx);
      alongZ += std::abs(dz);
      // A level step counts as falling, which makes the later comparison of step counts stricter.
      if (dx > 0.0f) {
        rising += dx;
        ++risingSteps;
      } else {
        falling -= dx;
        ++fallingSteps;
        // A drop of 4.5 over one cell of 7.8125 is atan(0.576), about 30 degrees.
        steepestLee = std::max(steepestLee, std::atan(-dx / cell) * kRadToDeg);
      }
    }
  }
  // The ground changes across the ridges far more than along them.
  EXPECT_GT(alongX, 2.0f * alongZ);
  // Downwind the ground climbs over more steps than it falls: the lee face is the short one.
  EXPECT_GT(risingSteps, fallingSteps * 3 / 2);
  // Over whole waves a row ends about as high as it began, so the few steep steps down must undo
  // the many gentle steps up.
  EXPECT_NEAR(rising, falling, 0.25f * rising);
  EXPECT_LE(steepestLee, kDuneLeeSlope + 8.0f);  // with the low noise on top
}

TEST(TerrainGeneratorTest, MesasAreFlatTerracesWithSteepFaces) {
  TerrainShape shape;
  shape.terraceStep = 20.0f;
  shape.baseHeight = 0.0f;
  shape.height = 200.0f;
  const HeightField f = shaped(TerrainShapeKind::Mesas, shape);
  int onTerrace = 0;
  for (float h : f.heights) {
    const float off = std::fmod(h, shape.terraceStep);
    // Measures to the nearest terrace from either side: a height of 39.97 leaves 19.97, which is
    // 0.03 below the terrace at 40 and counts. This relies on the base height being 0.
    if (std::min(off, shape.terraceStep - off) < 0.05f) ++onTerrace;
  }
  // Of 129 * 129 = 16641 samples, more than 9984 must lie on a terrace.
  EXPECT_GT(onTerrace, static_cast<int>(f.heights.size()) * 6 / 10);
  EXPECT_GT(f.maxHeight() - f.minHeight(), 2.0f * shape.terraceStep);  // more than one level
}

TEST(TerrainGeneratorTest, FlatIsAPlainAroundTheCentreRisingIntoTheHills) {
  TerrainShape shape;
  shape.flatHeight = 3.0f;
  shape.flatRadius = 250.0f;
  shape.baseHeight = 0.0f;
  const HeightField flat = shaped(TerrainShapeKind::Flat, shape);
  const HeightField hills = shaped(TerrainShapeKind::Hills, shape);
  const float cell = flat.cell();
  for (int z = 0; z < flat.resolution; ++z) {
    for (int x = 0; x < flat.resolution; ++x) {
      // The centre of a 1000 unit field is (500, 500), which is sample (64, 64). The ring from 250
      // to 480 is the transition and is left unchecked; beyond it the land must equal the Hills
      // field of the same seed.
      const float d = std::hypot(static_cast<float>(x) * cell - 500.0f, static_cast<float>(z) * cell - 500.0f);
      if (d <= shape.flatRadius) {
        EXPECT_FLOAT_EQ(flat.at(x, z), 3.0f) << x << "," << z;
      } else if (d > 480.0f) {
        EXPECT_FLOAT_EQ(flat.at(x, z), hills.at(x, z)) << x << "," << z;
      }
    }
  }
}

class TerrainTest : public RenderFixture {};

TEST_F(TerrainTest, MeshCoversTheFieldFacingUpWithHeightColours) {
  Entity& e = world.createEntity("Terrain");
  e.transform().setPosition(Vec3(100, -5, 100));
  auto& t = e.addComponent<Terrain>();
  HeightField f;
  f.resolution = 3;
  f.size = 20;
  // Rows of 3 by z, so index 4 is x 1, z 1. With size 20 that sample lies 10 units in from each
  // edge.
  f.heights = {0, 0, 0, 0, 200, 0, 0, 0, 0};  // a sharp peak in the middle
  t.setHeightField(f);
  // The query is in world space: (110, 110) less the entity's (100, 100) hits the peak, and 200 -
  // 5 gives 195.
  EXPECT_FLOAT_EQ(t.sampleHeight(Vec3(110, 0, 110)), 195.0f);
  MeshData mesh;
  t.buildMesh(mesh);
  // 3 samples a side make 2 x 2 cells of two triangles each.
  EXPECT_EQ(mesh.triangleCount(), 8u);
  for (const Vertex& v : mesh.vertices) EXPECT_GT(v.normal.y, 0.0f);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3& a = mesh.vertices[mesh.indices[i]].position;
    const Vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);  // clockwise seen from above
  }
  // Steep faces are rock; low flat ones near the sea are sand; high ones snow.
  EXPECT_EQ(t.colorAt(50.0f, 60.0f), t.rockColor);
  EXPECT_EQ(t.colorAt(1.0f, 2.0f), t.sandColor);
  EXPECT_EQ(t.colorAt(40.0f, 2.0f), t.grassColor);
  EXPECT_EQ(t.colorAt(150.0f, 2.0f), t.snowColor);
}

TEST_F(TerrainTest, ChunksTileTheFieldWithoutGapsOrOverlap) {
  Entity& e = world.createEntity("Terrain");
  auto& t = e.addComponent<Terrain>();
  t.resolution = 21;  // 20 cells a side: chunks of 16 leave a ragged edge
  t.Generate();
  MeshData whole;
  t.buildMesh(whole);
  MeshData part;
  std::size_t triangles = 0;
  for (int z = 0; z < 20; z += 16) {
    for (int x = 0; x < 20; x += 16) {
      // Each call must replace what part held, or the sum would count earlier chunks again. The
      // chunks cover 16 x 16, 4 x 16, 16 x 4 and 4 x 4 cells, 400 in all and so 800 triangles.
      t.buildMesh(part, x, z, x + 16, z + 16);
      triangles += part.triangleCount();
    }
  }
  EXPECT_EQ(whole.triangleCount(), 2u * 20u * 20u);
  EXPECT_EQ(triangles, whole.triangleCount());
  t.buildMesh(part, 16, 16, 99, 99);  // clamped to the field
  EXPECT_EQ(part.triangleCount(), 2u * 4u * 4u);
}

// No Generate call here: adding the component is enough to fill the field.
TEST_F(TerrainTest, GeneratesOnAwakeWhenEmpty) {
  Entity& e = world.createEntity("Terrain");
  auto& t = e.addComponent<Terrain>();
  EXPECT_EQ(t.heightField().resolution, t.resolution);
}

}  // namespace
}  // namespace rs::test
