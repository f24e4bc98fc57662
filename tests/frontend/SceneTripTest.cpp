/*
 * Runs one full scene change with the real content library and scene manager on files in a
 * temporary folder. Scenes are loaded on request but switched in by tick(), so the test alternates
 * world frames and ticks until the trip is over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FrontendFixture.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs::test {
namespace {

// The whole road through the real scene manager: the menu's tally asks for the main menu
// (-1), the loading scene shows up, loads scene 0 in the background and gives way to it.
TEST_F(FrontendTest, LoadingMinusOneGoesThroughTheLoadingSceneToSceneZero) {
  // The process id keeps test programs running side by side out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() /
                    ("rs_trip_" + std::to_string(::getpid()));
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  // The position in this list is the scene index: the main menu is 0 and the loading scene 1.
  write("scenes.json", R"({"scenes": [{"name": "main menu", "file": "menu.json"},
                                       {"name": "Loading", "file": "loading.json"}]})");
  write("menu.json", R"({"entities": [{"name": "Tally", "components": {"Dbonus_Acast": {}}}]})");
  write("loading.json", R"({"entities": [
      {"name": "Screen", "components": {"level_selection": {
          "fillimage": "Screen/Bar", "loading": "Screen/Percent"}},
       "children": [{"name": "Bar", "components": {"Image": {"fillAmount": 0}}},
                    {"name": "Percent", "components": {"Text": {}}}]}]})");
  {
    ContentLibrary library(registry, root);
    ContentErrors errors;
    ContentSceneManager manager(world, library, SceneList::read(library.files(), "scenes.json", errors));
    world.services().scenes = &manager;
    manager.loadScene(0);
    manager.tick();
    ASSERT_NE(world.find("Tally"), nullptr);
    world.runFrame(1.0 / 60.0);
    world.find("Tally")->getComponent<Dbonus_Acast>()->Loading(-1);

    // Scene 0 is already active at the start, so reaching it only counts once the loading scene
    // has been seen.
    bool sawLoadingScreen = false;
    // The limit ends the loop if the trip never completes; the checks below then fail instead of
    // hanging.
    for (int i = 0; i < 2000 && !(manager.activeSceneIndex() == 0 && sawLoadingScreen); ++i) {
      world.runFrame(1.0 / 60.0);
      manager.tick();
      sawLoadingScreen = sawLoadingScreen || manager.activeSceneIndex() == 1;
      // Gives the background load time to make progress between ticks.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(sawLoadingScreen);
    EXPECT_EQ(manager.activeSceneIndex(), 0);
    EXPECT_NE(world.find("Tally"), nullptr);
    EXPECT_EQ(world.find("Screen"), nullptr);
    EXPECT_TRUE(manager.errors().empty()) << manager.errors().list()[0].text();
    // The world belongs to the fixture and outlives the manager and library, so its entities and
    // its pointer to the manager are dropped before this scope ends.
    world.clear();
    world.services().scenes = nullptr;
  }
  // Done outside the scope, when the library reading from the folder is gone.
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rs::test
