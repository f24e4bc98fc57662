// Building a level of N units on a map: each a template placement with a solid box and a
// trigger, scattered over the ground in clusters so that the sweep for units inside one
// another has neighbours to test. What the placement checks add to a level's load.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/GroundSurface.h"
#include "platform/core/World.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"

namespace {

class RollingGround : public rs::Component, public rs::GroundSurface {
 public:
  std::optional<float> groundHeightAt(float x, float z) override {
    if (x < -1000.0f || x > 1000.0f || z < -1000.0f || z > 1000.0f) return std::nullopt;
    return 0.01f * x + 0.02f * z;
  }
};

std::filesystem::path writeLevel(int units) {
  const auto root = std::filesystem::temp_directory_path() / "rs_placement_bench";
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "map.json") << R"({"entities": [
      {"name": "Ground", "tag": "G", "components": {"RollingGround": {}}}]})";
  std::ofstream(root / "templates/Unit.json") << R"({"entity": {"name": "Unit",
      "components": {"BoxCollider": {"center": [0, 1, 0], "size": [3, 2, 5]}},
      "children": [{"name": "Sight", "components": {"SphereCollider": {"isTrigger": true, "radius": 8}}},
                   {"name": "Turret", "position": [0, 2, 0],
                    "components": {"BoxCollider": {"center": [0, 0.5, 0], "size": [1, 1, 1]}}}]}})";
  std::ofstream level(root / "level.json");
  level << "{\"map\": \"map.json\", \"entities\": [";
  for (int i = 0; i < units; ++i) {
    // Clusters of 10, 6 units apart, 100 apart from each other.
    const int x = (i / 10) % 18 * 100 - 900 + i % 10 * 6;
    const int z = (i / 180) * 100 - 900;
    level << (i ? ",\n" : "\n") << R"({"template": "templates/Unit.json", "name": "U)" << i
          << R"(", "position": [)" << x << ", 0, " << z << R"(], "ground": 0})";
  }
  level << "]}";
  return root;
}

void BuildLevelOfUnits(benchmark::State& state) {
  rs::Registry registry;
  rs::registerPhysics(registry);
  registry.add<RollingGround>("RollingGround");
  const auto root = writeLevel(static_cast<int>(state.range(0)));
  rs::World world(registry);
  rs::ContentLibrary library(registry, root);
  rs::ContentSet set;
  std::size_t problems = 0;
  for (auto _ : state) {
    rs::ContentErrors errors;
    rs::SceneBuilder builder(world, library, set, errors);
    builder.buildScene("level.json", 0);
    builder.finish(false);
    problems = errors.size();
    state.PauseTiming();
    world.clear();
    state.ResumeTiming();
  }
  if (problems != 0) state.SkipWithError("the bench level has content problems");
  std::filesystem::remove_all(root);
}
BENCHMARK(BuildLevelOfUnits)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
