#pragma once
// The one way the game starts: sets up a session from the command line and runs it in a
// window, or headless at a fixed frame time with a report at exit. Returns the exit status:
// 0; 1 when the run failed (a scene could not be loaded, the report or the screenshot could
// not be written, no window); 2 for a bad argument or input file.

#include "platform/app/DesktopOptions.h"

namespace rs {

struct Options;

int launch(const Options& options);

// How the window runs, as the command line asks.
DesktopOptions desktopOptionsFrom(const Options& options);

}  // namespace rs
