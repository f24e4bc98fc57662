/*
 * Checks that a look ray places a marker where it hits the scene, using real physics with two
 * boxes in front of the origin. The first frame only publishes the component as the shared
 * instance; from the second on, the hit point is stored, copied to the marker and logged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/RegisterFrontend.h"
#include "frontend/LookPointMarker.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/ui/RegisterUi.h"

namespace rs {
namespace {

TEST(LookPoint, FirstFrameRegistersThenTheRayPutsTheMarkerOnTheDefaultLayer) {
  Registry registry;
  registerPhysics(registry);
  registerUi(registry);
  registerAudio(registry);
  registerFrontend(registry);
  sceneload::instance = nullptr;
  PhysicsWorld physics;  // outlives the world
  World world(registry);
  physics.attachTo(world);

  Entity& wall = world.createEntity("Wall");
  wall.transform().setPosition(Vec3(0, 0, 10));
  wall.addComponent<BoxCollider>().size = Vec3(10, 10, 1);
  // This box is nearer, with its front at 4.5, so the marker would stop there if the ray did not
  // skip layer 4.
  Entity& hidden = world.createEntity("Other layer");
  hidden.setLayer(4);
  hidden.transform().setPosition(Vec3(0, 0, 5));
  hidden.addComponent<BoxCollider>().size = Vec3(10, 10, 1);
  Entity& marker = world.createEntity("Marker");
  auto& look = world.createEntity("Look").addComponent<sceneload>();
  look.aaa = &marker;

  world.runFrame(1.0 / 60.0);
  EXPECT_EQ(sceneload::instance.get(), &look);
  EXPECT_EQ(marker.transform().position(), Vec3(0.0f));  // registering is all it does at first
  world.runFrame(1.0 / 60.0);
  // The wall is centred at 10 and 1 thick, so its near face lies at 10 - 0.5 = 9.5.
  EXPECT_NEAR(look.point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(marker.transform().position().z, 9.5f, 1e-3f);
  const auto& lines = world.log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "hitpoint (0.00, 0.00, 9.50)"), lines.end());
  world.clear();
  // The instance is static and would otherwise outlast this test's world.
  sceneload::instance = nullptr;
}

}  // namespace
}  // namespace rs
