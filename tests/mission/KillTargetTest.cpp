// A kill target the level's targets and spawners cannot give is a content error at the line
// where the level sets up its mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchContent.h"
#include "SettingsFixture.h"
#include "economy/RegisterEconomy.h"
#include "enemies/RegisterEnemies.h"
#include "mission/RegisterMission.h"
#include "platform/nav/RegisterNav.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// The initializer of the static bool runs the registrations on the first call only, so both tests
// and every case in them share one filled registry and no class is registered twice.
Registry& killRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerNav(registry);
    registerEconomy(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    registerMission(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// Holds a bare component without outer braces, because target() puts the braces of the
// "components" object around it.
constexpr const char* kKill = R"("Enemy_Effects": {"isKill": true})";

// Each call yields exactly one line of JSON, which the line numbers expected below rely on. The
// trailing comma is valid only because validate() puts the mission entity after the last target.
std::string target(const std::string& name, const std::string& health = kKill) {
  return R"(  {"name": ")" + name + R"(", "components": {)" + health + "}},\n";
}

// The errors of a level with these entities and, on the last line, its mission settings.
std::vector<std::string> validate(const test::ScratchContent& content, const std::string& entities,
                                  const std::string& settings) {
  // The files are written on each call, so cases that share one content directory each validate
  // their own level.json.
  content.write("scenes.json", R"({"scenes": [{"name": "Level", "file": "level.json"}]})");
  content.write("templates/Raider.json", R"({"entity": {"name": "Raider", "tag": "E",
      "components": {"Enemy_Effects": {"isKill": true}}}})");
  content.write("level.json", "{\"entities\": [\n" + entities +
                                  R"(  {"name": "Mission", "components": {"Missiion_Setting": )" +
                                  settings + "}}\n]}\n");
  std::vector<std::string> errors;
  validateContent(killRegistry(), content.dir(), errors);
  return errors;
}

// Counts newlines, so an unfinished last line would not be counted; an empty text gives 0.
int lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

TEST(KillTarget, AKillTargetAboveWhatTheLevelCanGiveIsReportedWithWhatCounts) {
  const test::ScratchContent content("kill_target");
  const std::string wave =
      R"(  {"name": "Jeep", "active": false, "components": {"Enemy_Effects": {"isKill": true}}},
  {"name": "Point"},
  {"name": "Wave", "components": {"Spawner_Static": {"Obj_tospwan": ["Jeep"], "Spwan_transform": ["Point"], "spwan_count": 3}}},
)";
  struct Case {
    const char* what;
    std::string entities;
    const char* settings;
    const char* message;  // "" when the level can give the kills
  };
  // In the first case only Bunker and Boat set isKill on Enemy_Effects; the crate, soldier and
  // tree add nothing, so 2 kills stand against a target of 3.
  const Case cases[] = {
      {"only targets that count their kill count",
       target("Bunker") + target("Boat") + target("Crate", R"("Enemy_Effects": {})") +
           target("Soldier", R"("EnemySoldier": {})") + target("Tree", R"("treedestruction": {})"),
       R"({"killscount": 3})",
       "entity 'Mission', Missiion_Setting: killscount 3 is more than the 2 kills the level can "
       "give (Bunker: 1, Boat: 1)"},
      {"helicopters and aircraft count at their crash",
       target("Bunker") + target("Gunship", R"("HeliEfffects": {"isKill": true})"),
       R"({"killscount": 2})", ""},
      {"each target inside a unit counts",
       R"(  {"name": "Ship", "children": [{"name": "Gun 1", "components": {"Enemy_Effects": {"isKill": true}}},
                                  {"name": "Gun 2", "components": {"Enemy_Effects": {"isKill": true}}}]},
)",
       R"({"killscount": 2})", ""},
      {"a wave spawner gives its templates once a wave, spwan_count - 1 waves", wave,
       R"({"killscount": 3})", "killscount 3 is more than the 2 kills the level can give (Wave (2 waves): 2)"},
      {"the waves can give exactly the kills", wave, R"({"killscount": 2})", ""},
      {"a population spawner of targets never runs out",
       R"(  {"name": "Crowd", "components": {"Spawner": {"Objectman": {"template": "templates/Raider.json"}, "enemyCount": 3}}},
)",
       R"({"killscount": 500})", ""},
      {"a kill mission with nothing to kill", "", R"({"killscount": 1})",
       "killscount 1 is more than the 0 kills the level can give (nothing in it counts a kill"},
      {"an escort needs its kills too, and its own unit is not one", target("Convoy"),
       R"({"mission_counter": false, "isothergameplayer": true, "OtherGameplayer": "Convoy", "killscount": 1})",
       "killscount 1 is more than the 0 kills"},
      {"a free flight asks for nothing", "", R"({"mission_counter": false, "killscount": 5})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> errors = validate(content, c.entities, c.settings);
    // A case without a message must validate with no errors. Each unexpected error becomes a
    // failure of its own, and the continue skips the checks below, which need exactly one error.
    if (std::string(c.message).empty()) {
      for (const std::string& e : errors) ADD_FAILURE() << e;
      continue;
    }
    // This has to be an ASSERT: the last check reads errors[0], which does not exist in an empty
    // list.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    const std::string where = "level.json:" + std::to_string(lines(c.entities) + 2) + ":";
    EXPECT_TRUE(test::listsError(errors, where, c.message)) << errors[0];
  }
}

// A level that sets the kill target on a placed template is told so at its own line, not at
// the template's.
TEST(KillTarget, IsReportedWhereTheLevelSetsTheTarget) {
  const test::ScratchContent content("kill_target_placed");
  content.write("scenes.json", R"({"scenes": [{"name": "Level", "file": "level.json"}]})");
  // The template asks for 2 kills while the level's one bunker gives 1, so even a placement that
  // overrides nothing is in error.
  content.write("templates/MissionSettings.json", R"({"entity": {"name": "Mission Settings",
      "components": {"Missiion_Setting": {"killscount": 2}}}})");
  content.write("level.json", R"({"entities": [
  {"name": "Bunker", "components": {"Enemy_Effects": {"isKill": true}}},
  {"template": "templates/MissionSettings.json"},
  {"template": "templates/MissionSettings.json", "name": "Second",
   "components": {"Missiion_Setting": {"killscount": 4}}}
]})");
  std::vector<std::string> errors;
  validateContent(killRegistry(), content.dir(), errors);
  // Both mission settings are checked; the first error does not hide the second.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(test::listsError(errors, "level.json:3:", "'Mission Settings', Missiion_Setting: killscount 2"));
  EXPECT_TRUE(test::listsError(errors, "level.json:5:", "'Second', Missiion_Setting: killscount 4"));
}

}  // namespace
}  // namespace rs::testing
