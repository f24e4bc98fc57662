/*
 * Builds meshes from the basic shapes and checks their triangle counts, bounds, colours and the
 * direction their faces point. The same outward check serves plain shapes and a mirrored one,
 * given a point known to be inside. The model test then combines shapes through parallel lists and
 * reads the result from the bounds of the joined mesh.
 */
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/Model.h"

namespace rs::test {
namespace {

struct ShapeCase {
  Shape shape;
  const char* name;
  std::size_t triangles;  // with 8 segments and 4 rings
  Vec3 min;
  Vec3 max;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every face must be clockwise seen from outside, with its normal pointing away from the
// shape's inside: the renderer culls by winding and lights by the normal.
void expectOutwardAndClockwise(const MeshData& mesh, const Vec3& inside) {
  // An ASSERT leaves only this helper, at the first bad triangle; the calling test goes on.
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    // With x right, y up and z forward, this product points at a viewer who sees a, b, c run
    // clockwise.
    const Vec3 windingNormal = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle without area has no winding to test.
    if (glm::length(windingNormal) < 1e-7f) continue;
    ASSERT_GT(glm::dot(windingNormal, a.normal), 0.0f) << "triangle " << i / 3;
    const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
    // The small slack accepts a face whose plane passes through the inside point.
    ASSERT_GT(glm::dot(a.normal, centre - inside), -1e-4f) << "triangle " << i / 3;
  }
}

TEST_P(ShapeTest, FillsItsUnitBoundsFacingOutwards) {
  const ShapeCase& c = GetParam();
  MeshData mesh;
  // The identity placement leaves the shape in its own unit bounds, and the detail of 8 and 4 is
  // what the table's counts assume.
  appendShape(mesh, c.shape, Mat4(1.0f), colors::red, ShapeDetail{8, 4});
  EXPECT_EQ(mesh.triangleCount(), c.triangles);
  const Bounds b = mesh.bounds();
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.min[k], c.min[k], 1e-4f) << "axis " << k;
    EXPECT_NEAR(b.max[k], c.max[k], 1e-4f) << "axis " << k;
  }
  // A wedge fills only part of its bounds, so its inside point is moved off the centre of the box.
  expectOutwardAndClockwise(mesh, Vec3(0.0f, c.shape == Shape::Wedge ? -0.2f : 0.0f,
                                       c.shape == Shape::Wedge ? -0.2f : 0.0f));
  EXPECT_EQ(mesh.vertices.front().color[0], 255);
  EXPECT_EQ(mesh.vertices.front().color[1], 0);
}


// Per segment the cylinder has two side triangles and one in each end, 8 * 4 = 32; the cone has
// one side and one base triangle, 8 * 2 = 16.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{Shape::Box, "box", 12, Vec3(-0.5f), Vec3(0.5f)},
        ShapeCase{Shape::Cylinder, "cylinder", 8 * 4, Vec3(-0.5f), Vec3(0.5f)},
        ShapeCase{Shape::Cone, "cone", 8 * 2, Vec3(-0.5f), Vec3(0.5f)},
        // 4 rings: two fan rows (triangles) and two quad rows.
        ShapeCase{Shape::Sphere, "sphere", 8 + 8 + 16 + 16, Vec3(-0.5f), Vec3(0.5f)},
        // The sphere's rows plus the straight middle (8 quads); height 2.
        ShapeCase{Shape::Capsule, "capsule", 48 + 16, Vec3(-0.5f, -1.0f, -0.5f), Vec3(0.5f, 1.0f, 0.5f)},
        ShapeCase{Shape::Wedge, "wedge", 2 + 2 + 2 + 1 + 1, Vec3(-0.5f), Vec3(0.5f)}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

TEST(MeshTest, MirroringPlacementsKeepFacesOutward) {
  MeshData mesh;
  const Vec3 centre(3.0f, 1.0f, -2.0f);
  // The scale of -2 on x mirrors the cone, which turns clockwise triangles anticlockwise. Unless
  // appendShape makes up for that, the faces would be culled.
  appendShape(mesh, Shape::Cone, compose(centre, fromEuler(Vec3(0, 30, 0)), Vec3(-2.0f, 1.0f, 1.0f)),
              colors::white);
  expectOutwardAndClockwise(mesh, centre);
}

TEST(ModelTest, PartsTakeDefaultsForShortListsAndLandWhereTheySay) {
  Model model;
  model.shapes = {Shape::Box, Shape::Sphere};
  // One offset, two scales and no colours for two shapes: part 1 falls back to a zero offset and
  // white.
  model.offsets = {Vec3(0, 2, 0)};
  model.scales = {Vec3(2, 2, 2), Vec3(1, 1, 4)};
  EXPECT_EQ(model.part(1).offset, Vec3(0.0f));
  EXPECT_EQ(model.part(1).color, colors::white);
  EXPECT_TRUE(model.problems().empty());
  MeshData mesh;
  model.buildMesh(mesh);
  const Bounds b = mesh.bounds();
  EXPECT_NEAR(b.max.y, 3.0f, 1e-4f);   // the box, lifted by 2, is 2 high
  EXPECT_NEAR(b.max.z, 2.0f, 1e-4f);   // the sphere stretched 4 along z
  EXPECT_NEAR(b.min.y, -0.5f, 1e-4f);

  // Short lists are fine, but a third colour has no shape to belong to and is reported.
  model.colors = {colors::red, colors::red, colors::red};
  EXPECT_NE(model.problems().find("colors has 3 entries"), std::string::npos);
}

}  // namespace
}  // namespace rs::test
