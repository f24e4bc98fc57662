// The gunship's patrol: the order it flies its points in, when it wakes, when it hands over
// to the attack, and a patrol with nothing to fly.

#include <string>
#include <vector>

#include "PatrolFixture.h"
#include "ScratchContent.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

class PatrolFlight : public PatrolWorld {};

TEST_F(PatrolFlight, FliesItsPointsRoundOrBackAndForth) {
  struct Case {
    bool pingPong;
    std::vector<int> order;
  };
  const Case cases[] = {
      {false, {0, 1, 2, 3, 0, 1}},
      {true, {0, 1, 2, 3, 2, 1, 0, 1}},
  };
  // High above the square: always within waking range, never within attacking range.
  makePlayer(Vec3(50.0f, 450.0f, 50.0f));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pingPong ? "ping-pong" : "loop");
    PatrolRoute& r = route({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}}, k.pingPong);
    Gunship g = gunship(Vec3(-20.0f, 0.0f, -20.0f));
    g.patrol->patrolRoute = &r;
    g.patrol->patrolPointRadius = 12.0f;
    g.patrol->moveSpeed = 15.0f;
    g.patrol->angularSpeed = 3.0f;
    std::vector<int> order;
    for (int i = 0; i < frames(300.0f) && order.size() < k.order.size(); ++i) {
      step();
      if (order.empty() || order.back() != g.patrol->nextPatrolPoint) {
        order.push_back(g.patrol->nextPatrolPoint);
      }
    }
    EXPECT_EQ(order, k.order);
    EXPECT_FALSE(g.attack->enabled());
    ASSERT_EQ(r.activePatrollers.size(), 1u);
    EXPECT_EQ(r.activePatrollers[0].get(), g.root);  // no parent: the gunship itself
    world.destroyImmediate(*g.root);
    world.destroyImmediate(r.entity());
  }
}

TEST_F(PatrolFlight, WakesWithin600AndHandsOverWithin300) {
  struct Case {
    const char* name;
    float playerDistance;
    bool moves;
    bool attacking;
  };
  const Case cases[] = {
      {"far off: holds still", 650.0f, false, false},
      {"within waking range: patrols", 450.0f, true, false},
      {"within attacking range: hands over, still flies this frame", 250.0f, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Entity& player = makePlayer(Vec3(k.playerDistance, 0.0f, 0.0f));
    PatrolRoute& r = route({{0, 0, 100}, {0, 0, 200}}, true);
    Gunship g = gunship(Vec3(0.0f));
    g.patrol->patrolRoute = &r;
    step();
    EXPECT_EQ(g.root->transform().position() != Vec3(0.0f), k.moves);
    EXPECT_EQ(g.attack->enabled(), k.attacking);
    EXPECT_EQ(g.patrol->enabled(), !k.attacking);
    world.destroyImmediate(*g.root);
    world.destroyImmediate(r.entity());
    world.destroyImmediate(player);
  }
}

// Our helicopters go by their type's name: the one tagged "P" does when none is named "Player".
TEST_F(PatrolFlight, FindsAPlayerThatComesLater) {
  PatrolRoute& r = route({{0, 0, 100}, {0, 0, 200}}, true);
  Gunship g = gunship(Vec3(0.0f));
  g.patrol->patrolRoute = &r;
  step(10);
  EXPECT_EQ(g.root->transform().position(), Vec3(0.0f));
  Entity& player = world.createEntity("Cobra");
  player.setTag("P");
  player.transform().setPosition(Vec3(0.0f, 0.0f, 500.0f));
  step();
  EXPECT_EQ(g.patrol->Target.get(), &player);
  EXPECT_GT(g.root->transform().position().z, 0.0f);
}

TEST_F(PatrolFlight, APatrolWithNothingToFlySaysSoOnceAndHovers) {
  makePlayer(Vec3(0.0f, 0.0f, 100.0f));  // near enough to attack, were it patrolling
  Entity& holder = world.createEntity("Bare Route");
  PatrolRoute& empty = holder.addComponent<PatrolRoute>();
  Gunship bare = gunship(Vec3(50.0f, 40.0f, 0.0f));
  bare.root->setName("Gunship A");
  bare.patrol->patrolRoute = &empty;
  Gunship lost = gunship(Vec3(-50.0f, 40.0f, 0.0f));
  lost.root->setName("Gunship B");
  step(60);
  EXPECT_EQ(bare.root->transform().position(), Vec3(50.0f, 40.0f, 0.0f));
  EXPECT_EQ(lost.root->transform().position(), Vec3(-50.0f, 40.0f, 0.0f));
  EXPECT_FALSE(bare.attack->enabled());
  EXPECT_EQ(logged("HelicopterBehaviour on Gunship A: route 'Bare Route' has no points"), 1);
  EXPECT_EQ(logged("HelicopterBehaviour on Gunship B: no patrol route"), 1);
  EXPECT_TRUE(empty.activePatrollers.empty());
}

// Placed in content, a patrol on a route without points is reported where it stands; the
// template, which leaves the route to its placement, is not.
TEST(PatrolContent, ARouteWithoutPointsIsReportedWhereThePatrolIsPlaced) {
  const test::ScratchContent content("patrol_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  content.write("templates/Gunship.json",
                R"({"entity": {"name": "Gunship", "components": {"HelicopterBehaviour": {}}}})");
  content.write("range.json",
                "{\"entities\": [\n"
                "  {\"name\": \"Bare Route\", \"components\": {\"PatrolRoute\": {}}},\n"
                "  {\"template\": \"templates/Gunship.json\",\n"
                "   \"components\": {\"HelicopterBehaviour\": {\"patrolRoute\": \"Bare Route\"}}}\n"
                "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(patrolRegistry(), content.dir(), errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("range.json:4:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("the patrol route 'Bare Route' has no points"), std::string::npos)
      << errors[0];
}

}  // namespace
}  // namespace rs::testing
