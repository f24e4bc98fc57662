/*
 * Tests the arc formulas alone, then missiles and a battery that fly by them in a stepped world.
 * Most cases share one arc, a mark 50 units away with a top of 16, so its 3.614 s flight bounds
 * the waiting times. A missile looks up its mark by name, waits, flies and bursts, and the tests
 * count the burst copies shown by EffectCopies. Where no arc exists, the missile stays put and the
 * battery refuses to launch, each with a single log line.
 */
#include <cmath>

#include "SitesFixture.h"
#include "enemies/sites/ArcLauncher.h"
#include "enemies/sites/PhysicsUtil.h"
#include "enemies/sites/projectilemissile.h"

namespace rs::testing {
namespace {

// One call and the velocity it must give. heightOff is measured from the higher of the two ends:
// with the target at 10 and heightOff 16 the top is at 26, and with the target at 20 and heightOff
// -5 it is at 15.
struct ArcCase {
  const char* what;
  Vec3 from, to;
  float gravity, heightOff;
  Vec3 velocity;
};

TEST(SitesArc, InitialVelocityOfTheArc) {
  const ArcCase cases[] = {
      // Top 16 above both ends: vy = sqrt(2 g 16), up = down = 1.807 s, 50 units in 3.614 s.
      {"the hand case", Vec3(0.0f), Vec3(30.0f, 0.0f, 40.0f), -9.8f, 16.0f,
       Vec3(8.301f, 17.709f, 11.068f)},
      {"straight above", Vec3(0.0f), Vec3(0.0f, 10.0f, 0.0f), -9.8f, 16.0f,
       Vec3(0.0f, std::sqrt(2.0f * 9.8f * 26.0f), 0.0f)},
      {"zero distance", Vec3(5.0f, 2.0f, 5.0f), Vec3(5.0f, 2.0f, 5.0f), -9.8f, 16.0f,
       Vec3(0.0f, 17.709f, 0.0f)},
      // The top (15) lies below the target (20): no fall time, all of it on the climb.
      {"target higher than the top", Vec3(0.0f), Vec3(10.0f, 20.0f, 0.0f), -9.8f, -5.0f,
       Vec3(10.0f / std::sqrt(30.0f / 9.8f), std::sqrt(2.0f * 9.8f * 15.0f), 0.0f)},
      // No time in the air: no arc, and nothing that is not a number.
      {"gravity pulling up", Vec3(0.0f), Vec3(30.0f, 0.0f, 40.0f), 9.8f, 16.0f, Vec3(0.0f)},
      {"no gravity", Vec3(0.0f), Vec3(30.0f, 0.0f, 40.0f), 0.0f, 16.0f, Vec3(0.0f)},
      {"a flat arc", Vec3(0.0f), Vec3(30.0f, 0.0f, 40.0f), -9.8f, 0.0f, Vec3(0.0f)},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 v = PhysicsUtil::GetParabolaInitVelocity(c.from, c.to, c.gravity, c.heightOff, 0.0f);
    EXPECT_NEAR(v.x, c.velocity.x, 2e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 2e-3f);
    EXPECT_NEAR(v.z, c.velocity.z, 2e-3f);
    // A velocity alone does not mean arrival: the target above the top gets a climb of its own but
    // is still reported out of reach, because heightOff is negative.
    EXPECT_EQ(PhysicsUtil::ReachesTarget(c.from, c.to, c.gravity, c.heightOff),
              glm::length(v) > 0.0f && c.heightOff >= 0.0f);
  }
  // rangeOff carries the arc that much further in the same time.
  const Vec3 longer =
      PhysicsUtil::GetParabolaInitVelocity(Vec3(0.0f), Vec3(30.0f, 0.0f, 40.0f), -9.8f, 16.0f, 50.0f);
  // The mark is 50 units away, so a rangeOff of 50 doubles the ground covered in the same 3.614 s,
  // and the level speed goes from 50 / 3.614 = 13.835 to twice that.
  EXPECT_NEAR(glm::length(Vec3(longer.x, 0.0f, longer.z)), 2.0f * 13.835f, 4e-3f);
}

TEST(SitesArc, StepsAlongTheArcComeDownOnTheTarget) {
  EXPECT_EQ(PhysicsUtil::GetParabolaNextPosition(Vec3(1.0f, 2.0f, 3.0f), Vec3(4.0f, 5.0f, 6.0f),
                                                 -10.0f, 0.5f),
            Vec3(3.0f, 2.0f, 6.0f));  // (5 - 10 x 0.5) x 0.5 = 0 upward
  const Vec3 to(30.0f, 0.0f, 40.0f);
  Vec3 p(0.0f);
  Vec3 v = PhysicsUtil::GetParabolaInitVelocity(p, to, -9.8f, 16.0f, 0.0f);
  float highest = 0.0f;
  const float dt = 0.005f;
  // The arc starts at height 0, so height alone would end the loop at once; it must also be
  // falling. The flight takes about 723 steps, and 2000 only stops a runaway.
  for (int i = 0; i < 2000 && !(v.y <= 0.0f && p.y <= 0.0f); ++i) {
    p = PhysicsUtil::GetParabolaNextPosition(p, v, -9.8f, dt);
    // The position step already counts this step's gravity, so the speed is updated after it.
    // Updating first would apply gravity twice.
    v.y += -9.8f * dt;
    highest = std::max(highest, p.y);
  }
  // Stepping this way tops out about half a step's climb too low, 17.7 x 0.005 / 2 = 0.044, which
  // the tolerance covers.
  EXPECT_NEAR(highest, 16.0f, 0.1f);
  EXPECT_NEAR(glm::length(Vec3(p.x, 0.0f, p.z) - to), 0.0f, 0.2f);
}

// A lobbed missile at the origin with a mark named "Mark" to come down on.
class ArcMissile : public SitesWorld {
 protected:
  // Builds the mark, a hidden burst template and a missile at the origin. Each call adds another
  // entity named "Mark", so a test that calls it repeatedly clears the world first.
  projectilemissile& missile(const Vec3& mark, float gravity, float hight = 16.0f) {
    Entity& m = world.createEntity("Mark");
    m.transform().setPosition(mark);
    burst = &world.createEntity("Burst");
    burst->setActive(false);
    Entity& e = world.createEntity("Lobbed Missile");
    projectilemissile& arc = e.addComponent<projectilemissile>();
    arc.target = {"", "Mark", "", ""};
    arc.gravity = gravity;
    arc.hight = hight;
    arc.Explo = burst;
    return arc;
  }

