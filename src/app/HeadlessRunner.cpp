/*
 * Plays a game without a window from parsed options to an exit status. The input script is read
 * before any session exists, so a bad one ends the run early with 2; a session that cannot be
 * built, or a report that cannot be written, gives 1. Between them a loop advances the game by the
 * same time step each frame.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Report.h"
#include "app/RunSetup.h"
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"

namespace rs {

namespace {

constexpr double kDefaultDt = 1.0 / 60.0;
// With the default step, 600 frames make 10 seconds of game time.
constexpr std::int64_t kDefaultFrames = 600;

}  // namespace

int runHeadless(const Options& options) {
  // Declared before the session so that it is destroyed after it: the input poll set below
  // captures it by reference.
  std::optional<ScriptedInput> script;
  if (!loadScriptedInput(options, script)) return 2;
  const SessionSetup setup = sessionSetupFrom(options, true);
  std::unique_ptr<GameSession> session;
  try {
    session = std::make_unique<GameSession>(setup);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rotorstrike: %s\n", e.what());
    return 1;
  }
  World& world = session->world();
  Input& input = session->input();
  AppServices& app = *session->app();
  world.setInputPoll([&] {
    input.beginFrame();
    if (script) script->apply(world.time().unscaledTime(), input, world);
  });

  std::string error;
  if (!session->start(options.scene.value_or("0"), error)) {
    std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
    return 2;
  }

  const double dt = options.dt.value_or(kDefaultDt);
  const std::int64_t frames = options.frames.value_or(kDefaultFrames);
  // A quit request is checked before each frame, and the report is still written after an early
  // end.
  for (std::int64_t i = 0; i < frames && !app.quitRequested(); ++i) {
    session->runHeadlessFrame(dt);
  }

  int status = 0;
  if (options.report) {
    RunSummary summary;
    summary.scene = session->sceneName();
    summary.prefs = session->data().reportEntries();
    if (!writeReport(*options.report, buildReport(world, summary), error)) {
      std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace rs
