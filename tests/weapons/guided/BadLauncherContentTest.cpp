// Missile data that cannot fly or lock, and a launcher with nothing to launch, are content
// errors that name the file and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// Builds a small content folder under the temp directory, runs validateContent over it and checks
// the reported strings. Sound entries sit beside faulty ones, so the test covers both what is
// reported and what is left alone. listed() needs the place and the message within one string, so
// two unrelated errors cannot satisfy it together.
bool listed(const std::vector<std::string>& errors, const std::string& where,
            const std::string& what) {
  for (const std::string& e : errors) {
    if (e.find(where) != std::string::npos && e.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST(BadLauncherContentTest, DataAndLaunchersThatCannotWorkAreReportedWhereTheyAre) {
  // The seed is 0 unless tests are shuffled, so the name can repeat; hence the removal before
  // writing, which clears files from an interrupted run.
  const auto root = std::filesystem::temp_directory_path() /
                    ("rs_guided_content_" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(root);
  const auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // validation reads it.
    std::ofstream(root / path, std::ios::binary) << text;
  };
  write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  write("data/missiles.json",
        "{\"Messile_Sobject\": {\n"
        "  \"Good\": {\"Megsize\": 2, \"M_U_Speed\": 40, \"Range\": 250},\n"
        "  \"Blind\": {\"Megsize\": 2, \"M_U_Speed\": 40, \"Range\": 0},\n"
        "  \"Still\": {\"Megsize\": 2, \"M_U_Speed\": -1, \"Range\": 250}\n"
        "}}\n");
  write("range.json",
        "{\"entities\": [\n"
        "  {\"name\": \"Missile\", \"active\": false, \"components\": {\"csGuidedMissile\": {}}},\n"
        "  {\"name\": \"Portless\", \"components\": {\"csGuidedSystem\": {\n"
        "    \"M_data\": \"Good\", \"Missile\": \"Missile\"}}},\n"
        "  {\"name\": \"Empty\", \"children\": [{\"name\": \"Port\"}], \"components\": {\"csGuidedSystem\": {\n"
        "    \"M_data\": \"Good\", \"FirePort\": [\"Empty/Port\"]}}},\n"
        "  {\"name\": \"Fine\", \"children\": [{\"name\": \"Port\"}], \"components\": {\"csGuidedSystem\": {\n"
        "    \"M_data\": \"Good\", \"FirePort\": [\"Fine/Port\"], \"Missile\": \"Missile\"}}}\n"
        "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(guidedRegistry(), root.string(), errors));
  EXPECT_TRUE(listed(errors, "missiles.json:3:", "'Range': expected 1 to"));
  EXPECT_TRUE(listed(errors, "missiles.json:4:", "'M_U_Speed': expected 0.001 to"));
  EXPECT_TRUE(listed(errors, "range.json:3:", "FirePort is empty"));
  EXPECT_TRUE(listed(errors, "range.json:5:", "Missile is not set"));
  // The exact count shows that Good, Fine and the inactive Missile add no errors.
  EXPECT_EQ(errors.size(), 4u);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rs::testing
