#pragma once
// How the desktop app runs: the window, the devices, frame pacing, screenshots and how long.
// The game's command line fills it (src/app).

#include <string>

#include "platform/input/InputSettings.h"
#include "platform/window/Window.h"

namespace rs {

struct DesktopOptions {
  WindowOptions window;
  // The device choices (a sensor, opening controllers); the tilt's settings are the frame's.
  InputSettings input;
  int frameLimit = 0;        // frames per second; 0: as fast as vsync allows
  std::string screenshotPath;
  int screenshotFrame = 60;  // the app quits after writing it
  long maxFrames = 0;        // 0: until quit
  bool pauseOnFocusLoss = true;
  // Size the window to the desktop once it is open (the "desktop" resolution setting).
  bool fillDesktop = false;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

}  // namespace rs
