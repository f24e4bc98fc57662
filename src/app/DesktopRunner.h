#pragma once

namespace rs {

struct Options;

// Runs the game in a window with sound until the player quits; returns the exit status.
int runDesktopGame(const Options& options);

}  // namespace rs
