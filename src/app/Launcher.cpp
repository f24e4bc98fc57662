#include "app/Launcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Report.h"
#include "bot/BotPlayer.h"
#include "platform/app/AppServices.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/GameFrame.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/DataDir.h"
#include "platform/window/DisplaySettings.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs {

namespace {

constexpr double kDefaultDt = 1.0 / 60.0;
constexpr std::int64_t kDefaultFrames = 600;

void complain(const std::string& message) {
  std::fprintf(stderr, "rotorstrike: %s\n", message.c_str());
}

SessionSetup sessionSetupFrom(const Options& options) {
  SessionSetup setup;
  setup.headless = options.headless;
  // Headless runs keep nothing unless asked to; the game keeps the player's data by default.
  if (options.dataDir) {
    setup.dataDir = std::filesystem::path(*options.dataDir);
  } else if (!options.headless) {
    setup.dataDir = defaultDataDir();
  }
  setup.contentDir = defaultContentDir();
  setup.seed = options.seed;
  setup.heli = options.heli;
  setup.scheme = options.scheme;
  setup.tiltSensitivity = options.tiltSensitivity;
  if (options.upgrades) setup.upgrades = *options.upgrades;
  setup.bot = options.bot;
  return setup;
}

// Missions the bot has played to their end screen.
std::int64_t endedMissions(const BotPlayer& bot) {
  std::int64_t n = 0;
  for (const BotMission& m : bot.missions()) n += m.outcome != BotOutcome::Running ? 1 : 0;
  return n;
}

// The run's report, when --report asked for one. False, with the reason printed, when it
// cannot be written.
bool writeReportIfAsked(GameSession& session, const Options& options) {
  if (!options.report) return true;
  RunSummary summary;
  summary.scene = session.sceneName();
  summary.prefs = session.data().reportEntries();
  std::optional<std::vector<ReportBotLevel>> bot;
  if (const BotPlayer* player = session.bot()) {
    bot.emplace();
    for (const BotMission& m : player->missions()) {
      bot->push_back({m.level, std::string(botOutcomeName(m.outcome)), m.seconds, m.hull});
    }
  }
  std::string error;
  if (writeReport(*options.report, buildReport(session.world(), summary, bot), error)) return true;
  complain(error);
  return false;
}

int runHeadless(GameSession& session, const Options& options, std::optional<InputScript> script) {
  if (script) session.play(std::move(*script));
  const StartResult started = session.start(options.scene.value_or("0"));
  if (!started.ok()) {
    complain(started.error);
    return started.status;
  }
  int status = 0;
  const double dt = options.dt.value_or(kDefaultDt);
  const std::int64_t frames = options.frames.value_or(kDefaultFrames);
  const AppServices& app = *session.app();
  for (std::int64_t i = 0; i < frames && !app.quitRequested(); ++i) {
    // The bot's missions asked for are played to their end screens.
    const BotPlayer* bot = session.bot();
    if (options.botMissions && bot && endedMissions(*bot) >= *options.botMissions) break;
    session.frame().run(dt);
    if (!session.failedLoads().empty()) {
      // A run that cannot load a scene it was asked for has failed, whatever comes after.
      complain(session.failedLoads().front().text());
      status = 1;
      break;
    }
  }
  if (!writeReportIfAsked(session, options)) status = 1;
  return status;
}

// The world's teardown still reaches the renderer and the window's input: it runs before the
// window goes, on every way out (a bad scene, an error while running, the end of the game).
class ClearWorldFirst {
 public:
  explicit ClearWorldFirst(World& world) : world_(world) {}
  ~ClearWorldFirst() { world_.clear(); }
  ClearWorldFirst(const ClearWorldFirst&) = delete;
  ClearWorldFirst& operator=(const ClearWorldFirst&) = delete;

 private:
  World& world_;
};

// The player's display settings, where the command line does not say otherwise. Screenshot
// runs keep to the command line, so the same arguments always give the same picture.
void applyStoredDisplay(DesktopOptions& desktop, const Options& options, GameSession& session) {
  if (options.screenshot) return;
  const DisplaySettings stored = loadDisplaySettings(
      session.data().prefs(), [&session](std::string_view m) { session.world().log().write(m); });
  if (!options.fullscreen && !options.windowed) desktop.window.fullscreen = stored.fullscreen;
  if (!options.noVsync) desktop.window.vsync = stored.vsync;
  if (!options.size) {
    if (auto size = parseResolution(stored.resolution)) {
      desktop.window.width = size->width;
      desktop.window.height = size->height;
    } else if (stored.resolution == kDesktopResolution) {
      // SDL tells the desktop's size only once the window is open.
      desktop.fillDesktop = true;
    }
  }
}

int runWindowed(GameSession& session, const Options& options, std::optional<InputScript> script) {
  DesktopOptions desktop = desktopOptionsFrom(options);
  applyStoredDisplay(desktop, options, session);
  DesktopApp app(desktop);
  app.attach(session.frame());
  const ClearWorldFirst clearFirst(session.world());
  // Scripted input works in a window too (demos, screenshots of a given moment).
  if (script) session.play(std::move(*script));
  const StartResult started = session.start(options.scene.value_or("0"));
  if (!started.ok()) {
    complain(started.error);
    return started.status;
  }
  complain("drawing with " + app.window().glDescription());
  const int status = app.run(session.frame());
  // The world as the last frame left it, before the teardown clears it.
  if (!writeReportIfAsked(session, options)) return 1;
  return status;
}

}  // namespace

DesktopOptions desktopOptionsFrom(const Options& options) {
  DesktopOptions desktop;
  desktop.window.fullscreen = options.fullscreen;
  if (options.size) {
    desktop.window.width = options.size->width;
    desktop.window.height = options.size->height;
  }
  desktop.window.vsync = !options.noVsync;
  desktop.window.hidden = options.hidden;
  desktop.window.gles = options.gles;
  desktop.frameLimit = options.fps.value_or(0);
  if (options.screenshot) {
    desktop.screenshotPath = *options.screenshot;
    if (options.screenshotFrame) {
      desktop.screenshotFrame = *options.screenshotFrame;
      if (options.frames) desktop.maxFrames = static_cast<long>(*options.frames);
    } else if (options.frames && *options.frames > 0) {
      // The screenshot shows the last frame asked for. A count beyond what an int holds
      // would wrap negative and never be reached.
      desktop.screenshotFrame = static_cast<int>(
          std::min<std::int64_t>(*options.frames, std::numeric_limits<int>::max()));
    }
  } else if (options.frames) {
    desktop.maxFrames = static_cast<long>(*options.frames);
  }
  return desktop;
}

int launch(const Options& options) {
  std::optional<InputScript> script;
  if (options.input) {
    std::string error;
    script = InputScript::load(*options.input, error);
    if (!script) {
      complain(error);
      return 2;
    }
  }
  try {
    GameSession session(sessionSetupFrom(options));
    return options.headless ? runHeadless(session, options, std::move(script))
                            : runWindowed(session, options, std::move(script));
  } catch (const std::exception& e) {
    complain(e.what());
    return 1;
  }
}

}  // namespace rs
