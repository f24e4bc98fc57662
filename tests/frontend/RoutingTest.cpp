/*
 * Checks the small components that lead from one scene to another: the level route table, the
 * level buttons, the objects kept across loads, the overlay and the click-to-load bar. Most tests
 * put one component in the world, trigger it by a frame or a direct call, and compare the full
 * list of calls the fake scene manager recorded, so an extra load fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "frontend/ClickToLoadAsync.h"
#include "frontend/GlobalEngine.h"
#include "frontend/LAD.h"
#include "frontend/LevelButtonClicker.h"
#include "frontend/LoadScene.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Slider.h"

namespace rs::test {
namespace {

// The map is found from (scene - 1) / 3: scenes 1 to 3 fall in group 0, Sea, and scene 4 opens
// group 1, Desert. Scene 30 ends the last group; 0, 31 and negative numbers give an empty name.
TEST(RouteTable, GroupsLevelsThreeByThreePerMap) {
  struct Case {
    int currentScene;
    const char* name;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "Sea"}, Case{3, "Sea"}, Case{4, "Desert"},
                        Case{9, "ArabianCity"}, Case{16, "Sea 1"}, Case{22, "Sea 2"},
                        Case{30, "DarkOcean 1"}, Case{31, ""}, Case{-2, ""}}) {
    EXPECT_EQ(routeSceneName(c.currentScene), c.name) << c.currentScene;
  }
}

TEST_F(FrontendTest, LoadSceneWithCurrentSceneZeroLoadsNothing) {
  GlobalEngine::currentScene = 0;
  world.createEntity("Router").addComponent<LoadScene>();
  frames(2);
  EXPECT_TRUE(scenes.calls.empty());
  // The first router is still in the world. The single load recorded below shows that it does not
  // act a second time when the number changes.
  GlobalEngine::currentScene = 5;
  world.createEntity("Router2").addComponent<LoadScene>();
  frames(1);
  // The number is static, so it goes back to 0 before the check can fail.
  GlobalEngine::currentScene = 0;
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"load Desert"}));
}

// The scene name is built from the campaign number, 2 giving Level2, while the level number is
// only stored for the loaded scene to read.
TEST_F(FrontendTest, LevelButtonLoadsItsCampaignByNameAndStoresTheLevel) {
  MemoryPreferences prefs;
  world.services().prefs = &prefs;
  auto& button = world.createEntity("Level button").addComponent<LevelButtonClicker>();
  button.loadcampaign = 2;
  button.loadlevel = 7;
  frames(1);
  button.LoadLevel();
  EXPECT_EQ(button.levelname, "Level2");
  EXPECT_EQ(prefs.getInt("currentLevel"), 7);
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"load Level2"}));
}

// The second copy still asks to be kept before it is destroyed, which is why Music appears twice
// in the calls but once in the world.
TEST_F(FrontendTest, OnlyTheFirstKeptCopySurvives) {
  Entity& first = world.createEntity("Music");
  first.addComponent<DonotDestroyOnLoad>();
  Entity& second = world.createEntity("Music");
  second.addComponent<DonotDestroyOnLoad>();
  world.createEntity("Hud").addComponent<DND>();
  frames(1);
  EXPECT_TRUE(first.alive());
  EXPECT_EQ(DonotDestroyOnLoad::instance.get(), first.getComponent<DonotDestroyOnLoad>());
  EXPECT_EQ(world.find("Music"), &first);
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"keep Music", "keep Music", "keep Hud"}));
  std::vector<Entity*> all;
  world.allEntities(all);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](Entity* e) { return e->name() == "Music"; }),
            1);
}

// The overlay closes the scene it opened, whichever index that is; with none open the back
// key unloads nothing.
TEST_F(FrontendTest, OverlayClosesTheSceneItOpened) {
  Input input;
  world.services().input = &input;
  Entity& menu = world.createEntity("Menu panel");
  auto& overlay = world.createEntity("Overlay button").addComponent<LAD>();
  overlay.aa = &menu;
  // Two different scenes in turn, so that an overlay closing a fixed index would fail on one of
  // them.
  for (int scene : {5, 3}) {
    scenes.calls.clear();
    overlay.LoadAddOnClick(scene);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_EQ(overlay.openOverlay(), scene);
    input.beginFrame();
    input.keyDown(Key::Escape);
    frames(1);
    EXPECT_TRUE(menu.activeSelf());
    const std::string n = std::to_string(scene);
    EXPECT_EQ(scenes.calls, (std::vector<std::string>{"add " + n, "unload " + n}));
    // Released again, so the next round's key press counts as a new one.
    input.keyUp(Key::Escape);
  }
  scenes.calls.clear();
  input.beginFrame();
  input.keyDown(Key::Escape);
  frames(1);
  EXPECT_TRUE(scenes.calls.empty());
  EXPECT_EQ(overlay.openOverlay(), LAD::kNoOverlay);
}

// The picture appears in the call itself, without a frame. Unlike the loading screen, this load
// may activate at once, and the slider shows 0.3 as it is, not 0.3 / 0.9.
TEST_F(FrontendTest, ClickToLoadShowsThePictureAndTheRawProgress) {
  Entity& picture = world.createEntity("Loading picture");
  picture.setActive(false);
  Slider& slider = world.createEntity("Slider").addComponent<Slider>();
  auto& loader = world.createEntity("Loader").addComponent<ClickToLoadAsync>();
  loader.loadingBar = &slider;
  loader.loadingImage = &picture;
  loader.ClickAsync(4);
  EXPECT_TRUE(picture.activeSelf());
  ASSERT_NE(scenes.lastLoad, nullptr);
  EXPECT_TRUE(scenes.lastLoad->allow);
  scenes.lastLoad->progressValue = 0.3f;
  frames(1);
  EXPECT_FLOAT_EQ(slider.value, 0.3f);
}

}  // namespace
}  // namespace rs::test