  // No EffectCopies instance counts as no bursts, so this can be asked before anything has gone
  // off.
  std::size_t bursts() {
    return EffectCopies::instance ? EffectCopies::instance->shownOf(*burst) : 0u;
  }

  Entity* burst = nullptr;
};

TEST_F(ArcMissile, WaitsThenFliesTheArcAndBurstsOnTheWayDown) {
  projectilemissile& arc = missile(Vec3(30.0f, 0.0f, 40.0f), -9.8f);
  arc.Waittime = 2.0f;
  // The Ref turns false once the missile is destroyed, so the loop below can go on asking after
  // the burst.
  const Ref<Entity> flying = &arc.entity();
  // 98 steps of 0.02 s, just short of the two-second wait.
  seconds(1.96f);
  EXPECT_EQ(flying->transform().position(), Vec3(0.0f)) << "still while it waits";
  EXPECT_TRUE(arc.flying());
  EXPECT_EQ(arc.range, 1);
  // Nose along the first step of the arc: up and out toward the mark.
  EXPECT_NEAR(angle(flying->transform().forward(), arc.Velocity), 0.0f, 1.0f);

  float highest = 0.0f;
  for (int i = 0; i < 300 && flying; ++i) {
    step();
    if (flying) highest = std::max(highest, flying->transform().position().y);
  }
  EXPECT_FALSE(flying) << "the missile goes with its burst";
  EXPECT_NEAR(highest, 16.0f, 0.5f);
  ASSERT_EQ(bursts(), 1u);
  for (Entity* copy : EffectCopies::instance->entity().children()) {
    if (!copy->activeSelf()) continue;
    const Vec3 at = copy->transform().position();
    EXPECT_NEAR(glm::length(Vec3(at.x, 0.0f, at.z) - Vec3(30.0f, 0.0f, 40.0f)), 0.0f, 0.5f);
    EXPECT_LE(at.y, 0.0f);
    // It bursts on the first step at or below the mark's height. Falling at 17.7 units a second it
    // drops about 0.35 in a step, so it can be that far under but not 0.5.
    EXPECT_GT(at.y, -0.5f);
  }
}

// Being at the mark's height must not count while the missile still rises; it has to come down to
// it.
TEST_F(ArcMissile, MarkAboveTheLauncherIsNotReachedOnTheClimb) {
  projectilemissile& arc = missile(Vec3(20.0f, 10.0f, 0.0f), -9.8f);
  const Ref<Entity> flying = &arc.entity();
  seconds(0.5f);
  ASSERT_TRUE(flying) << "it climbs past the mark's height";
  EXPECT_GT(flying->transform().position().y, 10.0f);
  // The top is 10 + 16 = 26. Climbing there takes 2.30 s and falling back to 10 takes 1.81 s,
  // about 4.11 s in all, within the 4.5 s given.
  seconds(4.0f);
  EXPECT_FALSE(flying);
  EXPECT_EQ(bursts(), 1u);
}

TEST_F(ArcMissile, StrikingTheGroundJustAboveTheMarkBurstsOnce) {
  // A mound whose top lies a little over the mark: the missile meets it in the last steps
  // before it is down to the mark's height, and must not burst again on the way.
  for (const float top : {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}) {
    SCOPED_TRACE(top);
    world.clear();
    projectilemissile& arc = missile(Vec3(30.0f, 0.0f, 40.0f), -9.8f);
    Entity& e = arc.entity();
    e.addComponent<Rigidbody>().useGravity = false;
    e.addComponent<SphereCollider>().radius = 0.2f;
    MissileBlast& warhead = e.addComponent<MissileBlast>();
    warhead.destroyOnBurst = true;
    // The arc and the warhead share one burst template, so the count below adds up both and would
    // read 2 if each went off.
    warhead.Explo = burst;
    Entity& mound = world.createEntity("Mound");
    mound.setTag("G");
    // The box is 2 high, so a centre at top - 1 puts its upper face exactly at top.
    mound.transform().setPosition(Vec3(30.0f, top - 1.0f, 40.0f));
    mound.addComponent<BoxCollider>().size = Vec3(12.0f, 2.0f, 12.0f);
    const Ref<Entity> flying = &e;
    for (int i = 0; i < 300 && flying; ++i) step();
    EXPECT_FALSE(flying);
    EXPECT_EQ(bursts(), 1u);
  }
}

TEST_F(ArcMissile, MissileThatCannotFlySaysSoOnceAndStaysPut) {
  struct Bad {
    const char* what;
    float gravity;
    float hight;
    std::vector<std::string> names;
    Vec3 mark;
  };
  const Bad cases[] = {
      {"gravity pulling up", 9.8f, 16.0f, {"Mark"}, Vec3(30.0f, 0.0f, 40.0f)},
      {"no gravity", 0.0f, 16.0f, {"Mark"}, Vec3(30.0f, 0.0f, 40.0f)},
      {"a name that matches nothing", -9.8f, 16.0f, {"Nowhere"}, Vec3(30.0f, 0.0f, 40.0f)},
      {"no names at all", -9.8f, 16.0f, {"", "", "", ""}, Vec3(30.0f, 0.0f, 40.0f)},
      {"a top below the mark", -9.8f, -20.0f, {"Mark"}, Vec3(30.0f, 10.0f, 40.0f)},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.what);
    world.clear();
    projectilemissile& arc = missile(c.mark, c.gravity, c.hight);
    arc.target = c.names;
    // Away from the origin, so a missile that was moved or reset there would show.
    arc.entity().transform().setPosition(Vec3(1.0f, 2.0f, 3.0f));
    const Ref<Entity> idle = &arc.entity();
    // Lines logged by earlier cases are subtracted, so each case must add exactly one of its own
    // over 150 steps.
    const int before = linesNaming("Lobbed Missile");
    seconds(3.0f);
    ASSERT_TRUE(idle);
    EXPECT_FALSE(arc.flying());
    EXPECT_EQ(idle->transform().position(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(linesNaming("Lobbed Missile") - before, 1);
    EXPECT_EQ(bursts(), 0u);
  }
}

TEST_F(ArcMissile, BatteryLobsWhileThePlayerIsNearAndRefusesMissilesThatCannotFly) {
  projectilemissile& arc = missile(Vec3(30.0f, 0.0f, 40.0f), -9.8f);
  arc.entity().setActive(false);  // the battery's template
  Entity& e = world.createEntity("Coastal Battery");
  ArcLauncher& battery = e.addComponent<ArcLauncher>();
  battery.shot = &arc.entity();
  battery.interval = 1.0f;
  battery.range = 100.0f;
  // Counts live, active missiles in the whole world. The template is inactive and so is left out.
  auto inFlight = [&] {
    int n = 0;
    for (Component* c : world.components()) {
      auto* m = dynamic_cast<projectilemissile*>(c);
      n += m && !m->destroyed() && m->isActiveAndEnabled();
    }
    return n;
  };
  seconds(2.1f);  // the first after half an interval, the second a second later
  EXPECT_EQ(inFlight(), 2);
  player->transform().setPosition(Vec3(0.0f, 0.0f, 150.0f));
  // Longer than the 3.614 s flight, so both missiles land, while the player at 150 is outside the
  // range of 100.
  seconds(5.0f);
  EXPECT_EQ(inFlight(), 0) << "both came down; none while the player is far";
  EXPECT_EQ(bursts(), 2u);

  world.destroyImmediate(e);
  // The template itself is changed, so the second battery is handed a missile whose gravity gives
  // no arc.
  arc.gravity = 9.8f;
  Entity& bad = world.createEntity("Broken Battery");
  ArcLauncher& broken = bad.addComponent<ArcLauncher>();
  broken.shot = &arc.entity();
  player->transform().setPosition(Vec3(0.0f, 0.0f, 40.0f));
  seconds(5.0f);
  // A direct call is refused too and adds no line: the single one counted next covers five seconds
  // near the player as well as this call.
  EXPECT_FALSE(broken.Launch());
  EXPECT_EQ(linesNaming("Broken Battery"), 1);
  EXPECT_EQ(linesNaming("Lobbed Missile"), 0) << "no copy was made to fail";
}

}  // namespace
}  // namespace rs::testing
