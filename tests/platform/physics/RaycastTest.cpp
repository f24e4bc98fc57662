// Ray casts: length, layer mask, triggers, compound children.

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace rs::test {
namespace {

// Builds small scenes, casts rays through them and checks which collider comes back, at what
// distance and with what normal. Each test places its colliders with the fixture's helpers and
// runs one step before its first cast. The casts differ in what they pass over: the plain one
// meets triggers and bodies alike, the solid one skips triggers and one given body, and the
// scenery one skips triggers and whatever rides on a rigid body.
class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, LengthDecidesTheHit) {
  struct Case {
    float nearFace;
    bool hit;
  };
  for (const Case c : {Case{299.0f, true}, Case{301.0f, false}}) {
    // The box is 1 deep, so its centre sits half a unit behind the face: a face at 299 means a
    // centre at 299.5. The 300 long ray reaches that one and falls a unit short of 301.
    Entity& enemy = entityAt("Enemy", Vec3(0.0f, 0.0f, c.nearFace + 0.5f));
    box(enemy, Vec3(1.0f));
    steps(1);
    auto hit = physics().raycast(Vec3(0.0f), axis::forward, 300.0f, 1);
    ASSERT_EQ(hit.has_value(), c.hit) << c.nearFace;
    if (hit) {
      EXPECT_EQ(hit->entity, &enemy);
      EXPECT_NEAR(hit->distance, 299.0f, 1e-2f);
      EXPECT_NEAR(hit->point.z, 299.0f, 1e-2f);
      // The normal points back against the ray, out of the face that was hit.
      EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
    // Without this the enemy from the first case would still stand at 299 and be hit in the
    // second, which expects a miss.
    world().destroyImmediate(enemy);
  }
}

TEST_F(RaycastTest, MaskSelectsLayersAndTriggersCount) {
  Entity& hidden = entityAt("OtherLayer", Vec3(0.0f, 0.0f, 10.0f));
  box(hidden, Vec3(1.0f));
  hidden.setLayer(5);
  Entity& zone = entityAt("Zone", Vec3(0.0f, 0.0f, 20.0f));
  box(zone, Vec3(1.0f), true);
  steps(1);
  // The hidden box is nearer, with its face at 9.5 against the zone's 19.5, so getting the zone
  // shows both that the mask passes over layer 5 and that a trigger can be hit.
  auto hit = physics().raycast(Vec3(0.0f), axis::forward, 300.0f, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &zone);
  hit = physics().raycast(Vec3(0.0f), axis::forward, 300.0f, layerBit(5));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &hidden);
  EXPECT_FALSE(physics().raycast(Vec3(0.0f), -axis::forward, 300.0f, kAllLayers));
}

TEST_F(RaycastTest, NamesTheChildColliderOfABody) {
  Entity& heli = entityAt("Heli", Vec3(0.0f, 0.0f, 10.0f));
  // The body sits on the parent, which has no collider of its own; both boxes belong to children 3
  // units to either side. A hit must name the child that owns the box, while the collider still
  // leads back to the parent's body.
  body(heli, false);
  Entity& tail = entityAt("Tail", Vec3(3.0f, 0.0f, 10.0f), &heli);
  BoxCollider& tailBox = box(tail, Vec3(1.0f));
  Entity& cabin = entityAt("Cabin", Vec3(-3.0f, 0.0f, 10.0f), &heli);
  box(cabin, Vec3(1.0f));
  steps(1);
  auto hit = physics().raycast(Vec3(3.0f, 0.0f, 0.0f), axis::forward, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &tailBox);
  EXPECT_EQ(hit->entity, &tail);
  EXPECT_EQ(tailBox.attachedRigidbody(), heli.getComponent<Rigidbody>());
  hit = physics().raycast(Vec3(-3.0f, 0.0f, 0.0f), axis::forward, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &cabin);
}

TEST_F(RaycastTest, MeshSurfaceIsHitAndBrokenTrianglesAreSkipped) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  mesh->indices = {0, 2, 1, 0, 3, 2, 0, 1, 9};  // the last triangle names a missing vertex
  Entity& roof = entityAt("Roof", Vec3(0.0f, 10.0f, 0.0f));
  // The scale stretches the square from 5 to 10 units each way, so the ray at x = 8 hits only if
  // the mesh follows its entity's scale, and the one at x = 12 still misses.
  roof.transform().setLocalScale(Vec3(2.0f));
  roof.addComponent<MeshCollider>().mesh = mesh;
  steps(1);
  auto hit = physics().raycast(Vec3(8.0f, 50.0f, 8.0f), -axis::up, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &roof);
  EXPECT_NEAR(hit->point.y, 10.0f, 1e-3f);
  EXPECT_FALSE(physics().raycast(Vec3(12.0f, 50.0f, 0.0f), -axis::up, 100.0f));
}

