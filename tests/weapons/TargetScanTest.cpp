// The shared target search: range boundary, ties, the front-only filter, the player's
// wake-up test, the angle off the forward axis, and the cadence that spreads scans out.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs::testing {
namespace {

using TargetScanTest = WeaponsWorld;

// Places tagged entities at known offsets and compares what the scan functions return with
// distances and angles worked out by hand. ClosestObj takes the square of its range, 100 for 10
// units, and compares strictly: 10 squared is refused, 9.99 squared, about 99.8, is taken.
// Field_Encounter takes a plain range and fills the caller's player reference on one call for use
// on the next, so its checks depend on call order.
TEST_F(TargetScanTest, ClosestObjTakesOnlyWhatIsStrictlyInsideTheSquaredRange) {
  struct Case {
    float distance;
    bool chosen;
  };
  for (const Case c : {Case{10.0f, false}, Case{9.99f, true}, Case{0.0f, true}}) {
    Entity& enemy = tagged("Enemy", "E", Vec3(0.0f, 0.0f, c.distance));
    std::vector<Entity*> buffer;
    Entity* found = ClosestObj(world, {"E", Vec3(0.0f), 100.0f}, buffer);
    EXPECT_EQ(found == &enemy, c.chosen) << "enemy at " << c.distance;
    world.destroyImmediate(enemy);
  }
}

// Three enemies tie at squared distance 9 and the one created first is expected, so a later equal
// distance must not replace it. The player, nearer at 1, would win if tags were not compared.
TEST_F(TargetScanTest, ClosestObjKeepsTheFirstOfEqualDistancesAndIgnoresOtherTags) {
  tagged("Player", "P", Vec3(0.0f, 0.0f, 1.0f));
  tagged("Far", "E", Vec3(0.0f, 0.0f, 8.0f));
  Entity& first = tagged("Left", "E", Vec3(-3.0f, 0.0f, 0.0f));
  tagged("Right", "E", Vec3(3.0f, 0.0f, 0.0f));
  tagged("Above", "E", Vec3(0.0f, 3.0f, 0.0f));
  std::vector<Entity*> buffer;
  EXPECT_EQ(ClosestObj(world, {"E", Vec3(0.0f), 100.0f}, buffer), &first);
  EXPECT_EQ(ClosestObj(world, {"X", Vec3(0.0f), 100.0f}, buffer), nullptr);
}

// Beside has a dot product of 0 with forward and is refused, though at squared distance 1 it is
// nearer than Ahead at 4 + 36 = 40.
TEST_F(TargetScanTest, FrontOnlyScanNeverChoosesWhatIsBesideOrBehind) {
  tagged("Beside", "E", Vec3(1.0f, 0.0f, 0.0f));
  tagged("Behind", "E", Vec3(0.0f, 0.0f, -0.5f));
  Entity& ahead = tagged("Ahead", "E", Vec3(0.0f, 2.0f, 6.0f));
  // Squared distance 900 is past the limit of 400: not chosen, yet still measured, which is why
  // curDistance ends at 900 and not at 40.
  tagged("Beyond", "E", Vec3(0.0f, 0.0f, 30.0f));
  const Vec3 forward(0.0f, 0.0f, 1.0f);
  float curDistance = -1.0f;
  std::vector<Entity*> buffer;
  Entity* found = ClosestObj(world, {"E", Vec3(0.0f), 400.0f, &forward, &curDistance}, buffer);
  EXPECT_EQ(found, &ahead);
  EXPECT_FLOAT_EQ(curDistance, 900.0f);  // the last candidate looked at

  // Facing the other way, only the one behind is ahead.
  const Vec3 backward(0.0f, 0.0f, -1.0f);
  found = ClosestObj(world, {"E", Vec3(0.0f), 400.0f, &backward}, buffer);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "Behind");
}

