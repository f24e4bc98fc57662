#pragma once
// The game's command line, every option of it (the renderer's showcase reads it too).
// Parsing never exits or throws: a bad argument comes back as an error message, and main
// prints it with the usage and exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

struct Options {
  bool headless = false;
  bool help = false;
  std::optional<std::string> scene;  // a scene name or index
  std::optional<std::int64_t> frames;
  std::optional<double> dt;          // seconds per frame; headless default 1/60
  std::uint64_t seed = 1;
  std::optional<std::string> input;  // scripted input file
  std::optional<std::string> dataDir;
  std::optional<std::string> report;
  std::optional<std::string> screenshot;
  std::optional<std::string> validateContent;  // set (maybe empty) when asked to validate
  std::optional<int> heli;            // helicopter code 2..8 for the mission spawner
  std::optional<int> scheme;          // control scheme to store: 0 tilt, 1 joystick
  std::optional<float> tiltSensitivity;  // emulated tilt scale to store
  bool windowed = false;
  bool fullscreen = false;
  // The window: its size, frame limit (0: none), vsync, shown or hidden, OpenGL ES.
  struct Size {
    int width = 0;
    int height = 0;
  };
  std::optional<Size> size;
  std::optional<int> fps;
  bool noVsync = false;
  bool hidden = false;
  bool gles = false;
  std::optional<int> screenshotFrame;  // the frame --screenshot shows (default: --frames, or 60)
  std::optional<std::string> record;   // where to write the input the run applied
  bool version = false;                // print the version and exit
  // The bot plays (through the input, as a player); a headless run may stop once it has
  // ended that many missions.
  bool bot = false;
  std::optional<std::int64_t> botMissions;
  // Workshop upgrades bought for the flown helicopter at the start, by their store names.
  std::optional<std::vector<std::string>> upgrades;
  // Not on the command line: a replay of the bot's run has the bot watch, pressing nothing,
  // so that it keeps the same record of the missions.
  bool botWatches = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
  bool ok() const { return error.empty(); }
};

ParseResult parseCommandLine(const std::vector<std::string_view>& args);
std::string usage();

}  // namespace rs
