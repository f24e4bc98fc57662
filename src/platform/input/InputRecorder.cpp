/*
 * Turns the difference between the current input and the snapshot `last_` into event lines, one
 * JSON object per line. For each frame poll() runs the per-device methods, which append lines to
 * `buffer_` through line() and bring `last_` up to date. The calls gathered in `calls_` follow,
 * and flush() hands the buffer to the file when it is due. The constructor writes the header that
 * opens the event list, and finish() writes the end event and closes the list; after that, poll()
 * and recordCall() do nothing.
 */
#include "platform/input/InputRecorder.h"

#include "platform/core/Entity.h"

#include <algorithm>
#include <cstdarg>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

namespace rs {

namespace {

// Lines go to the disk at least this often (seconds of frame time), and sooner when many wait.
constexpr double kFlushSeconds = 1.0;
constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

// The result includes the surrounding quotes and the escapes, so callers add none.
std::string jsonText(const std::string& s) { return nlohmann::json(s).dump(); }

// A float as the script reads it back into the same float; floats keep a point or an
// exponent, so a whole number does not come back as an int argument.
std::string floatText(float v) {
  char text[32];
  // Nine significant digits are enough to get the same float back.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  std::string s(text);
  // 2.0f prints as "2" and becomes "2.0", while 1e+20 already has its exponent and stays as it is.
  // The reader takes a number without point or exponent for an int.
  if (s.find_first_of(".einf") == std::string::npos) s += ".0";
  return s;
}

// Keeps a value inside the range the script reader accepts; a number beyond it would make the
// reader refuse the line.
float clampTo(float v, double limit) {
  const auto l = static_cast<float>(limit);
  return std::clamp(v, -l, l);
}

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path,
                                                   const RecordingHeader& header,
                                                   const Input& input, std::string& error) {
  // Binary mode keeps each line end a single newline on every platform. An existing file at this
  // path is emptied.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot write recording file '" + path + "'";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<InputRecorder>(new InputRecorder(path, std::move(file), header, input));
}

InputRecorder::InputRecorder(std::string path, std::unique_ptr<std::FILE, FileCloser> file,
                             const RecordingHeader& header, const Input& input)
    : path_(std::move(path)), file_(std::move(file)), input_(input) {
  buffer_.reserve(kBufferBytes + 1024);
  calls_.reserve(1024);
  last_.touches.reserve(16);
  // Every run starts from an untouched input, and so does its replay: differences from it
  // are what gets written, a gamepad found before the first frame included.
  const Input untouched;
  // The snapshot's own screen starts at 0 by 0, unlike an untouched Input at 1280 by 720. With
  // this copy a run at that size writes no screen event.
  last_.screen = untouched.screenSize();
  // Without a fixed dt the replay can't know how long each frame was, so every frame writes its
  // own time.
  recordFrames_ = !header.dt.has_value();
  std::string h = "{\"version\": " + jsonText(header.version) +
                  ", \"seed\": " + std::to_string(header.seed) +
                  ", \"scene\": " + jsonText(header.scene) +
                  ", \"heli\": " + (header.heli ? std::to_string(*header.heli) : "null");
  // Upgrades, scheme and bot are written only when set; the reader takes them as optional. Heli
  // and dt must be present, hence their explicit null.
  if (!header.upgrades.empty()) {
    h += ", \"upgrades\": [";
    for (std::size_t i = 0; i < header.upgrades.size(); ++i) {
      h += (i ? ", " : "") + jsonText(header.upgrades[i]);
    }
    h += "]";
  }
  if (header.scheme) h += ", \"scheme\": " + std::to_string(*header.scheme);
  if (header.bot) h += ", \"bot\": true";
  h += ", \"dt\": ";
  if (header.dt) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", *header.dt);
    h += text;
  } else {
    h += "null";
  }
  // The newline ends the header with the event list still open. The reader takes this first line
  // alone and adds the closing brackets, so the header has to stay on one line.
  h += ", \"events\": [\n";
  buffer_ += h;
  // The header goes out at once, because a recording cut inside its header can't be read at all.
  flush();
}

