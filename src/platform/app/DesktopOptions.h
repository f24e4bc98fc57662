#pragma once
// How the desktop app runs, and reading it from the command line:
//   --fullscreen | --windowed   --size WxH   --no-vsync   --fps N (frame limit; 0 = none)
//   --screenshot FILE  --screenshot-frame N (default 60; the app quits after writing it)
//   --frames N (quit after N frames)   --hidden (no visible window)   --gles (OpenGL ES 3)

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSettings.h"
#include "platform/window/Window.h"

union SDL_Event;

namespace rs {

struct DesktopOptions {
  WindowOptions window;
  InputSettings input;
  int frameLimit = 0;        // frames per second; 0: as fast as vsync allows
  std::string screenshotPath;
  int screenshotFrame = 60;
  long maxFrames = 0;        // 0: until quit
  bool pauseOnFocusLoss = true;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Runs after each frame's drawing, with the real seconds the frame took (sound, saving,
  // scene loads).
  std::function<void(float)> afterFrame;
  // Sees every event after the window and the input backend did.
  std::function<void(const SDL_Event&)> eventSink;
};

struct ParsedArguments {
  std::string error;                 // empty when every option this file knows was good
  std::vector<std::string> unused;   // arguments left for the caller
};

// Reads the options above into `options`; other arguments are passed back untouched.
ParsedArguments parseDesktopArguments(int argc, const char* const* argv, DesktopOptions& options);

}  // namespace rs
