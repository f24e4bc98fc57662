/*
 * Checks how data assets come out of JSON files, are shared by whatever names them, and are looked
 * up through the library, with providers as a second source. The scene-based tests write their
 * files first and then build or load, since the library already exists when the test body starts.
 * Problems come back as text that opens with file and line.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace rs::test {
namespace {

class Clip : public Asset {};

TEST_F(SceneTest, DataAssetsAreSharedAndRunTimeChangesLast) {
  folder.write("data/probes.json", R"({"ProbeData": {
      "Gun": {"power": 3, "next": "Rocket"},
      "Rocket": {"power": 5}}})");
  folder.write("s.json", R"({"entities": [
      {"name": "A", "components": {"Probe": {"data": "Gun"}}},
      {"name": "B", "components": {"Probe": {"data": "Gun"}}}]})");
  ASSERT_TRUE(build("s.json").empty());
  auto a = probeAt("A")->data;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, probeAt("B")->data);
  EXPECT_EQ(a->assetName, "Gun");
  ASSERT_NE(a->next, nullptr);
  EXPECT_EQ(a->next->power, 5);
  // The loader writes upgrades into the shared asset; a later scene sees them.
  a->power = 42;
  // Clearing the world removes the entities but leaves the library. The second build must hand out
  // the same object, so power reads 42 and not the 3 still in the file.
  world.clear();
  ASSERT_TRUE(build("s.json").empty());
  EXPECT_EQ(probeAt("A")->data->power, 42);
}

TEST_F(SceneTest, DataAssetCyclesAndDuplicatesAreReported) {
  folder.write("data/a.json", R"({"ProbeData": {"X": {"next": "Y"}, "Y": {"next": "X"}}})");
  folder.write("data/b.json", "{\"ProbeData\": {\n\"X\": {}}}");
  library.loadAllDataAssets();
  std::vector<std::string> lines;
  for (const auto& e : library.errors().list()) lines.push_back(e.text());
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 is a starts-with test. The duplicate is expected ahead of the cycle,
  // although a.json sorts before b.json.
  EXPECT_EQ(lines[0].rfind("data/b.json:2:", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("duplicate ProbeData asset 'X'"), std::string::npos);
  EXPECT_EQ(lines[1].rfind("data/a.json:1:", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("reference cycle"), std::string::npos) << lines[1];
}

// Clip is not in this registry, so the provider alone answers for the type. Its label, "sound
// clip", becomes the wording of the error.
TEST(ContentLibrary, ProvidersServeTheAssetsOfOtherLibraries) {
  Registry registry;
  ContentLibrary library(registry, std::filesystem::temp_directory_path());
  auto rotor = std::make_shared<Clip>();
  library.addAssetProvider<Clip>("sound clip", [rotor](std::string_view name) {
    return name == "rotor" ? rotor : nullptr;
  });
  std::string error;
  EXPECT_EQ(library.find(typeid(Clip), "rotor", error), rotor);
  EXPECT_EQ(library.find(typeid(Clip), "horn", error), nullptr);
  EXPECT_EQ(error, "unknown sound clip 'horn'");
}

// Sound clips are a registered asset class (content fields name them) that the audio library
// makes: a data file's entry wins, the provider serves every other name.
TEST_F(SceneTest, ARegisteredAssetClassWithAProviderServesNamesItsDataFilesLack) {
  folder.write("data/probes.json", R"({"ProbeData": {"Gun": {"power": 3}}})");
  auto made = std::make_shared<ProbeData>();
  made->power = 7;
  library.addAssetProvider<ProbeData>("probe", [made](std::string_view name) {
    return name == "Made" ? made : nullptr;
  });
  std::string error;
  EXPECT_EQ(library.find<ProbeData>("Gun")->power, 3);
  EXPECT_EQ(library.find<ProbeData>("Made"), made);
  EXPECT_EQ(library.find(typeid(ProbeData), "Nowhere", error), nullptr);
  EXPECT_EQ(error, "unknown probe 'Nowhere'");
}

}  // namespace
}  // namespace rs::test
