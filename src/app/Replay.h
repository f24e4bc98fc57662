#pragma once
// Recording a run's input (--record) and replaying a recording (--input): what a recording
// must match to play, what it fills in, and the recorder's place in the session.

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace rs {

class GameSession;
class InputRecorder;
class InputScript;

// Empty when `script` (read from `file`) may play in the run `options` describe; otherwise why
// not: a recording from another version or for another seed, scene, helicopter or frame time.
std::string recordingMismatch(const InputScript& script, const std::string& file,
                              const Options& options);

// The run a recording replays: its scene, helicopter and frame time where the command line
// names none.
Options replayOptions(const InputScript& script, Options options);

// The input of a run being written to --record's file, from the first frame to finish().
class RunRecording {
 public:
  // `dt` is the headless frame time, none in a window or when a replay gives each frame's.
  static std::unique_ptr<RunRecording> start(GameSession& session, const Options& options,
                                             std::optional<double> dt, std::string& error);
  ~RunRecording();
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

  // Closes the file; false (and `error` set) when it could not be written.
  bool finish(std::string& error);

 private:
  RunRecording(GameSession& session, std::unique_ptr<InputRecorder> recorder);

  GameSession& session_;
  std::unique_ptr<InputRecorder> recorder_;
};

}  // namespace rs
