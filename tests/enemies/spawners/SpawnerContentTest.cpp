// Spawners set up so that they could never spawn are content errors naming the file and the
// line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchContent.h"
#include "enemies/spawners/SpawnersFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// Writes a one-scene content folder, validates it with the spawners' registry and looks up each
// expected error by file, line and text. The scene mixes six broken spawners with one sound wave,
// and its plain entities, Jeep and Point, serve as the templates and spawn points the others name.
TEST(SpawnerContent, SpawnersWithNothingToSpawnOrNowhereToPutItAreReportedWhereTheyAre) {
  const test::ScratchContent content("spawner_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Pier", "file": "pier.json"}]})");
  content.write(
      "pier.json",
      "{\"entities\": [\n"
      "  {\"name\": \"Jeep\", \"tag\": \"E\", \"active\": false},\n"
      "  {\"name\": \"Point\"},\n"
      "  {\"name\": \"Short Wave\", \"components\": {\"Spawner_Static\": {\n"
      "    \"Obj_tospwan\": [\"Jeep\", \"Jeep\"], \"Spwan_transform\": [\"Point\"]}}},\n"
      "  {\"name\": \"Empty Wave\", \"components\": {\"Spawner_Static\": {\"spwan_count\": 3}}},\n"
      "  {\"name\": \"Good Wave\", \"components\": {\"Spawner_Static\": {\n"
      "    \"Obj_tospwan\": [\"Jeep\"], \"Spwan_transform\": [\"Point\"]}}},\n"
      "  {\"name\": \"Crowd\", \"components\": {\"Spawner\": {\"Objectman\": \"Point\"}}},\n"
      "  {\"name\": \"Barracks\", \"components\": {\"swapaner\": {\"soldier\": \"Jeep\"}}},\n"
      "  {\"name\": \"Alarm\", \"components\": {\"SetFlyFlag\": {}}},\n"
      "  {\"name\": \"Deck Alarm\", \"components\": {\"SetFlyFlag\": {\n"
      "    \"tag\": \"P\", \"f16_carrier\": [\"Jeep\"]}}}\n"
      "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(spawnersRegistry(), content.dir(), errors));
  EXPECT_TRUE(test::listsError(
      errors, "pier.json:4:", "'Short Wave', Spawner_Static: template 1 ('Jeep')"));
  EXPECT_TRUE(
      test::listsError(errors, "pier.json:6:", "'Empty Wave', Spawner_Static: no templates"));
  EXPECT_TRUE(test::listsError(
      errors, "pier.json:9:", "'Crowd', Spawner: the template 'Point' has no tag"));
  EXPECT_TRUE(test::listsError(errors, "pier.json:10:", "'Barracks', swapaner: no spawn points"));
  EXPECT_TRUE(test::listsError(errors, "pier.json:11:", "'Alarm', SetFlyFlag: nothing to watch"));
  EXPECT_TRUE(test::listsError(
      errors, "pier.json:12:", "'Deck Alarm', SetFlyFlag: jet 0 ('Jeep') has no SetFlyF16"));
  EXPECT_EQ(errors.size(), 6u);
}

}  // namespace
}  // namespace rs::testing
