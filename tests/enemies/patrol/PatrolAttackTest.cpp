// The gunship's attack: its states and what moves it between them, keeping out of the
// player's height band, feeling its way round walls and off the ground, holding fire outside
// the attack, and dropping when its hull gives out.

#include <algorithm>

#include "PatrolFixture.h"
#include "platform/physics/Collider.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs::testing {
namespace {

class PatrolAttack : public PatrolWorld {};

// The gunship hovers at (0, 100, 0) facing +z; the player is 30 below it, out of the band.
TEST_F(PatrolAttack, StatesChangeOnlyAsTheirConditionsSay) {
  enum class Thing { None, WallAhead, GroundBelow, MissileAhead, BulletBelow };
  struct Case {
    const char* name;
    State from;
    Vec3 player;        // x, z relative to the gunship
    Thing thing;
    float sinceMark;    // seconds since the state's time mark
    State to;
    bool shootable;
  };
  const Case cases[] = {
      {"attack, player ahead: presses on and fires", State::Attack, {0, 0, 100}, Thing::None, 0, State::Attack, true},
      {"attack, player 50 degrees off: presses on", State::Attack, {77, 0, 64}, Thing::None, 0, State::Attack, true},
      {"attack, player within 15: breaks off", State::Attack, {0, 0, 10}, Thing::None, 0, State::Idle, false},
      {"attack, player 90 degrees off: breaks off", State::Attack, {100, 0, 0}, Thing::None, 0, State::Idle, false},
      {"idle, for 5 of 10 seconds: flies on", State::Idle, {0, 0, -100}, Thing::None, 5, State::Idle, false},
      {"idle, for 11 seconds: turns", State::Idle, {0, 0, -100}, Thing::None, 11, State::Turn, false},
      {"turn, player behind: keeps turning", State::Turn, {0, 0, -100}, Thing::None, 0, State::Turn, false},
      {"turn, player 15 degrees off: attacks", State::Turn, {27, 0, 100}, Thing::None, 0, State::Attack, false},
      {"attack, wall ahead: avoids", State::Attack, {0, 0, 100}, Thing::WallAhead, 0, State::Avoid, false},
      {"idle, wall ahead: avoids", State::Idle, {0, 0, 100}, Thing::WallAhead, 0, State::Avoid, false},
      {"turn, ground below: avoids", State::Turn, {0, 0, -100}, Thing::GroundBelow, 0, State::Avoid, false},
      {"attack, ground below: avoids", State::Attack, {0, 0, 100}, Thing::GroundBelow, 0, State::Avoid, false},
      {"attack, missile ahead: holds fire, no avoiding", State::Attack, {0, 0, 100}, Thing::MissileAhead, 0, State::Attack, false},
      {"idle, bullet below: no avoiding", State::Idle, {0, 0, 100}, Thing::BulletBelow, 0, State::Idle, false},
      {"avoid, clear for 3 of 4 seconds: still avoids", State::Avoid, {0, 0, 100}, Thing::None, 3, State::Avoid, false},
      {"avoid, clear for 5 seconds: idles", State::Avoid, {0, 0, 100}, Thing::None, 5, State::Idle, false},
      {"avoid, wall ahead: still avoids", State::Avoid, {0, 0, 100}, Thing::WallAhead, 9, State::Avoid, false},
      {"avoid, missile ahead: still avoids", State::Avoid, {0, 0, 100}, Thing::MissileAhead, 9, State::Avoid, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Vec3 at(0.0f, 100.0f, 0.0f);
    Entity& player = makePlayer(at + Vec3(k.player.x, -30.0f, k.player.z));
    Entity* thing = nullptr;
    switch (k.thing) {
      case Thing::None: break;
      case Thing::WallAhead: thing = &box(at + Vec3(0, 0, 40), Vec3(100, 100, 2)); break;
      case Thing::GroundBelow: thing = &box(at + Vec3(0, -20, 0), Vec3(100, 2, 100)); break;
      case Thing::MissileAhead: thing = &box(at + Vec3(0, 0, 30), Vec3(2, 2, 2), "missile"); break;
      case Thing::BulletBelow: thing = &box(at + Vec3(0, -10, 0), Vec3(2, 2, 2), "bullet"); break;
    }
    Gunship g = attacker(at, k.from);
    g.rail->shootable = !k.shootable;
    // The marks stand k.sinceMark seconds before the first frame.
    g.attack->initIdleTime = now() - k.sinceMark;
    g.attack->initTurnTime = now() - k.sinceMark;
    step();
    EXPECT_EQ(g.attack->heliState, k.to);
    EXPECT_EQ(g.rail->shootable, k.shootable);
    if (k.from == State::Attack && k.to == State::Idle) {
      EXPECT_NEAR(g.attack->initIdleTime, now(), 1e-4f);
    }
    world.destroyImmediate(*g.root);
    world.destroyImmediate(player);
    if (thing) world.destroyImmediate(*thing);
  }
}

TEST_F(PatrolAttack, AvoidingTurnsAwayOnTheSpotOrClimbsOffTheGround) {
  struct Case {
    const char* name;
    Vec3 boxCentre, boxSize;
    float yaw;    // expected turn after one second, degrees
    float climb;  // expected climb after one second
  };
  const Case cases[] = {
      {"wall ahead, open to the right: turns left", {0, 100, 40}, {100, 100, 2}, -10, 0},
      {"wall ahead and to the right: turns right", {20, 100, 30}, {2, 100, 200}, 10, 0},
      {"ground below: climbs", {0, 80, 0}, {100, 2, 100}, 0, 5},
  };
  makePlayer(Vec3(0.0f, 70.0f, 300.0f));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Entity& obstacle = box(k.boxCentre, k.boxSize);
    // Turned 45 degrees right, the second wall stands both ahead and on the right.
    const float heading = k.yaw > 0.0f ? 45.0f : 0.0f;
    Gunship g = attacker(Vec3(0.0f, 100.0f, 0.0f), State::Avoid);
    g.root->transform().setEulerAngles(Vec3(0.0f, heading, 0.0f));
    step(frames(1.0f));
    EXPECT_EQ(g.attack->heliState, State::Avoid);
    const Transform& t = g.root->transform();
    EXPECT_NEAR(std::remainder(t.eulerAngles().y - heading, 360.0f), k.yaw, 0.3f);
    EXPECT_NEAR(t.position().y - 100.0f, k.climb, 0.15f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-3f);  // no forward motion meanwhile
    EXPECT_NEAR(t.position().z, 0.0f, 1e-3f);
    world.destroyImmediate(*g.root);
    world.destroyImmediate(obstacle);
  }
}

TEST_F(PatrolAttack, NeverFliesIntoAWallOrTheGround) {
  // The player stands far behind a long wall that rises above the gunship; the ground is
  // 20 under it, so it also has to climb.
  makePlayer(Vec3(0.0f, -10.0f, 400.0f));
  box(Vec3(0.0f, 50.0f, 100.0f), Vec3(4000.0f, 100.0f, 4.0f));
  box(Vec3(0.0f, -1.0f, 0.0f), Vec3(4000.0f, 2.0f, 4000.0f));
  Gunship g = attacker(Vec3(0.0f, 20.0f, 0.0f));
  bool avoided = false;
  float nearest = 1e9f;
  float lowest = 1e9f;
  for (int i = 0; i < frames(60.0f); ++i) {
    step();
    avoided = avoided || g.attack->heliState == State::Avoid;
    const Vec3 p = g.root->transform().position();
    nearest = std::min(nearest, 98.0f - p.z);
    lowest = std::min(lowest, p.y);
  }
  EXPECT_TRUE(avoided);
  EXPECT_GT(nearest, 5.0f);   // its nose stays off the wall face
  EXPECT_GE(lowest, 20.0f);   // climbed off the ground, never sank toward it
  EXPECT_GE(g.root->transform().position().y, 25.0f);
  EXPECT_GT(std::fabs(std::remainder(g.root->transform().eulerAngles().y, 360.0f)), 10.0f);
}

TEST_F(PatrolAttack, FeelsItsWayRoundOrOverRisingGroundAhead) {
  // Ground rising across the gunship's way to the player, 70 high at the top: a steep ridge
  // it meets ahead first and turns from, or a long slope whose rise it meets below first and
  // climbs, staying on its way over the top.
  struct Case {
    const char* name;
    float rise;     // length of the slope, from z = 40
    bool overTop;   // ends past the top
  };
  const Case cases[] = {
      {"steep ridge: turns away", 60.0f, false},
      {"long slope: climbs over", 400.0f, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const float top = 40.0f + k.rise;
    const auto ground = terrain(2400.0f, [top, rise = k.rise](float, float z) {
      const float t = std::clamp((z - 40.0f) / rise, 0.0f, 1.0f) -
                      std::clamp((z - top) / rise, 0.0f, 1.0f);
      return 70.0f * t * t * (3.0f - 2.0f * t);
    });
    Entity& player = makePlayer(Vec3(0.0f, 0.0f, 1000.0f));
    Gunship g = attacker(Vec3(0.0f, 30.0f, 0.0f));
    bool avoided = false;
    float clearance = 1e9f;
    for (int i = 0; i < frames(150.0f); ++i) {
      step();
      avoided = avoided || g.attack->heliState == State::Avoid;
      const Vec3 p = g.root->transform().position();
      clearance = std::min(clearance, p.y - ground->sample(p.x + 1200.0f, p.z + 1200.0f));
    }
    EXPECT_TRUE(avoided);
    EXPECT_GT(clearance, 8.0f);  // never near the ground, let alone into it
    const Vec3 end = g.root->transform().position();
    EXPECT_EQ(end.z > top, k.overTop) << "ends at z " << end.z << ", height " << end.y;
    world.destroyImmediate(*g.root);
    world.destroyImmediate(player);
    world.destroyImmediate(*world.find("Land"));
  }
}

TEST_F(PatrolAttack, KeepsOutOfThePlayersHeightBand) {
  struct Case {
    const char* name;
    float above;     // the gunship's height over the player's
    float expected;  // after six seconds
  };
  const Case cases[] = {
      {"10 above climbs to 20 above", 10.0f, 20.0f},
      {"10 below descends to 20 below", -10.0f, -20.0f},
      {"level does neither", 0.0f, 0.0f},
      {"25 above holds", 25.0f, 25.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Entity& player = makePlayer(Vec3(0.0f, 500.0f, 2000.0f));
    Gunship g = attacker(Vec3(0.0f, 500.0f + k.above, 0.0f));
    float previous = k.above;
    for (int i = 0; i < frames(6.0f); ++i) {
      step();
      const float h = g.root->transform().position().y - 500.0f;
      // Straight toward the band's edge, never back.
      EXPECT_LE(std::fabs(h - k.expected), std::fabs(previous - k.expected) + 1e-4f);
      previous = h;
    }
    EXPECT_NEAR(previous, k.expected, 0.07f);
    EXPECT_EQ(g.attack->heliState, State::Attack);
    world.destroyImmediate(*g.root);
    world.destroyImmediate(player);
  }
}

TEST_F(PatrolAttack, BreaksOffTurnsBackAndAttacksAgain) {
  // The player hovers; the gunship overflies it, flies on for idleTime, turns, comes back.
  makePlayer(Vec3(0.0f, 50.0f, 60.0f));
  Gunship g = attacker(Vec3(0.0f, 80.0f, 0.0f));
  g.attack->moveSpeed = 20.0f;
  std::vector<State> seen{State::Attack};
  int shotFrames = 0;
  for (int i = 0; i < frames(40.0f); ++i) {
    step();
    if (seen.back() != g.attack->heliState) seen.push_back(g.attack->heliState);
    shotFrames += g.rail->shootable;
    // Fire only while attacking.
    if (g.rail->shootable) {
      EXPECT_EQ(g.attack->heliState, State::Attack);
    }
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<State>(seen.begin(), seen.begin() + 4),
            (std::vector<State>{State::Attack, State::Idle, State::Turn, State::Attack}));
  EXPECT_GT(shotFrames, 0);
  g.attack->setEnabled(false);
  EXPECT_FALSE(g.rail->shootable);  // put away, it holds its fire
}

TEST_F(PatrolAttack, AShotDownGunshipStopsFiringAndFalls) {
  makePlayer(Vec3(0.0f, 50.0f, 200.0f));
  Gunship g = attacker(Vec3(0.0f, 80.0f, 0.0f));
  auto& hull = g.root->addComponent<HeliEfffects>();
  hull.Maxhealth = 1.0f;
  step(5);
  ASSERT_TRUE(g.rail->shootable);
  Entity& warhead = world.createEntity("Warhead");
  warhead.setTag("C");
  Collider& strike = warhead.addComponent<SphereCollider>();
  hull.onTriggerEnter(strike);
  step(frames(1.0f));
  EXPECT_FALSE(g.rail->shootable);
  EXPECT_FALSE(g.attack->enabled());
  EXPECT_FALSE(g.body->isKinematic);
  EXPECT_LT(g.root->transform().position().y, 78.0f);
}

}  // namespace
}  // namespace rs::testing
