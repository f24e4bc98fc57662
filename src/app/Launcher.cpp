#include "app/Launcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "app/Report.h"
#include "bot/BotPlayer.h"
#include "platform/app/AppServices.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/GameFrame.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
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
  setup.loadsAtOnce = options.record.has_value();
  if (options.upgrades) setup.upgrades = *options.upgrades;
  setup.bot = options.bot;
  setup.botWatches = options.botWatches;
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
  // A whole replay reports exactly what the recorded run did; a cut one says where it ended.
  if (const ScriptedInput* script = session.scriptedInput(); script && script->script().truncated()) {
    summary.replay = ReplaySummary{*options.input, script->played(), true, script->lastPlayedAt()};
  }
  if (const BotPlayer* player = session.bot()) {
    summary.bot.emplace();
    for (const BotMission& m : player->missions()) {
      summary.bot->push_back({m.level, std::string(botOutcomeName(m.outcome)), m.seconds, m.hull});
    }
  }
  std::string error;
  if (writeReport(*options.report, buildReport(session.world(), summary), error)) return true;
  complain(error);
  return false;
}

// The log says where a recording that was cut short ends, before it plays.
void noteCutRecording(GameSession& session, const Options& options) {
  const ScriptedInput* script = session.scriptedInput();
  if (!script || !script->script().truncated()) return;
  const auto& events = script->script().events();
  const double last = events.empty() ? 0.0 : events.back().at;
  session.world().log().write("replay: recording " + *options.input + " was cut short at " +
                              script->script().cutNote() + "; it plays its events up to " +
                              numberText(last) + " s");
}

// --record's file, when asked for: false (with the reason printed) when it cannot be opened.
bool startRecording(GameSession& session, const Options& options, std::optional<double> dt,
                    std::unique_ptr<RunRecording>& recording) {
  if (!options.record) return true;
  std::string error;
  recording = RunRecording::start(session, options, dt, error);
  if (!recording) complain(error);
  return recording != nullptr;
}

bool finishRecording(std::unique_ptr<RunRecording>& recording) {
  if (!recording) return true;
  std::string error;
  const bool written = recording->finish(error);
  if (!written) complain(error);
  recording.reset();
  return written;
}

int runHeadless(GameSession& session, const Options& options, std::optional<InputScript> script) {
  if (script) session.play(std::move(*script));
  ScriptedInput* scripted = session.scriptedInput();
  // A recording plays to its end unless told how many frames to run; one from a window runs
  // the frames it recorded, each as long as it was.
  const bool replay = scripted && scripted->script().recording();
  const bool recordedFrames = replay && scripted->script().hasFrames();
  if (recordedFrames) scripted->followFrames(true);
  const double dt = options.dt.value_or(kDefaultDt);
  std::unique_ptr<RunRecording> recording;
  if (!startRecording(session, options, recordedFrames ? std::nullopt : std::optional(dt),
                      recording)) {
    return 2;
  }
  noteCutRecording(session, options);
  const StartResult started = session.start(options.scene.value_or("0"));
  if (!started.ok()) {
    complain(started.error);
    return started.status;
  }
  int status = 0;
  const bool toTheEnd = replay && !options.frames;
  const std::int64_t frames =
      toTheEnd ? std::numeric_limits<std::int64_t>::max() : options.frames.value_or(kDefaultFrames);
  const AppServices& app = *session.app();
  for (std::int64_t i = 0; i < frames && !app.quitRequested(); ++i) {
    // The bot's missions asked for are played to their end screens.
    const BotPlayer* bot = session.bot();
    if (options.botMissions && bot && endedMissions(*bot) >= *options.botMissions) break;
    const std::optional<ScriptedFrame> recorded = scripted ? scripted->nextFrame() : std::nullopt;
    if (recorded) {
      session.frame().run(recorded->seconds, recorded->still);
    } else {
      session.frame().run(dt);
    }
    if (!session.failedLoads().empty()) {
      // A run that cannot load a scene it was asked for has failed, whatever comes after.
      complain(session.failedLoads().front().text());
      status = 1;
      break;
    }
    if (toTheEnd && scripted->finished()) break;
  }
  if (!finishRecording(recording)) status = 1;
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
  std::unique_ptr<RunRecording> recording;
  if (!startRecording(session, options, std::nullopt, recording)) return 2;
  noteCutRecording(session, options);
  complain("drawing with " + app.window().glDescription());
  int status = app.run(session.frame());
  if (!finishRecording(recording)) status = 1;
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

int launch(const Options& given) {
  std::optional<InputScript> script;
  Options options = given;
  if (options.input) {
    std::string error;
    script = InputScript::load(*options.input, error);
    if (!script) {
      complain(error);
      return 2;
    }
    if (const std::string mismatch = recordingMismatch(*script, *options.input, options);
        !mismatch.empty()) {
      complain(mismatch);
      return 2;
    }
    options = replayOptions(*script, options);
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
