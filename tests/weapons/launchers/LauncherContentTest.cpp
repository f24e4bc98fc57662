// Launchers that could never fire: content errors that name the file and the line, and at
// run time one log line naming the launcher, which then idles.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchContent.h"
#include "platform/scene/ValidateContent.h"
#include "weapons/WeaponsFixture.h"
#include "weapons/launchers/LaunchersFixture.h"
#include "weapons/launchers/MissileCS.h"
#include "weapons/launchers/Missile_Shoot.h"
#include "weapons/launchers/Multi_M_S.h"
#include "weapons/launchers/Multimissile.h"

namespace rs::testing {
namespace {

// Writes a scratch scene whose broken launchers each sit on a known line, runs the validator over
// it, then looks up each expected error by its file and line, entity, component and field.
TEST(LauncherContent, LaunchersWithoutAMissileOrALaunchPointAreReportedWhereTheyAre) {
  const test::ScratchContent content("launcher_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Pad", "file": "pad.json"}]})");
  content.write(
      "pad.json",
      "{\"entities\": [\n"
      "  {\"name\": \"Rack\", \"components\": {\"HeliMessile\": {}}},\n"
      "  {\"name\": \"Twin\", \"components\": {\"Multimissile\": {}}},\n"
      "  {\"name\": \"Post\", \"components\": {\"Messail\": {}}},\n"
      "  {\"name\": \"Pair\", \"components\": {\"Multi_M_S\": {}}},\n"
      "  {\"name\": \"Ripple\", \"components\": {\"MissileCS\": {}}},\n"
      "  {\"name\": \"Tube\", \"components\": {\"Missile_Shoot\": {}}},\n"
      "  {\"name\": \"Short Ripple\", \"components\": {\"MissileCS\": {\"missileObj\": "
      "\"Fine\",\n"
      "    \"bulletpos\": [\"Fine\"]}}},\n"
      "  {\"name\": \"Fine\", \"components\": {\"Missile_Shoot\": {\"Missile\": \"Fine\"}}}\n"
      "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(weaponsRegistry(), content.dir(), errors));
  struct Expected {
    const char* where;  // file, line and the entity's name
    const char* what;
  };
  const Expected expected[] = {
      {"pad.json:2:", "'Rack', HeliMessile: M (the missile data)"},
      {"pad.json:3:", "'Twin', Multimissile: m (the missile data)"},
      {"pad.json:4:", "'Post', Messail: Bullet"},
      {"pad.json:5:", "'Pair', Multi_M_S: Roketi"},
      {"pad.json:6:", "'Ripple', MissileCS: missileObj"},
      {"pad.json:7:", "'Tube', Missile_Shoot: Missile"},
      {"pad.json:8:", "'Short Ripple', MissileCS: bulletpos needs two"},
  };
  for (const Expected& e : expected)
    EXPECT_TRUE(test::listsError(errors, e.where, e.what)) << e.where << e.what;
  // The exact count shows that each broken launcher gives one error, even with several fields
  // empty, and that Fine, which names itself as its missile, gives none.
  EXPECT_EQ(errors.size(), std::size(expected));
}

class LauncherWithoutAMissile : public LaunchersWorld {
 protected:
  // Counted before and after a launcher is used, so that a missile copy made in between shows as a
  // difference.
  std::size_t entities() {
    std::vector<Entity*> all;
    world.allEntities(all);
    return all.size();
  }
};

// Each case fits a launcher with everything but its missile, takes the log and entity counts,
// works the launcher, then compares.
TEST_F(LauncherWithoutAMissile, SaysSoOnceNamingItselfAndIdles) {
  struct Case {
    const char* name;
    std::function<void(Entity& launcher, Entity& point)> fit;  // all but the missile
    std::function<void(Entity& launcher)> use;                 // presses, holds, waits
  };
  const Case cases[] = {
      {"Twin Rack",
       [&](Entity& e, Entity& point) {
         auto& rack = e.addComponent<Multimissile>();
         rack.m = data;
         rack.berrel = rack.berrel1 = &point;
       },
       [&](Entity& e) {
         for (int press = 0; press < 3; ++press) e.getComponent<Multimissile>()->shoot();
         // 50 frames of 0.02 s make one second, which leaves time for a delayed second missile as
         // well as the first.
         step(50, kFrame);
         EXPECT_EQ(e.getComponent<Multimissile>()->Mcount, 0);
       }},
      {"Pair Rack",
       [](Entity& e, Entity& point) {
         auto& rack = e.addComponent<Multi_M_S>();
         rack.berrelR = rack.berrelL = &point;
       },
       [&](Entity& e) {
         step(1, kFrame);
         for (int press = 0; press < 3; ++press) e.getComponent<Multi_M_S>()->shoot();
         step(1, kFrame);
         EXPECT_EQ(e.getComponent<Multi_M_S>()->Mcount, 0);
       }},
      {"Ripple Rack",
       [](Entity& e, Entity& point) {
         // Two entries, though the same point, meet the need for two launch points, so only the
         // missile is lacking.
         e.addComponent<MissileCS>().bulletpos = {&point, &point};
       },
       [&](Entity& e) {
         step(1, kFrame);
         e.getComponent<MissileCS>()->SetTriggerState(true);
         step(50, kFrame);
         // The fitting step sets no count, so 40 is the component's own starting value.
         EXPECT_EQ(e.getComponent<MissileCS>()->bulletCount, 40) << "no rounds spent";
       }},
      {"Launcher Tube",
       [](Entity& e, Entity& point) {
         auto& post = e.addComponent<Missile_Shoot>();
         post.Spwan_transfrom = &point;
         // With half a second between shots, the 150 frames (3 s) below span several intervals,
         // yet one log line is allowed.
         post.Time_dely = 0.5f;
       },
       [&](Entity&) { step(150, kFrame); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& launcher = launcherEntity(c.name);
    Entity& point = world.createEntity("Point", &launcher);
    c.fit(launcher, point);
    // Both counts are taken after fitting, so the launcher and its point are already included.
    const std::size_t lines = world.log().lines().size();
    const std::size_t before = entities();
    c.use(launcher);
    EXPECT_EQ(entities(), before) << "no copies made";
    // Exactly one new line means the launcher spoke and did not repeat itself, and that the last
    // line, read next, is the new one.
    ASSERT_EQ(world.log().lines().size(), lines + 1);
    EXPECT_NE(world.log().lines().back().find(c.name), std::string::npos)
        << world.log().lines().back();
    // The cases share one world, so each launcher is removed before the next is counted.
    world.destroyImmediate(launcher);
  }
}

}  // namespace
}  // namespace rs::testing
