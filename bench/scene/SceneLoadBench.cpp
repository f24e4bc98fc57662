// Time from a load request to the first frame of a level with 2,000 entities: background
// read and parse, building on the main thread, the creation hooks and that first frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSceneManager.h"

namespace {

// Registers a small component with number, text, vector and entity-reference fields, writes a
// content folder for it to the temp directory, and times loading the level scene from there. The
// field names given to the registry are the keys the JSON uses, so the two must change together.
// Each iteration returns to the empty scene off the clock, then requests the level, alternates
// scene ticks with world frames until the load is done, and runs one more frame.
class Turret : public rs::Component {
 public:
  float range = 0;
  int ammo = 0;
  std::string label;
  rs::Vec3 aim{0.0f};
  rs::Ref<rs::Entity> barrel;
  rs::Ref<rs::Entity> player;
  int updates = 0;
  void update() override { ++updates; }
};

// 500 turrets of 4 entities each, placed from one template with overrides.
std::filesystem::path writeContent() {
  const auto root = std::filesystem::temp_directory_path() / "rs_scene_bench";
  std::filesystem::create_directories(root / "templates");
  // The unnamed stream is destroyed at the end of the statement, which closes the file before
  // anything reads it.
  std::ofstream(root / "scenes.json") << R"({"scenes": [
      {"name": "empty", "file": "empty.json"}, {"name": "level", "file": "level.json"}]})";
  std::ofstream(root / "empty.json") << R"({"entities": []})";
  std::ofstream(root / "templates/Turret.json") << R"({"entity": {"name": "Turret",
      "components": {"Turret": {"range": 100, "ammo": 30, "label": "turret",
                                "aim": [0, 1, 0], "barrel": "Turret/Head/Barrel"}},
      "children": [{"name": "Head", "position": [0, 2, 0],
                    "children": [{"name": "Barrel", "position": [0, 0, 1.5]}]},
                   {"name": "Base"}]}})";
  std::ofstream level(root / "level.json");
  level << "{\"entities\": [{\"name\": \"Player\"}";
  for (int i = 0; i < 500; ++i) {
    // Lays the turrets on a grid 25 wide, 10 units apart: i = 137 gives x = 12 * 10 = 120 and z =
    // 5 * 10 = 50. The ammo override replaces the template's 30.
    level << ",\n{\"template\": \"templates/Turret.json\", \"name\": \"T" << i
          << "\", \"position\": [" << i % 25 * 10 << ", 0, " << i / 25 * 10
          << "], \"components\": {\"Turret\": {\"player\": \"Player\", \"ammo\": " << i
          << "}}}";
  }
  level << "]}";
  return root;
}

void LoadLevelToFirstFrame(benchmark::State& state) {
  rs::Registry registry;
  registry.add<Turret>("Turret")
      .field("range", &Turret::range)
      .field("ammo", &Turret::ammo)
      .field("label", &Turret::label)
      .field("aim", &Turret::aim)
      .field("barrel", &Turret::barrel)
      .field("player", &Turret::player);
  // The files must exist before the scene list is read from the library below.
  const auto root = writeContent();
  rs::World world(registry);
  rs::ContentLibrary library(registry, root);
  rs::ContentErrors errors;
  rs::ContentSceneManager scenes(world, library,
                                 rs::SceneList::read(library.files(), "scenes.json", errors));
  for (auto _ : state) {
    state.PauseTiming();
    scenes.loadScene(0);
    scenes.tick();
    state.ResumeTiming();
    // Index 1 is "level" and index 0 "empty", by their order in scenes.json.
    auto load = scenes.loadSceneAsync(1);
    while (!load->isDone()) {
      scenes.tick();
      world.runFrame(1.0 / 60.0);
    }
    world.runFrame(1.0 / 60.0);  // the level's first frame
  }
  // The level from the last iteration is still loaded here: 500 * 4 turret entities plus the
  // player make 2,001.
  state.counters["entities"] = static_cast<double>(world.entityCount());
  if (!scenes.errors().empty()) state.SkipWithError(scenes.errors().list()[0].text().c_str());
  std::filesystem::remove_all(root);
}
// Wall time is needed because part of the load runs off the main thread, whose CPU time would miss
// it.
BENCHMARK(LoadLevelToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
