/*
 * Turns the parsed options into what a run starts from: the session settings and an optional input
 * script. The first function only copies values and picks defaults; the second reads a file and
 * can fail.
 */
#include "app/RunSetup.h"

#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "platform/prefs/DataDir.h"

namespace rs {

SessionSetup sessionSetupFrom(const Options& options, bool headless) {
  SessionSetup setup;
  setup.headless = headless;
  // Headless runs keep nothing unless asked to; the game keeps the player's data by default.
  if (options.dataDir) {
    setup.dataDir = std::filesystem::path(*options.dataDir);
  } else if (!headless) {
    setup.dataDir = defaultDataDir();
  }
  setup.contentDir = defaultContentDir();
  setup.seed = options.seed;
  setup.heli = options.heli;
  setup.scheme = options.scheme;
  setup.tiltSensitivity = options.tiltSensitivity;
  return setup;
}

bool loadScriptedInput(const Options& options, std::optional<ScriptedInput>& script) {
  // Without --input this is a success with `script` left untouched, so the return value alone
  // tells failure from nothing to play.
  if (!options.input) return true;
  std::string error;
  script = ScriptedInput::load(*options.input, error);
  if (!script) std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
  return script.has_value();
}

}  // namespace rs