TEST_F(RaycastTest, RayFromInsideAColliderDoesNotMeetIt) {
  Entity& hull = entityAt("Hull", Vec3(0.0f));
  // The hull reaches 2 units each way from the origin, so the ray starts within it and has to
  // leave through its far side.
  box(hull, Vec3(4.0f));
  Entity& enemy = entityAt("Enemy", Vec3(0.0f, 0.0f, 50.0f));
  box(enemy, Vec3(1.0f));
  steps(1);
  auto hit = physics().raycast(Vec3(0.0f), axis::forward, 300.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &enemy);  // the aim ray starts inside the own hull
}

TEST_F(RaycastTest, DegenerateRaysMeetNothing) {
  // The wall's near face is at z = 4.5, well within reach, so each miss below comes from the ray's
  // own arguments: no direction, no length or an empty mask.
  Entity& wall = entityAt("Wall", Vec3(0.0f, 0.0f, 5.0f));
  box(wall, Vec3(10.0f, 10.0f, 1.0f));
  steps(1);
  EXPECT_FALSE(physics().raycast(Vec3(0.0f), Vec3(0.0f), 300.0f));
  EXPECT_FALSE(physics().raycast(Vec3(0.0f), axis::forward, 0.0f));
  EXPECT_FALSE(physics().raycast(Vec3(0.0f), axis::forward, 300.0f, 0));
  EXPECT_TRUE(physics().raycast(Vec3(0.0f), axis::forward * 7.0f, 300.0f));  // any length
}

TEST_F(RaycastTest, HeightFieldGroundIsHitWhereItsHeightsSay) {
  auto field = std::make_shared<HeightField>();
  field->resolution = 3;
  field->size = 20.0f;
  // Three by three heights over 20 units stand 10 apart, so the 5 in the middle lies 10 units in
  // from the entity along x and z. At (110, 110) the surface is therefore 2 + 5 = 7 high.
  field->heights = {0, 0, 0, 0, 5, 0, 0, 0, 0};
  Entity& land = entityAt("Land", Vec3(100.0f, 2.0f, 100.0f));
  land.addComponent<TerrainCollider>().heightField = field;
  steps(1);
  auto peak = physics().raycast(Vec3(110.0f, 50.0f, 110.0f), -axis::up, 100.0f);
  ASSERT_TRUE(peak);
  EXPECT_NEAR(peak->point.y, 7.0f, 1e-3f);
  auto corner = physics().raycast(Vec3(100.5f, 50.0f, 100.5f), -axis::up, 100.0f);
  ASSERT_TRUE(corner);
  EXPECT_NEAR(corner->point.y, 2.0f + field->sample(0.5f, 0.5f), 0.3f);
  // The field starts at its entity's position and is not centred on it, so x = 90 lies outside its
  // span of 100 to 120.
  EXPECT_FALSE(physics().raycast(Vec3(90.0f, 50.0f, 110.0f), -axis::up, 100.0f));
}

TEST_F(RaycastTest, SolidRaysLookPastTriggersAndTheirOwnBody) {
  // A car with a solid hull and a trigger round it, inside a wide trigger, a wall ahead.
  Entity& car = entityAt("Car", Vec3(0.0f, 1.0f, 0.0f));
  Rigidbody& rb = body(car, false);
  box(car, Vec3(2.0f, 1.0f, 4.0f));
  Entity& hitbox = entityAt("Hitbox", Vec3(0.0f, 1.0f, 0.0f), &car);
  box(hitbox, Vec3(3.0f, 2.0f, 6.0f), true);
  Entity& zone = entityAt("Zone", Vec3(0.0f));
  box(zone, Vec3(100.0f), true);
  Entity& wall = entityAt("Wall", Vec3(0.0f, 1.0f, 20.0f));
  box(wall, Vec3(10.0f, 4.0f, 1.0f));
  steps(1);
  const Vec3 from(0.0f, 1.0f, -10.0f);
  auto plain = physics().raycast(from, axis::forward, 50.0f);
  ASSERT_TRUE(plain);
  EXPECT_NE(plain->entity, &wall);  // the trigger or the car come first
  // Passing the car's body leaves out its hull; the hitbox and zone drop out as triggers. The
  // wall's face at 19.5 is then 29.5 from the start at z = -10.
  auto solid = physics().raycastSolid(from, axis::forward, 50.0f, kAllLayers, &rb);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->entity, &wall);
  EXPECT_NEAR(solid->distance, 29.5f, 1e-3f);
  auto others = physics().raycastSolid(from, axis::forward, 50.0f, kAllLayers, nullptr);
  ASSERT_TRUE(others);
  EXPECT_EQ(others->entity, &car);  // another's solid body still blocks
  // This ray ends at z = 10, beyond the car but before the wall, so nothing is left to hit.
  EXPECT_FALSE(physics().raycastSolid(from, axis::forward, 20.0f, kAllLayers, &rb));
}

