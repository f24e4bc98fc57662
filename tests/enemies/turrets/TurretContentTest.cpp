// Turret settings that could never fire are content errors that name the file and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TurretFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

TEST(TurretContent, AnglesWithNoArcEmptyPoolsAndNoGravityAreReportedWhereTheyAre) {
  const auto root = std::filesystem::temp_directory_path() /
                    ("rs_turret_content_" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(root);
  // Each temporary stream closes at the end of its statement, so both files are fully written
  // before validation reads them.
  std::ofstream(root / "scenes.json") << R"({"scenes": [{"name": "Hill", "file": "hill.json"}]})";
  std::ofstream(root / "hill.json")
      << "{\"entities\": [\n"
         "  {\"name\": \"Flat Gun\", \"components\": {\"E_turttle\": {\"firingAngle\": 0}}},\n"
         "  {\"name\": \"Sky Gun\", \"components\": {\"E_turttle\": {\"firingAngle\": 90,\n"
         "    \"Magsize\": 0}}},\n"
         "  {\"name\": \"Gunner\", \"components\": {\"EnemyAi\": {\"gravity\": 0,\n"
         "    \"firingAngle\": 45, \"rangeOfEncounter\": -1}}}\n"
         "]}\n";
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(turretRegistry(), root.string(), errors));
  std::filesystem::remove_all(root);
  // Both parts must occur in the same message, so the right complaint at the wrong line fails.
  const auto listed = [&](const std::string& where, const std::string& what) {
    for (const std::string& e : errors) {
      if (e.find(where) != std::string::npos && e.find(what) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(listed("hill.json:2:", "E_turttle.firingAngle: expected 0.001 to 89.999"));
  EXPECT_TRUE(listed("hill.json:3:", "E_turttle.firingAngle"));
  EXPECT_TRUE(listed("hill.json:4:", "E_turttle.Magsize: expected 1 to"));
  EXPECT_TRUE(listed("hill.json:5:", "EnemyAi.gravity"));
  EXPECT_TRUE(listed("hill.json:6:", "EnemyAi.rangeOfEncounter"));
  EXPECT_EQ(errors.size(), 5u);
}

}  // namespace
}  // namespace rs::testing