InputRecorder::~InputRecorder() {
  // A destructor has no way to report a failed write; a caller who needs to know calls finish()
  // first.
  std::string ignored;
  finish(ignored);
}

// Appends one event at the time `at_`, so poll() must set that before anything calls this. The
// format gives only the fields after "at". Names passed for %s have to end in a null character,
// since only their data pointer is handed over.
void InputRecorder::line(const char* format, ...) {
  char text[512];
  const int head = std::snprintf(text, sizeof text, "{\"at\": %.17g, ", at_);
  va_list args;
  va_start(args, format);
  const int body = std::vsnprintf(text + head, sizeof text - static_cast<std::size_t>(head),
                                  format, args);
  va_end(args);
  // A negative result from vsnprintf means a formatting error and counts as no text.
  buffer_.append(text, static_cast<std::size_t>(head) + static_cast<std::size_t>(std::max(body, 0)));
  // Each event ends in a comma, which is valid only because finish() puts the end event, without
  // one, last.
  buffer_ += "},\n";
}

void InputRecorder::poll(const InputClock& clock) {
  if (finished_) return;
  at_ = clock.unscaledTime;
  if (recordFrames_) {
    // The frame event comes before the frame's other events. They share one time, and the reader's
    // stable sort keeps this order.
    line("\"type\": \"frame\", \"dt\": %.17g%s", clock.frameSeconds,
         clock.standingStill ? ", \"still\": true" : "");
  }
  if (input_.screenSize() != last_.screen) {
    // The snapshot keeps the unclamped size, so a size outside the limits is written once and not
    // again every frame.
    last_.screen = input_.screenSize();
    line("\"type\": \"screen\", \"value\": [%.9g, %.9g]",
         static_cast<double>(std::clamp(last_.screen.x, 1.0f, 16384.0f)),
         static_cast<double>(std::clamp(last_.screen.y, 1.0f, 16384.0f)));
  }
  gamepad();
  keys();
  pointer();
  touches();
  // Wheel steps are an amount per frame and not a state, so they are not compared with the
  // snapshot.
  if (input_.mouseWheel() != Vec2(0.0f)) {
    const auto limit = InputScript::kMaxWheelSteps;
    line("\"type\": \"wheel\", \"value\": [%.9g, %.9g]",
         static_cast<double>(clampTo(input_.mouseWheel().x, limit)),
         static_cast<double>(clampTo(input_.mouseWheel().y, limit)));
  }
  sensors();
  if (input_.focusLost()) line("\"type\": \"focus_lost\"");
  buffer_ += calls_;
  calls_.clear();
  // Counts the frames' own seconds, not the wall clock.
  sinceFlush_ += clock.frameSeconds;
  if (sinceFlush_ >= kFlushSeconds || buffer_.size() >= kBufferBytes) flush();
}

namespace {

// The presses and releases that take a control from `was` to what the frame's edges and its
// held state show: a key tapped within one frame went down and up again.
template <class Emit>
void transitions(bool was, bool down, bool up, bool held, Emit emit) {
  // Follows the state the replay would have after each emitted event. A tap (was up, both edges
  // set, not held) gives press, release. A held key let go and pressed again gives release, press.
  bool state = was;
  bool upDone = false;
  if (state && up) {
    emit(false);
    state = false;
    upDone = true;
  }
  if (!state && down) {
    emit(true);
    state = true;
  }
  // `upDone` keeps a single release edge from being used twice, before and after the press.
  if (state && up && !upDone) {
    emit(false);
    state = false;
  }
  // Settles what the edges don't explain. A control that was held, has both edges and ends up not
  // held gives release, press, and here the final release.
  if (state != held) emit(held);
}

}  // namespace

