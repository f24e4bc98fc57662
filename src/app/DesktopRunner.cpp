#include "app/DesktopRunner.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/RunSetup.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"

namespace rs {

namespace {

constexpr const char* kTiltSensitivityKey = "tiltSensitivity";  // as GameSession stores it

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

}  // namespace

int runDesktopGame(const Options& options) {
  // Scripted input works in a window too (demos, screenshots of a given moment).
  std::optional<ScriptedInput> script;
  if (!loadScriptedInput(options, script)) return 2;
  const SessionSetup setup = sessionSetupFrom(options, false);

  DesktopOptions desktop;
  desktop.window.fullscreen = options.fullscreen;
  if (options.screenshot) {
    desktop.screenshotPath = *options.screenshot;
    // The screenshot shows the last frame asked for, or the default frame.
    if (options.frames && *options.frames > 0) {
      // A count beyond what an int holds would wrap negative and never be reached.
      desktop.screenshotFrame =
          static_cast<int>(std::min<std::int64_t>(*options.frames, std::numeric_limits<int>::max()));
    }
  } else if (options.frames) {
    desktop.maxFrames = static_cast<long>(*options.frames);
  }

  try {
    GameSession session(setup);
    World& world = session.world();
    desktop.afterFrame = [&session](float realSeconds) { session.afterFrame(realSeconds); };
    // How far the keys, the mouse and the stick tilt the emulated phone.
    desktop.input.tiltSensitivity = session.data().prefs().getFloat(kTiltSensitivityKey, 1.0f);
    DesktopApp app(desktop);
    app.attach(world);
    const ClearWorldFirst clearFirst(world);
    if (script) {
      world.setInputPoll([&] { script->apply(world.time().unscaledTime(), session.input(), world); });
    }
    std::string error;
    if (!session.start(options.scene.value_or("0"), error)) {
      std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
      return 2;
    }
    std::fprintf(stderr, "rotorstrike: drawing with %s\n", app.window().glDescription().c_str());
    return app.run(world);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rotorstrike: %s\n", e.what());
    return 1;
  }
}

}  // namespace rs
