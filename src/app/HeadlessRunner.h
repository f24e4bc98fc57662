#pragma once
// Runs the game's frames with no window and no sound device: fixed frame time, scripted input,
// a report at exit. Returns the process exit status.

namespace rs {

struct Options;

int runHeadless(const Options& options);

}  // namespace rs
