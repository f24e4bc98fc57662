/*
 * Gives front-end tests a running world in which no scene is really loaded. Code under test
 * reaches FakeScenes through the world's services, and each load, unload or keep request becomes a
 * line of text in calls. An asynchronous load also returns a FakeLoad, kept in lastLoad, which
 * stays unfinished until the test sets its fields and runs more frames.
 */
#pragma once
// A world with the ui and front-end classes and a scene manager that records what it was
// asked and hands out loads whose progress the test drives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Dbonus_Acast.h"
#include "economy/RegisterEconomy.h"
#include "frontend/RegisterFrontend.h"
#include "frontend/SceneKeepers.h"
#include "frontend/level_selection.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RegisterUi.h"

namespace rs::test {

class FakeLoad : public SceneLoad {
 public:
  float progressValue = 0.0f;
  bool done = false;
  bool bad = false;
  bool allow = true;

  float progress() const override { return progressValue; }
  bool isDone() const override { return done; }
  bool failed() const override { return bad; }
  bool allowSceneActivation() const override { return allow; }
  void setAllowSceneActivation(bool a) override { allow = a; }
};

class FakeScenes : public SceneManager {
 public:
  std::vector<std::string> calls;
  std::shared_ptr<FakeLoad> lastLoad;
  int active = 0;
  // Read at each asynchronous load and not reset there, so it holds until the test clears it.
  bool failNext = false;

  int sceneCount() const override { return 40; }
  int activeSceneIndex() const override { return active; }
  int sceneIndex(std::string_view) const override { return -1; }
  void loadScene(int index, LoadMode mode) override {
    calls.push_back((mode == LoadMode::Additive ? "add " : "load ") + std::to_string(index));
  }
  // Loads by name are recorded without their mode, unlike loads by index.
  void loadScene(std::string_view name, LoadMode) override {
    calls.push_back("load " + std::string(name));
  }
  std::shared_ptr<SceneLoad> loadSceneAsync(int index, LoadMode) override {
    calls.push_back("async " + std::to_string(index));
    lastLoad = std::make_shared<FakeLoad>();
    lastLoad->bad = failNext;
    return lastLoad;
  }
  // This handle is not kept in lastLoad, which goes on pointing at the latest load.
  std::shared_ptr<SceneLoad> unloadSceneAsync(int index) override {
    calls.push_back("unload " + std::to_string(index));
    return std::make_shared<FakeLoad>();
  }
  void keepAcrossLoads(Entity& e) override { calls.push_back("keep " + e.name()); }
};

class FrontendTest : public ::testing::Test {
 protected:
  FrontendTest() {
    registerUi(registry);
    registerAudio(registry);
    registerEconomy(registry);
    registerFrontend(registry);
    world.services().scenes = &scenes;
    // These three are static and outlive a world, so without the reset one test would see what the
    // previous one left.
    Dbonus_Acast::resetHandOver();
    level_selection::instance = nullptr;
    DonotDestroyOnLoad::instance = nullptr;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(1.0 / 60.0);
  }

  // Must stay above world, which is constructed from it.
  Registry registry;
  World world{registry};
  FakeScenes scenes;
};

}  // namespace rs::test
