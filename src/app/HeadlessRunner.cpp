#include "app/HeadlessRunner.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlayerData.h"
#include "app/Report.h"
#include "app/ScriptedInput.h"
#include "app/demo/DemoScenes.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Preferences.h"

namespace rs {

namespace {

constexpr double kDefaultDt = 1.0 / 60.0;
constexpr std::int64_t kDefaultFrames = 600;

}  // namespace

int runHeadless(const Options& options) {
  std::optional<ScriptedInput> script;
  if (options.input) {
    std::string error;
    script = ScriptedInput::load(*options.input, error);
    if (!script) {
      std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
      return 2;
    }
  }

  std::unique_ptr<PlayerData> data;
  // Store trouble (a damaged file set aside, a failed save) goes to stderr and the run's log.
  std::vector<std::string> storeMessages;
  Log* liveLog = nullptr;
  try {
    std::optional<std::filesystem::path> dir;
    if (options.dataDir) dir = *options.dataDir;
    data = std::make_unique<PlayerData>(
        dir, [&](std::string_view m) {
          std::fprintf(stderr, "rotorstrike: %.*s\n", static_cast<int>(m.size()), m.data());
          if (liveLog) {
            liveLog->write(m);
          } else {
            storeMessages.emplace_back(m);
          }
        });
  } catch (const PreferencesError& e) {
    std::fprintf(stderr, "rotorstrike: %s\n", e.what());
    return 1;
  }

  Registry registry;
  registerGame(registry);
  Input input;
  input.setScreenSize(Vec2(1280.0f, 720.0f));
  // The world goes before the services it uses: its teardown runs hooks that reach them.
  World world(registry, options.seed);
  world.services().input = &input;
  world.services().prefs = &data->prefs();
  for (const std::string& m : storeMessages) world.log().write(m);
  liveLog = &world.log();
  world.setInputPoll([&] {
    input.beginFrame();
    if (script) script->apply(world.time().unscaledTime(), input, world);
  });

  const std::string scene = options.scene.value_or("demo");
  if (!buildCodeScene(scene, world)) {
    std::fprintf(stderr, "rotorstrike: no scene named '%s'\n", scene.c_str());
    return 2;
  }

  const double dt = options.dt.value_or(kDefaultDt);
  const std::int64_t frames = options.frames.value_or(kDefaultFrames);
  for (std::int64_t i = 0; i < frames; ++i) {
    world.runFrame(dt);
    world.runGuiPass();
    data->tick(static_cast<float>(dt));
  }

  if (options.report) {
    RunSummary summary;
    summary.scene = scene;
    summary.prefs = data->reportEntries();
    std::string error;
    if (!writeReport(*options.report, buildReport(world, summary), error)) {
      std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace rs
