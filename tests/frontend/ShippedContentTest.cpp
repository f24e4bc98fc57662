#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Game.h"
#include "frontend/levels/LevelSelectionLogic.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/scene/RegisterScene.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/ValidateContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RegisterUi.h"
#include "economy/Dbonus_Acast.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSceneManager.h"
#include "platform/scene/SceneBuilder.h"
#include "mission/UIGameController.h"

namespace rs {
namespace {

// Every class of the game: the shipped content names classes of every subsystem.
void registerAll(Registry& registry) { registerGame(registry); }

// The sound clips the content names, as the game's audio library makes them.
const AudioSystem& clips() {
  static const auto audio = [] {
    AudioOptions options;
    options.headless = true;
    return openAudioSystem(options);
  }();
  return *audio;
}

// The game's own content folder passes the content check, and its scene list follows the
// index scheme the routing relies on.
TEST(ShippedContent, PassesTheContentCheck) {
  Registry registry;
  registerAll(registry);
  std::vector<std::string> errors;
  const bool ok = validateContent(registry, RS_CONTENT_DIR, errors,
                                  [](ContentLibrary& library) { addSoundClips(library, clips()); });
  for (const std::string& e : errors) ADD_FAILURE() << e;
  EXPECT_TRUE(ok);

  ContentErrors listErrors;
  const SceneList list = SceneList::read(ContentFiles(RS_CONTENT_DIR), kSceneListFile, listErrors);
  ASSERT_GE(list.count(), 3);
  EXPECT_EQ(list.at(0)->name, "main menu");
  EXPECT_EQ(list.at(1)->name, "Loading");
  EXPECT_EQ(list.indexOf("Level1"), 2);  // HUD index 0 -> scene 2
  EXPECT_EQ(list.indexOf("Level2"), 3);
}

// The HUD is shared by every level; each level file sets its own index on it (level N has
// index N - 1, which the end screen reads).
TEST(ShippedContent, EveryLevelGivesTheSharedHudItsIndex) {
  Registry registry;
  registerAll(registry);
  ContentLibrary library(registry, RS_CONTENT_DIR);
  addSoundClips(library, clips());
  ContentSet set;
  for (int level = 1; level <= 30; ++level) {
    const std::string path =
        std::string("levels/Level") + (level < 10 ? "0" : "") + std::to_string(level) + ".json";
    SCOPED_TRACE(path);
    World world(registry);
    ContentErrors errors;
    SceneBuilder builder(world, library, set, errors);
    builder.buildScene(path, 0);
    builder.finish(false);
    for (const ContentError& e : errors.list()) ADD_FAILURE() << e.text();
    std::vector<Entity*> all;
    world.allEntities(all);
    const UIGameController* hud = nullptr;
    for (Entity* e : all) {
      if (e->name() == "Mission HUD") hud = e->getComponent<UIGameController>();
    }
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->level_index, level - 1);
    world.clear();
  }
}

// A player's trip with the shipped scenes: the menu's Sea button leads through the loading
// screen, whose bar and percentage show the load, into level 1; its menu button leads back.
TEST(ShippedContent, MenuButtonGoesThroughTheLoadingScreenIntoTheLevelAndBack) {
  Registry registry;
  registerAll(registry);
  Dbonus_Acast::resetHandOver();
  World world(registry);
  ContentLibrary library(registry, RS_CONTENT_DIR);
  addSoundClips(library, clips());
  ContentErrors errors;
  ContentSceneManager scenes(world, library,
                             SceneList::read(library.files(), kSceneListFile, errors));
  world.services().scenes = &scenes;
  // Frames of a real game take time; the background reader needs some.
  auto frame = [&] {
    world.runFrame(1.0 / 60.0);
    scenes.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  scenes.loadScene(0);
  scenes.tick();
  frame();
  // PLAY on the mission panel, with the first level chosen.
  ASSERT_NE(world.find("Level List"), nullptr);
  world.find("Level List")->getComponent<LevelSelectionLogic>()->LoadScene();
  frame();
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
  ASSERT_NE(world.find("Percent"), nullptr);
  Label& percent = *world.find("Percent")->getComponent<Label>();
  Image& bar = *world.find("Bar")->getComponent<Image>();
  std::string lastText;
  float lastFill = 0.0f;
  for (int i = 0; i < 3000 && scenes.activeSceneIndex() == 1; ++i) {
    world.runFrame(1.0 / 60.0);
    lastText = percent.text;  // what the last frame of the loading screen showed
    lastFill = bar.fillAmount;
    scenes.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(scenes.activeSceneIndex(), 2);  // Level1, HUD index 0
  EXPECT_EQ(lastText, "100%");
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
  ASSERT_NE(world.find("Back To Menu"), nullptr);
  EXPECT_EQ(world.find("Watchtower 1")->scene(), 2);

  world.find("Back To Menu")->getComponent<Button>()->click();
  for (int i = 0; i < 3000 && scenes.activeSceneIndex() != 0; ++i) frame();
  EXPECT_EQ(scenes.activeSceneIndex(), 0);
  EXPECT_NE(world.find("Level List"), nullptr);
  for (const ContentError& e : scenes.errors().list()) ADD_FAILURE() << e.text();
  world.clear();
}

}  // namespace
}  // namespace rs
