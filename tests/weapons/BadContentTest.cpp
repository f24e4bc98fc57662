// Pools and magazines below one, unknown tags and missing weapon data are content errors
// that name the file and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// Writes small content trees to a temporary directory, runs validateContent over them with the
// weapons registry, and checks that the errors name the right place. Each test creates the
// directory, writes a scene list and one scene, with data files where needed, then validates once.
// Expected errors are matched by fragments through listed(), and the closing size check makes an
// extra or repeated error fail too.
class ContentDir {
 public:
  // The name depends on the run's seed and not on the test, so two of these must not be alive at
  // once. Clearing first keeps files left by an interrupted run out of the content under test.
  ContentDir()
      : root_(std::filesystem::temp_directory_path() /
              ("rs_weapons_content_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    std::filesystem::remove_all(root_);
  }
  ~ContentDir() { std::filesystem::remove_all(root_); }
  // The destructor deletes the tree, so a copy going out of scope would take the files from the
  // other one.
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  void write(const std::string& path, const std::string& text) const {
    const auto full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // validation reads it. Binary mode keeps the newlines as given.
    std::ofstream(full, std::ios::binary) << text;
  }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

bool listed(const std::vector<std::string>& errors, const std::string& where,
            const std::string& what) {
  // Both fragments have to sit in the same message, so the right text at a wrong line does not
  // count. The colon after the line number in `where` keeps 2 from matching 20.
  for (const std::string& e : errors) {
    if (e.find(where) != std::string::npos && e.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST(WeaponsBadContentTest, PoolAndMagazineBelowOneAreReportedWhereTheyAre) {
  ContentDir dir;
  dir.write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  dir.write("range.json",
            "{\"entities\": [\n"
            "  {\"name\": \"Gun\", \"components\": {\"automatiMg\": {\"Magsize\": 0}}},\n"
            "  {\"name\": \"Door Gun\", \"components\": {\"MI17automg\": {\n"
            "    \"Ammocount\": 0, \"Megsize\": 0}}}\n"
            "]}\n");
  dir.write("data/guns.json",
            "{\"B_R_Sobject\": {\n"
            "  \"Empty Gun\": {\"Megsize\": 0, \"Speed\": 10, \"Reload_time\": 1}\n"
            "}}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(weaponsRegistry(), dir.root(), errors));
  EXPECT_TRUE(listed(errors, "range.json:2:", "automatiMg.Magsize: expected 1 to"));
  EXPECT_TRUE(listed(errors, "range.json:4:", "MI17automg.Ammocount: expected 1 to"));
  EXPECT_TRUE(listed(errors, "range.json:4:", "MI17automg.Megsize: expected 1 to"));
  EXPECT_TRUE(listed(errors, "guns.json:2:", "'Megsize': expected 1 to"));
  // One error for each of the four zeros; the Speed of 10 and Reload_time of 1 beside one of them
  // add none.
  EXPECT_EQ(errors.size(), 4u);
}

TEST(WeaponsBadContentTest, UnknownProjectileTagsAndMissingGunDataAreReportedWhereTheyAre) {
  ContentDir dir;
  dir.write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  // No data file is written in this test, so the name in bullet has nothing to match.
  dir.write("range.json",
            "{\"entities\": [\n"
            "  {\"name\": \"Shot\", \"tag\": \"AA\", \"components\": {\"B_R_Remove\": {\n"
            "    \"T1\": \"e\"}}},\n"
            "  {\"name\": \"Gun\", \"components\": {\"automatiMg\": {\"bullet\": \"No Gun\"}}}\n"
            "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(weaponsRegistry(), dir.root(), errors));
  EXPECT_TRUE(listed(errors, "range.json:2:", "unknown tag 'AA'"));
  EXPECT_TRUE(listed(errors, "range.json:3:", "B_R_Remove.T1: unknown tag 'e'"));
  EXPECT_TRUE(listed(errors, "range.json:4:", "No Gun"));
  EXPECT_EQ(errors.size(), 3u);
}

TEST(WeaponsBadContentTest, RocketLauncherWithoutRocketsPodsOrSpeedIsReportedWhereItIs) {
  ContentDir dir;
  dir.write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  dir.write("range.json",
            "{\"entities\": [\n"
            "  {\"name\": \"Rocket\", \"active\": false, \"components\": {\"Rigidbody\": {}}},\n"
            "  {\"name\": \"No Rockets\", \"components\": {\"Roket\": {\"R\": \"Good Rocket\",\n"
            "    \"BarrelEnd\": \"No Rockets\"}}},\n"
            "  {\"name\": \"One Pod\", \"components\": {\"Roket\": {\"R\": \"Good Rocket\",\n"
            "    \"Roketi\": \"Rocket\", \"BarrelEnd\": \"One Pod\", \"ismulti\": true}}},\n"
            "  {\"name\": \"Still\", \"components\": {\"Roket\": {\"R\": \"Still Rocket\",\n"
            "    \"Roketi\": \"Rocket\", \"BarrelEnd\": \"Still\"}}},\n"
            "  {\"name\": \"Fine\", \"components\": {\"Roket\": {\"R\": \"Good Rocket\",\n"
            "    \"Roketi\": \"Rocket\", \"BarrelEnd\": \"Fine\"}}}\n"
            "]}\n");
  dir.write("data/rockets.json",
            "{\"B_R_Sobject\": {\n"
            "  \"Good Rocket\": {\"Megsize\": 4, \"Speed\": 50, \"Reload_time\": 3},\n"
            "  \"Still Rocket\": {\"Megsize\": 4, \"Speed\": 0, \"Reload_time\": 3}\n"
            "}}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(weaponsRegistry(), dir.root(), errors));
  EXPECT_TRUE(listed(errors, "range.json:3:", "'No Rockets', Roket: Roketi"));
  EXPECT_TRUE(listed(errors, "range.json:5:", "'One Pod', Roket: ismulti needs BarrelEndl"));
  // The zero Speed stands in rockets.json, yet the error is expected at the launcher that uses it.
  EXPECT_TRUE(listed(errors, "range.json:7:", "'Still', Roket: the rocket data's Speed"));
  EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
}  // namespace rs::testing
