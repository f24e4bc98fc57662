// The waypoint flyer and the unit on the navigation mesh.

#include <gtest/gtest.h>

#include <vector>

#include "HelisFixture.h"
#include "enemies/helis/Ai.h"
#include "enemies/helis/heliai.h"
#include "platform/nav/NavMover.h"

namespace rs::testing {
namespace {

class Flyers : public HelisWorld {
 protected:
  // A flyer at the origin facing +z, with a point at each of `points`; tuned to close in
  // briskly without circling.
  heliai& flyer(const std::vector<Vec3>& points, bool loop) {
    Entity& e = world.createEntity("Transport");
    heliai& h = e.addComponent<heliai>();
    for (const Vec3& p : points) {
      Entity& point = world.createEntity("Point");
      point.transform().setPosition(p);
      h.waypoints.emplace_back(&point);
    }
    h.speed = 1.0f;
    h.damping = 4.0f;
    h.loop = loop;
    return h;
  }

  // Runs until the flyer aims at a new point or switches off, up to `limit` seconds; returns
  // the index it aims at then.
  int nextPoint(heliai& h, float limit = 20.0f) {
    const int from = h.targetwaypoint;
    for (float t = 0.0f; t < limit && h.enabled() && h.targetwaypoint == from;
         t += stepSeconds()) {
      step();
    }
    return h.targetwaypoint;
  }
};

TEST_F(Flyers, FliesItsPointsInOrderAndSwitchesOffAfterTheLast) {
  const std::vector<Vec3> points{{0, 0, 20}, {20, 5, 20}, {20, 5, 0}};
  heliai& h = flyer(points, false);
  EXPECT_EQ(nextPoint(h), 1);
  EXPECT_LE(glm::length(h.transform().position() - points[0]), h.waypointRadius + 0.1f);
  EXPECT_EQ(nextPoint(h), 2);
  EXPECT_LE(glm::length(h.transform().position() - points[1]), h.waypointRadius + 0.1f);
  EXPECT_EQ(nextPoint(h), 0);
  EXPECT_FALSE(h.enabled());
  // Switched off, it stays where it ended.
  const Vec3 end = h.transform().position();
  EXPECT_LE(glm::length(end - points[2]), h.waypointRadius + 0.1f);
  seconds(2.0f);
  EXPECT_EQ(h.transform().position(), end);
}

TEST_F(Flyers, ALoopingFlyerStartsOverAndFacesItsWay) {
  heliai& h = flyer({{0, 0, 15}, {15, 0, 15}}, true);
  EXPECT_EQ(nextPoint(h), 1);
  EXPECT_EQ(nextPoint(h), 0);
  EXPECT_TRUE(h.enabled());
  step(5);
  const Vec3 heading = glm::normalize(h.currentHeading);
  EXPECT_NEAR(glm::dot(h.transform().forward(), heading), 1.0f, 1e-3f);
  EXPECT_EQ(nextPoint(h), 1);
}

TEST_F(Flyers, WithARigidBodyItSetsTheBodysVelocity) {
  heliai& h = flyer({{0, 0, 40}}, false);
  Rigidbody& body = h.entity().addComponent<Rigidbody>();
  body.useGravity = false;
  step(10);
  EXPECT_TRUE(h.useRigidbody);
  EXPECT_NEAR(glm::length(body.velocity() - h.currentHeading * h.speed), 0.0f, 1e-3f);
  EXPECT_GT(body.velocity().z, 0.0f);
}

TEST_F(Flyers, WithoutWaypointsItSaysSoOnceAndSwitchesOff) {
  heliai& h = flyer({}, true);
  step(30);
  EXPECT_EQ(linesNaming("No waypoints on Transport"), 1);
  EXPECT_FALSE(h.enabled());
  EXPECT_EQ(h.transform().position(), Vec3(0.0f));
}

TEST_F(Flyers, MeshUnitHaltsAndFacesThePlayerInRangeAndWalksOnWhenHeIsGone) {
  Entity& e = world.createEntity("Scout Car");
  NavMover& mover = e.addComponent<NavMover>();
  Ai& ai = e.addComponent<Ai>();
  ai.mov = &mover;
  ai.cycle = 0;
  ai.rangeofCounter = 0;

  player->transform().setPosition(Vec3(60.0f, 10.0f, 0.0f));  // within about 104.9
  step();
  EXPECT_TRUE(ai.is_encounterrange);
  EXPECT_TRUE(mover.isPaused());
  seconds(1.0f);
  EXPECT_GT(e.transform().forward().x, 0.99f);  // faces him about the vertical only
  EXPECT_NEAR(e.transform().forward().y, 0.0f, 1e-4f);
  EXPECT_NEAR(ai.distance, glm::length(Vec3(60.0f, 10.0f, 0.0f)), 1e-3f);

  player->transform().setPosition(Vec3(200.0f, 0.0f, 0.0f));
  step();
  EXPECT_FALSE(ai.is_encounterrange);
  EXPECT_FALSE(mover.isPaused());
}

}  // namespace
}  // namespace rs::testing