TEST_F(RaycastTest, SceneryRaysMeetOnlyWhatRidesOnNoBody) {
  // A kinematic boat and a flying rocket between the ray and a wall, inside a wide trigger.
  Entity& boat = entityAt("Boat", Vec3(0.0f, 1.0f, 0.0f));
  // Being kinematic does not make the boat scenery: having a rigid body at all is enough to be
  // skipped.
  body(boat, false).isKinematic = true;
  box(boat, Vec3(6.0f, 2.0f, 3.0f));
  Entity& rocket = entityAt("Rocket", Vec3(0.0f, 1.0f, 8.0f));
  body(rocket, false);
  box(rocket, Vec3(1.0f));
  Entity& zone = entityAt("Zone", Vec3(0.0f));
  box(zone, Vec3(100.0f), true);
  Entity& wall = entityAt("Wall", Vec3(0.0f, 1.0f, 20.0f));
  box(wall, Vec3(10.0f, 4.0f, 1.0f));
  steps(1);
  const Vec3 from(0.0f, 1.0f, -10.0f);
  auto hit = physics().raycastScenery(from, axis::forward, 50.0f, kAllLayers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &wall);
  EXPECT_NEAR(hit->distance, 29.5f, 1e-3f);
  // Ends at z = 10, past both the boat and the rocket, so a hit here could only be something the
  // cast should ignore.
  EXPECT_FALSE(physics().raycastScenery(from, axis::forward, 20.0f, kAllLayers));
}

TEST_F(RaycastTest, ShortRaysMeetHugeAndTurnedBoxesWhereTheyAre) {
  Entity& sea = entityAt("Sea", Vec3(0.0f, -1.0f, 0.0f));
  box(sea, Vec3(12000.0f, 2.0f, 12000.0f));
  Entity& ramp = entityAt("Ramp", Vec3(100.0f, 0.0f, 0.0f));
  ramp.transform().setEulerAngles(Vec3(0.0f, 0.0f, 45.0f));
  box(ramp, Vec3(4.0f, 4.0f, 4.0f));
  steps(1);
  // The sea's top is at y = 0 and each ray runs from 0.5 down to -0.3, which leaves little room
  // for error on a box 12000 wide. The last point is just 10 units inside its edge at -6000.
  for (const Vec3& at : {Vec3(-150, 0.5f, 560), Vec3(3000, 0.5f, -2500), Vec3(-5990, 0.5f, 10)}) {
    SCOPED_TRACE(at.x);
    auto hit = physics().raycast(at, -axis::up, 0.8f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity, &sea);
    EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  }
  EXPECT_FALSE(physics().raycast(Vec3(6010, 0.5f, 0), -axis::up, 0.8f));  // past its edge
  // A box turned 45 degrees about z: its corner stands 2 x sqrt 2 above its centre.
  auto corner = physics().raycast(Vec3(100.0f, 10.0f, 0.0f), -axis::up, 20.0f);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->entity, &ramp);
  EXPECT_NEAR(corner->point.y, 2.0f * std::sqrt(2.0f), 1e-3f);
  // Half a unit to the side of the ridge the ray lands on the slope facing +x, whose normal has
  // equal x and y parts of sqrt 0.5.
  auto face = physics().raycast(Vec3(100.5f, 10.0f, 0.0f), -axis::up, 20.0f);
  ASSERT_TRUE(face);
  EXPECT_NEAR(face->normal.x, std::sqrt(0.5f), 1e-3f);
}

}  // namespace
}  // namespace rs::test