TEST_F(TargetScanTest, FieldEncounterFetchesThePlayerFirstAndMeasuresAfter) {
  Entity& heli = tagged("Heli", "P", Vec3(0.0f, 0.0f, 200.0f));
  GamePlayer_Selection::instance = &heli.addComponent<GamePlayer_Selection>();
  step();  // the registry names its helicopter on start

  Entity& body = world.createEntity("Turret Body");
  // Starts empty: the first call only fills it, the second measures.
  Ref<Entity> Plyer;
  bool is_in_view = false;
  float distance = 0.0f;
  const EncounterQuery turret{Vec3(0.0f), 250.0f, true, PlayerSource::Registry};

  Field_Encounter(world, turret, Plyer, is_in_view, &distance);
  EXPECT_EQ(Plyer.get(), &heli);
  EXPECT_FALSE(is_in_view) << "nothing is measured on the fetch";

  Field_Encounter(world, turret, Plyer, is_in_view, &distance);
  EXPECT_TRUE(is_in_view);
  EXPECT_FLOAT_EQ(distance, 200.0f);
  View(is_in_view, &body);
  EXPECT_TRUE(body.activeSelf());

  heli.transform().setPosition(Vec3(0.0f, 0.0f, 250.0f));  // exactly at the range: out
  Field_Encounter(world, turret, Plyer, is_in_view, &distance);
  EXPECT_FALSE(is_in_view);
  View(is_in_view, &body);
  EXPECT_FALSE(body.activeSelf());

  // A class that fetches only elsewhere waits with an absent player.
  Ref<Entity> none;
  // Set to true beforehand, so a call that wrote false without a player would be caught.
  is_in_view = true;
  Field_Encounter(world, {Vec3(0.0f), 300.0f, false, PlayerSource::Tag}, none, is_in_view);
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(is_in_view);
  // The tag search does find the helicopter, so none stayed empty because the query asked for no
  // fetch.
  EXPECT_EQ(findPlayer(world, PlayerSource::Tag), &heli);
}

TEST_F(TargetScanTest, AngleValueMeasuresFromTheForwardAxis) {
  Entity& launcher = world.createEntity("Launcher");
  // Off the origin, so that the angle must come from the offset to the target: (5,0,0) minus
  // (1,0,0) is 4 along x, 90 degrees from +z.
  launcher.transform().setPosition(Vec3(1.0f, 0.0f, 0.0f));
  Vec3 direction(0.0f);
  EXPECT_NEAR(AngleValue(Vec3(1.0f, 0.0f, 10.0f), launcher.transform(), direction), 0.0f, 1e-3f);
  EXPECT_NEAR(AngleValue(Vec3(5.0f, 0.0f, 0.0f), launcher.transform(), direction), 90.0f, 1e-3f);
  EXPECT_NEAR(direction.x, 1.0f, 1e-6f);
  EXPECT_NEAR(AngleValue(Vec3(1.0f, 0.0f, -3.0f), launcher.transform(), direction), 180.0f, 1e-3f);
  launcher.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // now facing +x
  EXPECT_NEAR(AngleValue(Vec3(5.0f, 0.0f, 0.0f), launcher.transform(), direction), 0.0f, 1e-3f);
}

TEST(ScanCadenceTest, FirstScanFrameFollowsTheStartValue) {
  // cycle 5: a start of 5 or more scans on the first frame, 0 first scans on the sixth, and
  // from then on every sixth frame.
  struct Case {
    int start;
    int firstScanFrame;
  };
  for (const Case c : {Case{0, 6}, Case{3, 3}, Case{4, 2}, Case{5, 1}, Case{14, 1}}) {
    int counter = c.start;
    std::vector<int> scans;
    for (int frame = 1; frame <= 20; ++frame) {
      if (scanDue(counter, 5)) scans.push_back(frame);
    }
    // Guards the two indexed reads below; 20 frames are enough even for start 0, which scans on 6,
    // 12 and 18.
    ASSERT_GE(scans.size(), 2u) << "start " << c.start;
    EXPECT_EQ(scans[0], c.firstScanFrame) << "start " << c.start;
    EXPECT_EQ(scans[1] - scans[0], 6) << "start " << c.start;
  }
}

TEST(ScanCadenceTest, FirstCountsSpreadBelowTheBound) {
  // A fixed seed repeats the same draws on each run; 600 over 15 values average 40 apiece, so a
  // value that is not seen points to a gap in the range.
  Random random(7);
  std::vector<int> seen(15, 0);
  for (int i = 0; i < 600; ++i) {
    const int count = firstScanCount(random, 15);
    ASSERT_GE(count, 0);
    ASSERT_LT(count, 15);
    ++seen[static_cast<std::size_t>(count)];
  }
  for (int value = 0; value < 15; ++value) EXPECT_GT(seen[static_cast<std::size_t>(value)], 0);
  EXPECT_EQ(firstScanCount(random, 0), 0);
}

}  // namespace
}  // namespace rs::testing