void InputRecorder::gamepad() {
  if (input_.gamepadConnected() != last_.connected) {
    last_.connected = input_.gamepadConnected();
    line("\"type\": \"gamepad_connected\", \"connected\": %s", last_.connected ? "true" : "false");
    // Unplugging lets go of everything without a release of its own.
    if (!last_.connected) {
      last_.buttons.fill(false);
      last_.axes.fill(0.0f);
    }
  }
  // The comparison uses the clamped value, so a stick resting beyond 1 is written once.
  for (std::size_t a = 0; a < last_.axes.size(); ++a) {
    const auto axis = static_cast<GamepadAxis>(a);
    const float v = std::clamp(input_.axis(axis), -1.0f, 1.0f);
    if (v == last_.axes[a]) continue;
    last_.axes[a] = v;
    line("\"type\": \"gamepad_axis\", \"axis\": \"%s\", \"value\": %.9g",
         gamepadAxisName(axis).data(), static_cast<double>(v));
  }
  for (std::size_t b = 0; b < last_.buttons.size(); ++b) {
    const auto button = static_cast<GamepadButton>(b);
    const bool held = input_.getButton(button);
    transitions(last_.buttons[b], input_.getButtonDown(button), input_.getButtonUp(button), held,
                [&](bool press) {
                  line("\"type\": \"%s\", \"button\": \"%s\"",
                       press ? "gamepad_down" : "gamepad_up", gamepadButtonName(button).data());
                });
    // Stored only after transitions() has read the previous state.
    last_.buttons[b] = held;
  }
}

void InputRecorder::keys() {
  // Index 0 is skipped, so that value is never looked up by name or written.
  for (std::size_t k = 1; k < last_.keys.size(); ++k) {
    const auto key = static_cast<Key>(k);
    const bool held = input_.getKey(key);
    transitions(last_.keys[k], input_.getKeyDown(key), input_.getKeyUp(key), held,
                [&](bool press) {
                  line("\"type\": \"%s\", \"key\": \"%s\"", press ? "key_down" : "key_up",
                       keyName(key).data());
                });
    last_.keys[k] = held;
  }
}

void InputRecorder::pointer() {
  // Presses and releases carry the frame's last position: the state after them is the same.
  const auto limit = static_cast<float>(InputScript::kMaxPointerPixels);
  const Vec2 p = glm::clamp(input_.pointerPosition(), Vec2(-limit), Vec2(limit));
  bool moved = p != last_.pointer;
  for (int b = 0; b < static_cast<int>(last_.mouse.size()); ++b) {
    const auto i = static_cast<std::size_t>(b);
    const bool held = input_.getMouseButton(b);
    transitions(last_.mouse[i], input_.getMouseButtonDown(b), input_.getMouseButtonUp(b), held,
                [&](bool press) {
                  line("\"type\": \"%s\", \"x\": %.9g, \"y\": %.9g, \"button\": %d",
                       press ? "pointer_down" : "pointer_up", static_cast<double>(p.x),
                       static_cast<double>(p.y), b);
                  // A button event already carries the position, so a move and a click in one
                  // frame need no separate pointer_move.
                  moved = false;
                });
    last_.mouse[i] = held;
  }
  if (moved) {
    line("\"type\": \"pointer_move\", \"x\": %.9g, \"y\": %.9g", static_cast<double>(p.x),
         static_cast<double>(p.y));
  }
  last_.pointer = p;
}

void InputRecorder::touches() {
  for (const Touch& t : input_.touches()) {
    const auto x = static_cast<double>(t.position.x);
    const auto y = static_cast<double>(t.position.y);
    const auto id = static_cast<long long>(t.id);
    switch (t.phase) {
      case TouchPhase::Began:
        line("\"type\": \"touch_down\", \"id\": %lld, \"x\": %.9g, \"y\": %.9g", id, x, y);
        break;
      case TouchPhase::Moved:
        line("\"type\": \"touch_move\", \"id\": %lld, \"x\": %.9g, \"y\": %.9g", id, x, y);
        break;
      case TouchPhase::Ended:
        // A tap within one frame began and ended in it.
        if (!contains(last_.touches, t.id)) {
          line("\"type\": \"touch_down\", \"id\": %lld, \"x\": %.9g, \"y\": %.9g", id, x, y);
        }
        line("\"type\": \"touch_up\", \"id\": %lld, \"x\": %.9g, \"y\": %.9g", id, x, y);
        break;
      // Nothing changed for this finger, so the replay needs no event.
      case TouchPhase::Stationary:
        break;
    }
  }
  // Kept for the next frame: a touch that ends then and is listed here already had its touch_down
  // written.
  last_.touches.clear();
  for (const Touch& t : input_.touches()) last_.touches.push_back(t.id);
}

