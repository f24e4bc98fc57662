// Mission settings that can never be won, or an escort with nothing to escort, are content
// errors that name the file and the line; free flights are fine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchContent.h"
#include "SettingsFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// Each test gets a content folder on disk with one shared template; the scene files are written
// anew by each validate() call, so one test can check several scenes in turn.
class MissionContent : public ::testing::Test {
 protected:
  // The seed is the same for all tests of a run, so they share this folder name; clearing it at
  // both ends keeps one test's files from the next.
  MissionContent()
      : root_(std::filesystem::temp_directory_path() /
              ("rs_mission_content_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    std::filesystem::remove_all(root_);
    // Scenes that use this template inherit its name and a killscount of 2 unless they override
    // them. It leaves mission_counter unset, which counts as a kill mission.
    write("templates/MissionSettings.json",
          R"({"entity": {"name": "Mission Settings",
                "components": {"Missiion_Setting": {"killscount": 2}}}})");
  }
  // Runs after a failed ASSERT too, since that only leaves the test body.
  ~MissionContent() override { std::filesystem::remove_all(root_); }

  // Replaces a file already there. The stream is a temporary, closed at the end of its statement,
  // so the text is on disk before validateContent reads it.
  void write(const std::string& path, const std::string& text) const {
    const auto full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }

  // The problems of a content folder whose one scene has these entities.
  std::vector<std::string> validate(const std::string& entities) const {
    write("scenes.json", R"({"scenes": [{"name": "Level", "file": "level.json"}]})");
    write("level.json", "{\"entities\": [\n" + entities + "\n]}\n");
    std::vector<std::string> errors;
    validateContent(settingsRegistry(), root_.string(), errors);
    return errors;
  }

  std::filesystem::path root_;
};

TEST_F(MissionContent, AKillMissionWithNoKillTargetIsReportedWhereItIsPlaced) {
  const auto errors = validate(
      R"(  {"name": "Tally"},
  {"template": "templates/MissionSettings.json", "components": {"Missiion_Setting": {"killscount": 0}}})");
  // Must stop here on a wrong count, as errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level.json:3:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("entity 'Mission Settings', Missiion_Setting: a kill mission needs "
                           "killscount of at least 1, found 0"),
            std::string::npos)
      << errors[0];
}

TEST_F(MissionContent, AnEscortWithNothingToEscortIsAnError) {
  // The one isKill entity meets the killscount of 1, which leaves the missing OtherGameplayer as
  // the only problem.
  const auto errors = validate(
      R"(  {"name": "Mission", "components": {"Missiion_Setting": {
    "mission_counter": false, "isothergameplayer": true, "killscount": 1}}},
  {"name": "Bunker", "components": {"Enemy_Effects": {"isKill": true}}})");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level.json:2:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("an escort with no route"), std::string::npos) << errors[0];
}

TEST_F(MissionContent, FreeFlightsEscortsWithAUnitAndKillMissionsAreFine) {
  // The same killscount of 0 that fails in a kill mission passes here because mission_counter is
  // off.
  EXPECT_TRUE(validate(R"(  {"template": "templates/MissionSettings.json",
   "components": {"Missiion_Setting": {"mission_counter": false, "killscount": 0}}})")
                  .empty());
  // OtherGameplayer refers to the unit by its entity name.
  EXPECT_TRUE(validate(R"(  {"name": "Convoy"},
  {"name": "Mission", "components": {"Missiion_Setting": {
    "mission_counter": false, "isothergameplayer": true, "OtherGameplayer": "Convoy"}}})")
                  .empty());
  // The inherited killscount of 2 is matched by two isKill entities, one for each component type.
  EXPECT_TRUE(validate(R"(  {"template": "templates/MissionSettings.json"},
  {"name": "Bunker", "components": {"Enemy_Effects": {"isKill": true}}},
  {"name": "Gunship", "components": {"HeliEfffects": {"isKill": true}}})")
                  .empty());
}

// A pickup gives gold, dollars, a repair or missiles by its reward child's tag; one with no
// reward, or a tag that is none of the four (here "4", a key slip for "44"), is a typo.
TEST_F(MissionContent, PickupsOfNoKnownKindAreReportedWhereTheyArePlaced) {
  const auto errors = validate(
      R"(  {"name": "Nothing", "components": {"Refill": {}}},
  {"name": "Typo", "components": {"Refill": {"reward": "Typo/Reward"}}, "children": [{"name": "Reward", "tag": "4"}]},
  {"name": "Gold", "components": {"Refill": {"reward": "Gold/Reward"}}, "children": [{"name": "Reward", "tag": "11"}]},
  {"name": "Cash", "components": {"Refill": {"reward": "Cash/Reward"}}, "children": [{"name": "Reward", "tag": "22"}]},
  {"name": "Repair", "components": {"Refill": {"reward": "Repair/Reward"}}, "children": [{"name": "Reward", "tag": "33"}]},
  {"name": "Missiles", "components": {"Refill": {"reward": "Missiles/Reward"}}, "children": [{"name": "Reward", "tag": "44"}]})");
  // Six pickups and two errors: the ones tagged 11, 22, 33 and 44 must add none.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(test::listsError(errors, "level.json:2:",
                               "entity 'Nothing', Refill: no reward: set reward to the child"));
  EXPECT_TRUE(test::listsError(errors, "level.json:3:",
                               "entity 'Typo', Refill: reward 'Reward' is tagged '4', which is no "
                               "pickup kind (11 gold, 22 dollars, 33 repair, 44 missiles)"));
}

}  // namespace
}  // namespace rs::testing
