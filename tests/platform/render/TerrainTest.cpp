/*
 * Checks terrain from both ends: the generator that turns a shape and a seed into a height field,
 * and the component that turns a height field into sampled heights, colours and triangles. The
 * component tests create an entity in the fixture's world and give its terrain a field by hand, by
 * an explicit call or by merely adding the component. They then count triangles, which follow from
 * the resolution as two for each cell, to show that meshes cover the field exactly.
 */
#include <gtest/gtest.h>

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
  // The resolution counts samples a side, not cells: 33 gives 33 * 33 heights and 32 cells a side.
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
  shape.island = 1.0f;
  const HeightField f = generateHeightField(shape, 3);
  EXPECT_FLOAT_EQ(f.at(0, 0), shape.baseHeight);
  EXPECT_FLOAT_EQ(f.at(32, 32), shape.baseHeight);
}

class TerrainTest : public RenderFixture {};

TEST_F(TerrainTest, MeshCoversTheFieldFacingUpWithHeightColours) {
  Entity& e = world.createEntity("Terrain");
  e.transform().setPosition(Vec3(100, -5, 100));
  auto& t = e.addComponent<Terrain>();
  HeightField f;
  f.resolution = 3;
  f.size = 20;
  f.heights = {0, 0, 0, 0, 200, 0, 0, 0, 0};  // a sharp peak in the middle
  t.setHeightField(f);
  // The entity's position shifts the field: the middle sample lies 10 units from the corner at
  // (100, 100), and the peak of 200 is lowered by the entity's -5.
  EXPECT_FLOAT_EQ(t.sampleHeight(Vec3(110, 0, 110)), 195.0f);
  MeshData mesh;
  t.buildMesh(mesh);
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
  // x and z each take 0 and 16, so the four chunks hold 256 + 64 + 64 + 16 = 400 cells.
  for (int z = 0; z < 20; z += 16) {
    for (int x = 0; x < 20; x += 16) {
      t.buildMesh(part, x, z, x + 16, z + 16);
      triangles += part.triangleCount();
    }
  }
  EXPECT_EQ(whole.triangleCount(), 2u * 20u * 20u);
  EXPECT_EQ(triangles, whole.triangleCount());
  t.buildMesh(part, 16, 16, 99, 99);  // clamped to the field
  EXPECT_EQ(part.triangleCount(), 2u * 4u * 4u);
}

TEST_F(TerrainTest, GeneratesOnAwakeWhenEmpty) {
  Entity& e = world.createEntity("Terrain");
  auto& t = e.addComponent<Terrain>();
  // Nothing here calls Generate, so the field must come from adding the component.
  EXPECT_EQ(t.heightField().resolution, t.resolution);
}

}  // namespace
}  // namespace rs::test
