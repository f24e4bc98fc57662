// Turret settings that could never fire are content errors that name the file and the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchContent.h"
#include "TurretFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

TEST(TurretContent, AnglesWithNoArcEmptyPoolsAndNoGravityAreReportedWhereTheyAre) {
  const test::ScratchContent content("turret_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Hill", "file": "hill.json"}]})");
  content.write(
      "hill.json",
      "{\"entities\": [\n"
      "  {\"name\": \"Flat Gun\", \"components\": {\"E_turttle\": {\"firingAngle\": 0}}},\n"
      "  {\"name\": \"Sky Gun\", \"components\": {\"E_turttle\": {\"firingAngle\": 90,\n"
      "    \"Magsize\": 0}}},\n"
      "  {\"name\": \"Gunner\", \"components\": {\"EnemyAi\": {\"gravity\": 0,\n"
      "    \"firingAngle\": 45, \"rangeOfEncounter\": -1}}}\n"
      "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(turretRegistry(), content.dir(), errors));
  EXPECT_TRUE(
      test::listsError(errors, "hill.json:2:", "E_turttle.firingAngle: expected 0.001 to 89.999"));
  EXPECT_TRUE(test::listsError(errors, "hill.json:3:", "E_turttle.firingAngle"));
  EXPECT_TRUE(test::listsError(errors, "hill.json:4:", "E_turttle.Magsize: expected 1 to"));
  EXPECT_TRUE(test::listsError(errors, "hill.json:5:", "EnemyAi.gravity"));
  EXPECT_TRUE(test::listsError(errors, "hill.json:6:", "EnemyAi.rangeOfEncounter"));
  EXPECT_EQ(errors.size(), 5u);
}

}  // namespace
}  // namespace rs::testing
