#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SceneFixture.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs::test {
namespace {

// Asks to be kept from its creation hook, as the game's keepers do.
class KeepOnAwake : public Component {
 public:
  void awake() override { services().scenes->keepAcrossLoads(entity()); }
};

class SceneManagerTest : public SceneTest {
 protected:
  SceneManagerTest() {
    registry.add<KeepOnAwake>("KeepOnAwake");
    folder.write("scenes.json", R"({"scenes": [
        {"name": "main menu", "file": "scenes/Menu.json"},
        {"name": "Loading", "file": "scenes/Loading.json"},
        {"name": "Sea", "file": "scenes/Sea.json"},
        {"name": "Overlay", "file": "scenes/Overlay.json"},
        {"name": "Rig", "file": "scenes/Rig.json"},
        {"name": "Broken", "file": "scenes/Broken.json"}]})");
    folder.write("scenes/Rig.json", R"({"entities": [{"name": "Rig", "children": [
        {"name": "Radio", "components": {"KeepOnAwake": {}}},
        {"name": "Lamp", "components": {"Probe": {}}},
        {"name": "Siren", "components": {"Probe": {}}}]}]})");
    folder.write("scenes/Broken.json", R"({"entities": [{"name": "Half")");
    folder.write("scenes/Menu.json", R"({"entities": [{"name": "Menu"}, {"name": "Music"},
        {"name": "Spawner", "components": {"Probe": {"target": {"template": "templates/Boat.json"}}}}]})");
    folder.write("scenes/Loading.json", R"({"entities": [{"name": "Bar"}]})");
    folder.write("templates/Boat.json", R"({"entity": {"name": "Boat"}})");
    folder.write("scenes/Sea.json", R"({"entities": [{"name": "Water"},
        {"template": "templates/Boat.json"}]})");
    folder.write("scenes/Overlay.json", R"({"entities": [{"name": "Shop"}]})");
    ContentErrors errors;
    manager = std::make_unique<ContentSceneManager>(
        world, library, SceneList::read(library.files(), "scenes.json", errors));
    EXPECT_TRUE(errors.empty());
    world.services().scenes = manager.get();
  }
  ~SceneManagerTest() override {
    world.clear();
    world.services().scenes = nullptr;
  }

  // Ticks until the load is read (or a second has passed).
  void waitUntilRead(const SceneLoad& load) {
    for (int i = 0; i < 1000 && load.progress() < 0.9f; ++i) {
      manager->tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::unique_ptr<ContentSceneManager> manager;
};

TEST_F(SceneManagerTest, LoadsByNameBetweenFramesAndKeepsMarkedEntities) {
  manager->loadScene("main menu");
  EXPECT_EQ(world.find("Menu"), nullptr);  // not in the middle of a frame
  manager->tick();
  ASSERT_NE(world.find("Menu"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 0);
  EXPECT_EQ(world.find("Menu")->scene(), 0);
  manager->keepAcrossLoads(*world.find("Music"));
  manager->loadScene(2);
  manager->tick();
  EXPECT_EQ(world.find("Menu"), nullptr);
  EXPECT_NE(world.find("Music"), nullptr);
  EXPECT_NE(world.find("Water"), nullptr);
  EXPECT_NE(world.find("Boat"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 2);
  manager->loadScene("No such scene");
  manager->loadScene(17);
  manager->tick();
  EXPECT_EQ(manager->activeSceneIndex(), 2);
  EXPECT_TRUE(manager->errors().empty());
}

TEST_F(SceneManagerTest, KeptEntitiesKeepTheirTemplatePrototypes) {
  manager->loadScene(0);
  manager->tick();
  Probe* spawner = probeAt("Spawner");
  ASSERT_NE(spawner->target, nullptr);
  Entity* prototype = spawner->target.get();
  manager->keepAcrossLoads(spawner->entity());
  manager->loadScene(2);
  manager->tick();
  EXPECT_EQ(spawner->target.get(), prototype);
  Entity& copy = world.instantiate(*prototype);
  EXPECT_EQ(copy.name(), "Boat");
  EXPECT_TRUE(copy.activeInHierarchy());
  manager->loadScene(0);  // the menu again: the same prototype, not a second one
  manager->tick();
  EXPECT_EQ(probeAt("Spawner")->target.get(), prototype);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyTenthsUntilReleased) {
  manager->loadScene(1);
  manager->tick();
  auto load = manager->loadSceneAsync(2);
  load->setAllowSceneActivation(false);
  waitUntilRead(*load);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  for (int i = 0; i < 3; ++i) manager->tick();
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(world.find("Water"), nullptr);
  EXPECT_NE(world.find("Bar"), nullptr);
  load->setAllowSceneActivation(true);
  manager->tick();
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(world.find("Water"), nullptr);
  EXPECT_EQ(world.find("Bar"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 2);
}

TEST_F(SceneManagerTest, AdditiveOverlayComesAndGoesAndBadIndexFails) {
  manager->loadScene(0);
  manager->tick();
  manager->loadScene(3, LoadMode::Additive);
  manager->tick();
  EXPECT_NE(world.find("Shop"), nullptr);
  EXPECT_NE(world.find("Menu"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 0);
  auto unload = manager->unloadSceneAsync(3);
  EXPECT_FALSE(unload->isDone());
  manager->tick();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(world.find("Shop"), nullptr);
  EXPECT_NE(world.find("Menu"), nullptr);

  auto bad = manager->loadSceneAsync(99);
  EXPECT_TRUE(bad->failed());
  manager->tick();
  EXPECT_FALSE(bad->isDone());
}

TEST_F(SceneManagerTest, AChildKeptFromItsCreationHookLeavesItsParentWithoutHidingSiblings) {
  manager->loadScene(4);
  manager->tick();
  for (const char* name : {"Radio", "Lamp", "Siren"}) {
    ASSERT_NE(world.find(name), nullptr) << name << " was never shown";
  }
  manager->tick();  // between frames the kept one leaves its parent
  Entity* radio = world.find("Radio");
  EXPECT_EQ(radio->parent(), nullptr);
  EXPECT_EQ(radio->scene(), kPersistentScene);
  manager->loadScene(0);
  manager->tick();
  EXPECT_EQ(world.find("Radio"), radio);
  EXPECT_EQ(world.find("Rig"), nullptr);
  EXPECT_EQ(world.find("Lamp"), nullptr);
}

// A scene file that cannot be parsed builds nothing; swapping the current scene for an empty
// world would strand the player, so the load fails and the scene that is up stays.
TEST_F(SceneManagerTest, AnUnreadableSceneFileFailsAndKeepsTheCurrentScene) {
  manager->loadScene(0);
  manager->tick();
  manager->loadScene(5);
  manager->tick();
  EXPECT_NE(world.find("Menu"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 0);
  ASSERT_FALSE(manager->errors().empty());
  EXPECT_EQ(manager->errors().list()[0].file, "scenes/Broken.json");

  auto load = manager->loadSceneAsync(5);
  waitUntilRead(*load);
  manager->tick();
  EXPECT_TRUE(load->failed());
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(world.find("Menu"), nullptr);
  EXPECT_EQ(manager->activeSceneIndex(), 0);
}

// A scene whose map, include or template cannot be read is not the scene asked for: the load
// fails where the file is named, and the scene that is up stays, as for its own file.
TEST_F(SceneManagerTest, ASceneMissingAFileItNeedsFailsAndKeepsTheCurrentScene) {
  const struct {
    const char* what;
    const char* scene;
  } cases[] = {
      {"map", R"({"map": "maps/Gone.json", "entities": [{"name": "Water"}]})"},
      {"include", R"({"includes": ["common/Gone.json"], "entities": [{"name": "Water"}]})"},
      {"template", R"({"entities": [{"name": "Water"}, {"template": "templates/Gone.json"}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("scenes/Sea.json", c.scene);
    manager->loadScene(0);
    manager->tick();
    manager->loadScene(2);
    manager->tick();
    EXPECT_NE(world.find("Menu"), nullptr);
    EXPECT_EQ(world.find("Water"), nullptr);
    EXPECT_EQ(manager->activeSceneIndex(), 0);
    ASSERT_FALSE(manager->failedLoads().empty());
    const ContentErrors& errors = manager->failedLoads().back().errors;
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.list()[0].file, "scenes/Sea.json");
    EXPECT_NE(errors.list()[0].text().find("Gone.json"), std::string::npos)
        << errors.list()[0].text();
  }
}

// Asking for a scene the list does not have fails like an unreadable one, so a run or the
// window can say so, and the scene that is up stays.
TEST_F(SceneManagerTest, ARequestForASceneTheListDoesNotHaveIsAFailedLoad) {
  manager->loadScene(0);
  manager->tick();
  manager->loadScene(99);
  manager->loadScene("Nowhere");
  EXPECT_TRUE(manager->loadSceneAsync(-1)->failed());
  manager->tick();
  EXPECT_NE(world.find("Menu"), nullptr);
  ASSERT_EQ(manager->failedLoads().size(), 3u);
  EXPECT_EQ(manager->failedLoads()[0].scene, "99");
  EXPECT_EQ(manager->failedLoads()[1].scene, "Nowhere");
  EXPECT_NE(manager->failedLoads()[1].text().find("no scene named 'Nowhere'"), std::string::npos)
      << manager->failedLoads()[1].text();
}

// A data asset with a bad value is made when a scene first names it: the game's log says so
// once, as the content check would, and the scene still loads.
TEST_F(SceneManagerTest, ADataAssetProblemMetDuringALoadIsLoggedOnce) {
  folder.write("data/probes.json", R"({"ProbeData": {"Gun": {"power": 1e12}}})");
  folder.write("scenes/Sea.json", R"({"entities": [{"name": "Water",
      "components": {"Probe": {"data": "Gun"}}}]})");
  manager->loadScene(2);
  manager->tick();
  manager->loadScene(2);
  manager->tick();
  EXPECT_NE(world.find("Water"), nullptr);
  int logged = 0;
  for (const std::string& line : world.log().lines()) {
    if (line.rfind("content: data/probes.json:1:", 0) == 0 &&
        line.find("power") != std::string::npos) {
      ++logged;
    }
  }
  EXPECT_EQ(logged, 1);
  ASSERT_FALSE(manager->errors().empty());
  EXPECT_EQ(manager->errors().list()[0].file, "data/probes.json");
}

}  // namespace
}  // namespace rs::test
