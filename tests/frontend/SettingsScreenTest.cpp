// The settings screen built from its shipped template: rebinding by pressing the new key
// (with a swap), backing out with Escape, and volumes, tilt and display kept in the store.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "frontend/settings/SettingsScreen.h"
#include "frontend/menu/ScreenOpen.h"
#include "platform/app/HeadlessAppServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Label.h"

namespace rs {
namespace {

class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    registerGame(registry);
    world.services().input = &input;
    world.services().prefs = &prefs;
    world.services().app = &app;
    world.services().audio = audio.get();
    ContentSet set;
    SceneBuilder builder(world, library, set, errors);
    Entity* source = builder.buildTemplate("templates/menu/Settings.json", 0);
    builder.finish(true);
    for (const ContentError& e : errors.list()) ADD_FAILURE() << e.text();
    // Placed in the scene, as the menu places it: hidden until opened.
    if (source) root = &world.instantiate(*source);
    screen = root ? root->getComponent<SettingsScreen>() : nullptr;
  }
  ~SettingsScreenTest() override {
    ScreenOpen::ison = false;
    world.clear();
  }

  // One frame in which `key` goes down (and comes up again the frame after).
  void press(Key key) {
    input.beginFrame();
    input.keyDown(key);
    world.runFrame(1.0 / 60.0);
    input.beginFrame();
    input.keyUp(key);
    world.runFrame(1.0 / 60.0);
  }
  void frame() {
    input.beginFrame();
    world.runFrame(1.0 / 60.0);
  }
  std::string text(const std::string& path) const {
    Entity* e = root->findChild(path);
    const Label* l = e ? e->getComponentInChildren<Label>(true) : nullptr;
    return l ? l->text : "?";
  }

  Registry registry;
  Input input;
  MemoryPreferences prefs;
  HeadlessAppServices app;
  std::unique_ptr<AudioSystem> audio = openAudioSystem(AudioOptions{.headless = true});
  World world{registry};
  ContentLibrary library{registry, RS_CONTENT_DIR};
  ContentErrors errors;
  Entity* root = nullptr;
  SettingsScreen* screen = nullptr;
};

TEST_F(SettingsScreenTest, RebindingTakesTheNextKeySwapsAClashAndEscapeKeepsTheOldOne) {
  ASSERT_NE(screen, nullptr);
  screen->Open();
  frame();
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_TRUE(ScreenOpen::ison);
  EXPECT_EQ(text("Pages/Controls/Rows/fire/Key"), "F");

  // As a click would: the rebind starts in one frame and waits for a press in a later one.
  screen->Rebind("fire");
  frame();
  press(Key::R);  // rockets had R: it takes fire's F
  EXPECT_EQ(input.actions().binding(Action::Fire).key, Key::R);
  EXPECT_EQ(input.actions().binding(Action::Rockets).key, Key::F);
  EXPECT_EQ(prefs.getString("bind.fire.key"), "r");
  EXPECT_EQ(prefs.getString("bind.rockets.key"), "f");
  EXPECT_EQ(text("Pages/Controls/Rows/fire/Key"), "R");
  EXPECT_NE(text("Prompt").find("ROCKETS"), std::string::npos) << text("Prompt");

  screen->Rebind("boost");
  frame();
  press(Key::Escape);
  EXPECT_FALSE(screen->rebinding());
  EXPECT_EQ(input.actions().binding(Action::Boost).key, Key::Space);
  EXPECT_TRUE(root->activeInHierarchy());  // that Escape only backed out of the rebind

  press(Key::Escape);
  frame();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(ScreenOpen::ison);
}

TEST_F(SettingsScreenTest, StepsApplyAtOnceAndAreStoredWithinTheirRanges) {
  ASSERT_NE(screen, nullptr);
  prefs.setFloat("musicVolume", 1.7f);  // out of range: read as full volume
  screen->Open();
  EXPECT_EQ(text("Pages/Audio/Music Value"), "100%");
  for (int i = 0; i < 3; ++i) screen->MusicDown();
  screen->RadioDown();
  for (int i = 0; i < 60; ++i) screen->SensitivityUp();
  screen->InvertPitch();
  screen->Fullscreen();
  screen->NextResolution();
  EXPECT_FLOAT_EQ(prefs.getFloat("musicVolume"), 0.7f);
  EXPECT_FLOAT_EQ(audio->groupVolume(AudioGroup::Music), 0.7f);
  EXPECT_FLOAT_EQ(audio->groupVolume(AudioGroup::Radio), 0.9f);
  EXPECT_FLOAT_EQ(audio->groupVolume(AudioGroup::Effects), 1.0f);
  EXPECT_FLOAT_EQ(prefs.getFloat("tiltSensitivity"), 5.0f);  // the top of its range
  EXPECT_FLOAT_EQ(input.tiltTuning().sensitivity, 5.0f);
  EXPECT_TRUE(input.tiltTuning().invertPitch);
  EXPECT_EQ(prefs.getInt("fullscreen"), 1);
  EXPECT_EQ(prefs.getString("resolution"), "1366x768");
  EXPECT_EQ(text("Pages/Audio/Music Value"), "70%");
}

}  // namespace
}  // namespace rs
