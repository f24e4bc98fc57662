// Workshop prices are whole numbers not below zero; anything else is a content error that
// names the file and the line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Entity.h"
#include "platform/scene/ValidateContent.h"

namespace rs::test {
namespace {

// Writes a small content folder of its own, with one gun at the lowest allowed price and two with
// bad ones, and expects exactly those two to be reported.
TEST(WorkshopContent, NegativeOrFractionalPricesAreReportedWhereTheyAre) {
  const auto root = std::filesystem::temp_directory_path() /
                    ("rs_workshop_content_" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // The folder name depends only on the seed, so an earlier run may have left files under the same
  // name.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data");
  std::ofstream(root / "scenes.json") << R"({"scenes": [{"name": "Empty", "file": "empty.json"}]})";
  std::ofstream(root / "empty.json") << R"({"entities": []})";
  std::ofstream(root / "data/guns.json")
      << "{\"workshopguns\": {\n"
         "  \"Cheap\": {\"price\": 0},\n"
         "  \"Refund\": {\"price\": -500},\n"
         "  \"Half\": {\"price\": 12.5}\n"
         "}}\n";
  Registry registry;
  registerGame(registry);
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(registry, root.string(), errors));
  // Removed before the ASSERT, which would leave the test at once on failure.
  std::filesystem::remove_all(root);
  ASSERT_EQ(errors.size(), 2u);
  std::sort(errors.begin(), errors.end());
  EXPECT_NE(errors[0].find("guns.json:3:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'Refund', field 'price': expected 0 to"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("guns.json:4:"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("'Half', field 'price': wrong type: expected an integer"),
            std::string::npos)
      << errors[1];
}

}  // namespace
}  // namespace rs::test
