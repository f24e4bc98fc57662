#pragma once
// Records the input a run applied, in the scripted-input format (see InputScript.h), so that
// --input plays it back into the same frames. Polled after every other backend, it writes
// each frame the events that changed the input state since the last one, timed at that
// frame's unscaled time in full precision, whoever caused them: the window's devices, a
// script, a bot. Calls a script made are handed over by the script (recordCall). Lines are
// flushed about once a second of frame time, so a killed game leaves whole lines behind.
//
//   auto recorder = InputRecorder::open("run.json", header, input, error);
//   pipeline.setRecorder(recorder.get());
//   ... frames ...
//   recorder->finish(error);

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputScript.h"

namespace rs {

class InputRecorder : public InputBackend {
 public:
  // Opens `path` and writes the header. A header without a fixed dt records every frame's
  // time. Nothing (and `error` set) when the file cannot be written.
  static std::unique_ptr<InputRecorder> open(const std::string& path,
                                             const RecordingHeader& header, const Input& input,
                                             std::string& error);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  void poll(const InputClock& clock) override;
  // A call the scripted input made in the frame at unscaled time `at`; written with the
  // frame's other events.
  void recordCall(const InputEvent& call, double at);
  // Closes the recording at the last frame. False (and `error` set) when writing failed.
  bool finish(std::string& error);

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // What the input looked like after the last recorded frame.
  struct Snapshot {
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
    std::array<bool, 3> mouse{};
    std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> buttons{};
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    Vec2 pointer{0.0f};
    Vec3 acceleration{0.0f, 0.0f, -1.0f};
    bool emulated = true;
    std::optional<Vec2> joystick;
    bool connected = false;
    Vec2 screen{0.0f};
    std::vector<std::int64_t> touches;
  };

  InputRecorder(std::string path, std::unique_ptr<std::FILE, FileCloser> file,
                const RecordingHeader& header, const Input& input);

  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void keys();
  void pointer();
  void gamepad();
  void touches();
  void sensors();
  void flush();

  std::string path_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  const Input& input_;
  bool recordFrames_ = false;
  Snapshot last_;
  std::string buffer_;
  std::string calls_;
  double at_ = 0.0;
  double sinceFlush_ = 0.0;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace rs