void InputRecorder::sensors() {
  // A real sensor's reading; the emulated one is made again from the keys by the replay.
  if (!input_.accelerationEmulated()) {
    const Vec3 g = input_.acceleration();
    // The first reading after emulation is written even if it equals the last one, because the
    // event itself switches the replay to the sensor.
    if (last_.emulated || g != last_.acceleration) {
      const auto limit = InputScript::kMaxAccelerationG;
      line("\"type\": \"accelerometer\", \"value\": [%.9g, %.9g, %.9g]",
           static_cast<double>(clampTo(g.x, limit)), static_cast<double>(clampTo(g.y, limit)),
           static_cast<double>(clampTo(g.z, limit)));
      last_.acceleration = g;
    }
  } else if (!last_.emulated) {
    // A null value tells the replay that the sensor reading is gone.
    line("\"type\": \"accelerometer\", \"value\": null");
  }
  last_.emulated = input_.accelerationEmulated();

  const std::optional<Vec2>& stick = input_.joystickOverride();
  // Optionals also differ when just one of them is set, so setting and releasing the stick both
  // count, even at zero deflection.
  if (stick != last_.joystick) {
    if (stick) {
      line("\"type\": \"joystick\", \"value\": [%.9g, %.9g]",
           static_cast<double>(std::clamp(stick->x, -1.0f, 1.0f)),
           static_cast<double>(std::clamp(stick->y, -1.0f, 1.0f)));
    } else {
      line("\"type\": \"joystick\", \"value\": null");
    }
    last_.joystick = stick;
  }
}

// Only queues the line; the recorder's next poll() moves it to the buffer.
void InputRecorder::recordCall(const InputEvent& call, double at) {
  if (finished_) return;
  // Stays null when the argument holds none of the four types below; at most one of them can
  // match.
  std::string argument = "null";
  const auto& v = call.argument.value;
  if (const int* i = std::get_if<int>(&v)) argument = std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) argument = floatText(*f);
  if (const bool* b = std::get_if<bool>(&v)) argument = *b ? "true" : "false";
  if (const std::string* s = std::get_if<std::string>(&v)) argument = jsonText(*s);
  char time[32];
  std::snprintf(time, sizeof time, "%.17g", at);
  // Written after the frame's other events, in poll().
  calls_ += std::string("{\"at\": ") + time + ", \"type\": \"call\", \"entity\": " + jsonText(call.entity) +
            ", \"component\": " + jsonText(call.component) +
            ", \"operation\": " + jsonText(call.operation) + ", \"argument\": " + argument +
            "},\n";
}

void InputRecorder::flush() {
  sinceFlush_ = 0.0;
  if (buffer_.empty() || !file_) return;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size() ||
      std::fflush(file_.get()) != 0) {
    // The flag is never reset, so one failed write makes finish() report failure. The buffer is
    // emptied either way and doesn't grow while the disk refuses data.
    failed_ = true;
  }
  buffer_.clear();
}

bool InputRecorder::finish(std::string& error) {
  if (!finished_) {
    // Set first, so a second call, such as the destructor's, skips the closing and only returns
    // the same result again.
    finished_ = true;
    char text[64];
    std::snprintf(text, sizeof text, "{\"at\": %.17g, \"type\": \"end\"}\n]}\n", at_);
    buffer_ += text;
    flush();
    // release() gives up ownership before the close, so FileCloser doesn't close the file again.
    // The result of fclose matters because a write error may show up only there.
    if (file_ && std::fclose(file_.release()) != 0) failed_ = true;
  }
  if (failed_) {
    error = "writing recording file '" + path_ + "' failed (disk full?)";
    return false;
  }
  return true;
}

}  // namespace rs
