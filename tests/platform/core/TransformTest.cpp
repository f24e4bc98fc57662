// Transforms through parent chains: world and local values, points and directions.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// Exercises transforms through a chain of three entities, converting positions, rotations, points,
// directions and scales between local and world space. The shared fixture gives the parent an
// offset, a 90 degree yaw and a scale of 2, so a mistake in the order of these steps shows up in
// the numbers. Forward is +z, and that yaw turns it to world +x. Comparisons go through expectNear
// with a small tolerance, because rotations leave rounding errors.
void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.z, want.z, tolerance) << "z";
}

class TransformTest : public CoreTest {
 protected:
  // Parent at (10, 0, 0), yawed 90 degrees right, scaled 2; child 1 unit ahead of it
  // locally; grandchild pitched 90 degrees (nose down), 1 unit ahead of the child locally.
  TransformTest()
      : parent(world.createEntity("Parent")),
        child(world.createEntity("Child", &parent)),
        grandchild(world.createEntity("Grandchild", &child)) {
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(fromEuler({0, 90, 0}));
    parent.transform().setLocalScale(Vec3(2.0f));
    child.transform().setLocalPosition({0, 0, 1});
    grandchild.transform().setLocalPosition({0, 0, 1});
    grandchild.transform().setLocalRotation(fromEuler({90, 0, 0}));
  }
  // Members are initialized in the order they are declared here, and each entity needs the one
  // before it as its parent, so this order must stay.
  Entity& parent;
  Entity& child;
  Entity& grandchild;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheChain) {
  // One unit ahead of the parent is turned to +x and doubled: 10 + 2 = 12. The grandchild lies
  // another doubled unit ahead, at 14.
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(grandchild.transform().position(), {14, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(grandchild.transform().forward(), {0, -1, 0});
  // Only the parent is scaled, so the factor 2 is inherited once and not multiplied again at each
  // level.
  expectNear(grandchild.transform().lossyScale(), {2, 2, 2});
}

struct PointCase {
  const char* entity;
  Vec3 local;
  Vec3 world;
};

class PointTable : public TransformTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTable, TransformPointAndItsInverse) {
  const PointCase& c = GetParam();
  Entity* e = world.find(c.entity);
  ASSERT_NE(e, nullptr);
  expectNear(e->transform().transformPoint(c.local), c.world);
  expectNear(e->transform().inverseTransformPoint(c.world), c.local);
}

// After the yaw the parent's right side points to world -z, so {1, 0, 0} lands at z = -2. The
// grandchild's nose points down, which takes its forward to -y and its up axis to +x: {0, 1, 0}
// becomes 14 + 2 = 16.
INSTANTIATE_TEST_SUITE_P(
    Chain, PointTable,
    ::testing::Values(PointCase{"Parent", {0, 0, 0}, {10, 0, 0}},
                      PointCase{"Parent", {0, 0, 1}, {12, 0, 0}},
                      PointCase{"Parent", {1, 0, 0}, {10, 0, -2}},
                      PointCase{"Parent", {0, 1, 0}, {10, 2, 0}},
                      PointCase{"Child", {0, 0, 1}, {14, 0, 0}},
                      PointCase{"Grandchild", {0, 0, 1}, {14, -2, 0}},
                      PointCase{"Grandchild", {0, 1, 0}, {16, 0, 0}}));

// A direction keeps its length of 1 under the scaled parent, while a vector is doubled to 2; the
// inverse calls undo exactly that.
TEST_F(TransformTest, DirectionsIgnoreScaleAndVectorsDoNot) {
  expectNear(child.transform().transformDirection({0, 0, 1}), {1, 0, 0});
  expectNear(child.transform().transformVector({0, 0, 1}), {2, 0, 0});
  expectNear(child.transform().inverseTransformDirection({1, 0, 0}), {0, 0, 1});
  expectNear(child.transform().inverseTransformVector({2, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentSetsTheMatchingLocalOnes) {
  grandchild.transform().setPosition({0, 5, 0});
  expectNear(grandchild.transform().position(), {0, 5, 0});
  grandchild.transform().setRotation(Quat(1, 0, 0, 0));
  expectNear(grandchild.transform().forward(), {0, 0, 1});
  // The parent's yaw of 90 has to be cancelled to face world forward, and -90 reads back as 270.
  expectNear(grandchild.transform().localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  const Vec3 before = grandchild.transform().position();
  const Vec3 forwardBefore = grandchild.transform().forward();
  grandchild.setParent(nullptr);
  expectNear(grandchild.transform().position(), before);
  expectNear(grandchild.transform().forward(), forwardBefore);
  // With no parent left to supply it, the scale of 2 moves into the local scale, so the world size
  // stays the same.
  expectNear(grandchild.transform().localScale(), {2, 2, 2});

  grandchild.setParent(&parent, false);
  // With false the local values are kept as they are, so the old world position (14, 0, 0) is now
  // read in the parent's space, which puts the entity at (10, 0, -28).
  expectNear(grandchild.transform().localPosition(), before);
  EXPECT_NE(grandchild.transform().position(), before);
}

TEST_F(TransformTest, TranslateMovesInOwnAxesOrWorldAxes) {
  Entity& e = world.createEntity("E");
  // Makes the two kinds of axes differ: own +z is now world +x, so equal offsets move the entity
  // along different world axes.
  e.transform().setRotation(fromEuler({0, 90, 0}));
  e.transform().translate({0, 0, 3});
  expectNear(e.transform().position(), {3, 0, 0});
  e.transform().translate({0, 0, 3}, Space::World);
  expectNear(e.transform().position(), {3, 0, 3});
}

TEST_F(TransformTest, RotateAndLookAt) {
  Entity& e = world.createEntity("E");
  e.transform().rotate({0, 90, 0});
  e.transform().rotate({90, 0, 0});  // own axes: the nose goes down
  expectNear(e.transform().forward(), {0, -1, 0});
  e.transform().setRotation(fromEuler({0, 90, 0}));
  // The nose lies along world x, the axis of this turn, so the entity rolls and its forward does
  // not change.
  e.transform().rotate({90, 0, 0}, Space::World);  // about world x: the nose stays level
  expectNear(e.transform().forward(), {1, 0, 0});

  e.transform().setPosition({0, 0, 0});
  e.transform().lookAt({0, 0, -5});
  expectNear(e.transform().forward(), {0, 0, -1});
  expectNear(e.transform().up(), {0, 1, 0});
  // The target gives no direction to look in, so the previous rotation has to stay rather than
  // become NaN.
  e.transform().lookAt({0, 0, 0});  // at its own position: unchanged
  expectNear(e.transform().forward(), {0, 0, -1});
}

TEST_F(TransformTest, WritesBumpTheVersion) {
  const auto v = parent.transform().version();
  parent.transform().setPosition({1, 1, 1});
  // Only growth is promised, not a step of one, so code that caches by version should compare for
  // change.
  EXPECT_GT(parent.transform().version(), v);
}

}  // namespace
}  // namespace rs::test
