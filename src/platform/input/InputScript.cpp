/*
 * Reads scripted input from JSON into a list of events ordered by time. load() passes a file's
 * text to parse(), which hands text that starts like a recording to parseRecording() and reads
 * other text as one JSON document. Both turn each entry into an event through readEvent(), whose
 * helpers throw EventError on a bad field; the two loops catch it, add the place in the source and
 * give up. A recording is read line by line instead, so one cut off in the middle still yields the
 * events before the cut.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Entity.h"
#include "platform/core/NumberText.h"

namespace rs {

namespace {

using Json = nlohmann::json;

// Carries the complaint without its place, worded to follow "event" and, in a plain script, its
// number. It is thrown only below readEvent() and caught by both parsing loops, so it doesn't
// leave this code.
struct EventError {
  std::string message;
};

// A value as the file wrote it, short enough for a message.
std::string shown(const Json& v) {
  constexpr std::size_t kLongest = 40;
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
  // throw while an error message is being built.
  std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (s.size() > kLongest) s = s.substr(0, kLongest) + "...";
  return s;
}

std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

std::string range(double low, double high) { return numberText(low) + " to " + numberText(high); }

// A finite number within [low, high], checked as a double before anything converts it.
double number(const Json& v, const std::string& what, double low, double high) {
  // The type is checked before get(), which would throw the library's own exception on a string,
  // and the parsing loops catch only EventError.
  if (!v.is_number()) throw EventError{what + " must be a number, not " + shown(v)};
  const double d = v.get<double>();
  // The bounds are inclusive. Callers convert the result to float or int, so their range has to
  // fit the target type.
  if (!std::isfinite(d) || d < low || d > high) {
    throw EventError{what + " must be a number from " + range(low, high) + ", not " + shown(v)};
  }
  return d;
}

double field(const Json& e, const char* name, double low, double high) {
  auto it = e.find(name);
  // A missing field is an error here, whereas flag() falls back to a default.
  if (it == e.end()) throw EventError{"needs " + quoted(name)};
  return number(*it, quoted(name), low, high);
}

// Accepts an empty string; name() is the variant that refuses it.
std::string text(const Json& e, const char* name) {
  auto it = e.find(name);
  if (it == e.end() || !it->is_string()) {
    throw EventError{"needs " + quoted(name) + " as a string"};
  }
  return it->get<std::string>();
}

std::string name(const Json& e, const char* key) {
  std::string s = text(e, key);
  if (s.empty()) throw EventError{quoted(key) + " must not be empty"};
  return s;
}

// `size` numbers in [low, high].
Vec3 numbers(const Json& e, std::size_t size, double low, double high) {
  // The array must have exactly `size` entries. The result is a Vec3, so `size` can be at most 3,
  // and components beyond it stay 0.
  auto it = e.find("value");
  if (it == e.end() || !it->is_array() || it->size() != size) {
    throw EventError{"needs \"value\" as an array of " + std::to_string(size) + " numbers" +
                     (it == e.end() ? std::string() : ", not " + shown(*it))};
  }
  Vec3 out(0.0f);
  for (std::size_t i = 0; i < size; ++i) {
    // The index counts from zero, so a bad second entry is reported as "value"[1].
    const std::string what = "\"value\"[" + std::to_string(i) + "]";
    out[static_cast<int>(i)] = static_cast<float>(number((*it)[i], what, low, high));
  }
  return out;
}

// `size` numbers in [-limit, limit], or null when `release` may be set.
Vec3 vector(const Json& e, std::size_t size, double limit, bool& release) {
  auto it = e.find("value");
  if (it == e.end()) {
    throw EventError{"needs \"value\" (" + std::to_string(size) + " numbers, or null)"};
  }
  if (it->is_null()) {
    // `release` is written only for null; otherwise it keeps the caller's value. The zero vector
    // returned with it is no reading, so whoever uses the event must look at `release` first.
    release = true;
    return Vec3(0.0f);
  }
  if (!it->is_array() || it->size() != size) {
    throw EventError{"\"value\" must be an array of " + std::to_string(size) +
                     " numbers or null, not " + shown(*it)};
  }
  Vec3 out(0.0f);
  for (std::size_t i = 0; i < size; ++i) {
    const std::string what = "\"value\"[" + std::to_string(i) + "]";
    out[static_cast<int>(i)] = static_cast<float>(number((*it)[i], what, -limit, limit));
  }
  return out;
}

Argument argument(const Json& e) {
  auto it = e.find("argument");
  // A missing argument and an explicit null mean the same: a call without one.
  if (it == e.end() || it->is_null()) return {};
  if (it->is_boolean()) return Argument(it->get<bool>());
  // Integers are tested first because is_number() is true for them too. 5 becomes an int argument
  // and 5.0 a float, which is why the recorder writes whole floats with a point.
  if (it->is_number_integer()) {
    return Argument(static_cast<int>(number(*it, "\"argument\"", INT_MIN, INT_MAX)));
  }
  if (it->is_number()) {
    // The limits are those of float, so a double such as 1e300 is refused and not narrowed out of
    // range.
    return Argument(static_cast<float>(number(*it, "\"argument\"", -FLT_MAX, FLT_MAX)));
  }
  if (it->is_string()) return Argument(it->get<std::string>());
  throw EventError{"\"argument\" must be a number, string, bool or null, not " + shown(*it)};
}

void readPointer(const Json& e, InputEvent& ev) {
  constexpr double kMax = InputScript::kMaxPointerPixels;
  // Both coordinates are required, even for a press or a release.
  ev.value = Vec3(static_cast<float>(field(e, "x", -kMax, kMax)),
                  static_cast<float>(field(e, "y", -kMax, kMax)), 0.0f);
  auto it = e.find("button");
  // Without a "button" the event keeps its default.
  if (it == e.end()) return;
  const double b = number(*it, "\"button\"", 0.0, 2.0);
  // The range check already left 0 to 2, so this only has to refuse fractions: 1.0 passes, 1.5
  // doesn't.
  if (b != std::floor(b)) throw EventError{"\"button\" must be 0, 1 or 2, not " + shown(*it)};
  ev.button = static_cast<int>(b);
}

bool flag(const Json& e, const char* name, bool fallback) {
  auto it = e.find(name);
  if (it == e.end()) return fallback;
  if (!it->is_boolean()) throw EventError{quoted(name) + " must be true or false, not " + shown(*it)};
  return it->get<bool>();
}

// SDL's finger ids are 64-bit; read them as integers so none is rounded through a double.
std::int64_t touchId(const Json& e) {
  auto it = e.find("id");
  // A number with a point is refused even when it is whole, such as 3.0.
  if (it == e.end() || !it->is_number_integer()) {
    throw EventError{"needs \"id\" as a whole number" +
                     (it == e.end() ? std::string() : ", not " + shown(*it))};
  }
  return it->get<std::int64_t>();
}

double eventTime(const Json& e) {
  auto it = e.find("at");
  if (it == e.end()) throw EventError{"needs \"at\""};
  // The -1 stands in for a value that isn't a number, so that get() is not called on it; the test
  // below refuses it either way.
  const double at = it->is_number() ? it->get<double>() : -1.0;
  if (!it->is_number() || !std::isfinite(at) || at < 0.0) {
    throw EventError{"\"at\" must be a finite, non-negative number of seconds, not " + shown(*it)};
  }
  return at;
}

// Turns one JSON object into an event. Time and type are required for every event, and each branch
// then reads the fields of its type. Fields a type doesn't use are ignored, while an unknown type
// or name is an error, so a misspelt key can't silently drop a press.
InputEvent readEvent(const Json& e) {
  if (!e.is_object()) throw EventError{"must be an object, not " + shown(e)};
  InputEvent ev;
  ev.at = eventTime(e);
  const std::string type = text(e, "type");
  using T = InputEvent::Type;
  if (type == "key_down" || type == "key_up") {
    ev.type = type == "key_down" ? T::KeyDown : T::KeyUp;
    const std::string keyText = text(e, "key");
    const std::optional<Key> key = keyFromName(keyText);
    if (!key) throw EventError{"unknown key " + shown(Json(keyText))};
    ev.key = *key;
  } else if (type == "pointer_down" || type == "pointer_up" || type == "pointer_move") {
    ev.type = type == "pointer_down" ? T::PointerDown
              : type == "pointer_up" ? T::PointerUp
                                     : T::PointerMove;
    readPointer(e, ev);
  } else if (type == "gamepad_down" || type == "gamepad_up") {
    ev.type = type == "gamepad_down" ? T::GamepadDown : T::GamepadUp;
    const std::string buttonText = text(e, "button");
    const std::optional<GamepadButton> button = gamepadButtonFromName(buttonText);
    if (!button) throw EventError{"unknown gamepad button " + shown(Json(buttonText))};
    ev.gamepadButton = *button;
  } else if (type == "focus_lost") {
    ev.type = T::FocusLost;
  } else if (type == "accelerometer") {
    ev.type = T::Accelerometer;
    // Null sets `release`, which is what the recorder writes when the sensor reading ends.
    ev.value = vector(e, 3, InputScript::kMaxAccelerationG, ev.release);
  } else if (type == "joystick") {
    ev.type = T::Joystick;
    ev.value = vector(e, 2, 1.0, ev.release);
  } else if (type == "call") {
    ev.type = T::Call;
    ev.entity = name(e, "entity");
    ev.operation = name(e, "operation");
    // The component is optional and may be empty, while entity and operation must name something.
    if (e.contains("component")) ev.component = text(e, "component");
    ev.argument = argument(e);
  } else if (type == "touch_down" || type == "touch_move" || type == "touch_up") {
    ev.type = type == "touch_down" ? T::TouchDown : type == "touch_move" ? T::TouchMove : T::TouchUp;
    ev.touchId = touchId(e);
    // Touches share the pointer's reader, so their coordinates have the same limits.
    readPointer(e, ev);
  } else if (type == "wheel") {
    ev.type = T::Wheel;
    ev.value = numbers(e, 2, -InputScript::kMaxWheelSteps, InputScript::kMaxWheelSteps);
  } else if (type == "gamepad_axis") {
    ev.type = T::GamepadAxisMove;
    const std::string axisText = text(e, "axis");
    const std::optional<GamepadAxis> axis = gamepadAxisFromName(axisText);
    if (!axis) throw EventError{"unknown gamepad axis " + shown(Json(axisText))};
    ev.axis = *axis;
    // An axis has a single value, kept in x.
    ev.value.x = static_cast<float>(field(e, "value", -1.0, 1.0));
  } else if (type == "gamepad_connected") {
    ev.type = T::GamepadConnected;
    // Checked here because flag() would take a missing field for its fallback, and this event
    // means nothing without it.
    if (!e.contains("connected")) throw EventError{"needs \"connected\" (true or false)"};
    // The sense is inverted: "connected": false gives `release` true.
    ev.release = !flag(e, "connected", true);
  } else if (type == "screen") {
    ev.type = T::Screen;
    ev.value = numbers(e, 2, 1.0, InputScript::kMaxScreenPixels);
  } else if (type == "frame") {
    ev.type = T::Frame;
    // Zero is allowed, for a frame in which no time passes.
    ev.seconds = field(e, "dt", 0.0, InputScript::kMaxFrameSeconds);
    // The recorder writes "still" only when it is true, so its absence means false.
    ev.still = flag(e, "still", false);
  } else if (type == "end") {
    ev.type = T::End;
  } else {
    throw EventError{"unknown type " + shown(Json(type))};
  }
  return ev;
}

// The header's optional fields: what the command line changed about the run beyond its seed,
// scene, helicopter and frame time.
bool readHeaderExtras(const Json& h, RecordingHeader& header, std::string& problem) {
  // Each field missing here leaves the header's default in place. A field of the wrong type fails
  // the whole header.
  if (const auto upgrades = h.find("upgrades"); upgrades != h.end()) {
    if (!upgrades->is_array()) {
      problem = "the header's \"upgrades\" must be a list of names";
      return false;
    }
    for (const Json& name : *upgrades) {
      if (!name.is_string()) {
        problem = "the header's \"upgrades\" must be a list of names";
        return false;
      }
      header.upgrades.push_back(name.get<std::string>());
    }
  }
  if (const auto scheme = h.find("scheme"); scheme != h.end()) {
    // The type test comes first, so get() is reached only for an integer.
    if (!scheme->is_number_integer() || (scheme->get<int>() != 0 && scheme->get<int>() != 1)) {
      problem = "the header's \"scheme\" must be 0 (tilt) or 1 (joystick)";
      return false;
    }
    header.scheme = scheme->get<int>();
  }
  if (const auto bot = h.find("bot"); bot != h.end()) {
    if (!bot->is_boolean()) {
      problem = "the header's \"bot\" must be true or false";
      return false;
    }
    header.bot = bot->get<bool>();
  }
  return true;
}

// The header line of a recording, closed so that it reads as JSON on its own.
std::optional<RecordingHeader> readHeader(std::string_view line, std::string& problem) {
  // The header line ends inside the open event list, so "]}" completes it: {"seed": 7, "events": [
  // becomes an object with an empty list. With exceptions off, bad JSON comes back as a discarded
  // value.
  const Json h = Json::parse(std::string(line) + "]}", nullptr, false);
  if (h.is_discarded() || !h.is_object()) {
    problem = "its first line is not a recording's header";
    return std::nullopt;
  }
  RecordingHeader header;
  const auto version = h.find("version");
  const auto seed = h.find("seed");
  const auto scene = h.find("scene");
  const auto heli = h.find("heli");
  const auto dt = h.find("dt");
  // The chain reports the first problem it finds and falls through to the empty result at the end.
  // Values are read only in the last branch, once every required field has the right type.
  if (version == h.end() || !version->is_string()) {
    problem = "the header needs \"version\" as a string";
  } else if (seed == h.end() || !seed->is_number_unsigned()) {
    problem = "the header needs \"seed\" as a whole number";
  } else if (scene == h.end() || !scene->is_string()) {
    problem = "the header needs \"scene\" as a string";
  } else if (heli == h.end() || !(heli->is_null() || heli->is_number_integer())) {
    problem = "the header needs \"heli\" as a helicopter code or null";
  } else if (dt == h.end() || !(dt->is_null() || dt->is_number())) {
    problem = "the header needs \"dt\" as seconds or null";
  } else {
    header.version = version->get<std::string>();
    header.seed = seed->get<std::uint64_t>();
    header.scene = scene->get<std::string>();
    if (!heli->is_null()) header.heli = heli->get<int>();
    if (!readHeaderExtras(h, header, problem)) return std::nullopt;
    // With null, `header.dt` stays unset, which is how the recorder marks a run that stores the
    // time of every frame.
    if (!dt->is_null()) {
      const double seconds = dt->get<double>();
      if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > 1.0) {
        problem = "the header's \"dt\" must be above 0 and at most 1 second, not " + shown(*dt);
        return std::nullopt;
      }
      header.dt = seconds;
    }
    return header;
  }
  return std::nullopt;
}

std::string_view trimmedLine(std::string_view line) {
  // Removes the carriage return of files with Windows line ends, which would otherwise hide the
  // closing "]}" or a trailing comma. Spaces at the start of the line stay.
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  return line;
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  // Binary mode passes the bytes on unchanged; line ends are dealt with in trimmedLine().
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read input file '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  // The path serves as the source name at the start of the error messages.
  return parse(content.str(), path, error);
}

std::optional<InputScript> InputScript::parseRecording(std::string_view text,
                                                       const std::string& source,
                                                       std::string& error) {
  InputScript script;
  std::size_t lineStart = 0;
  std::size_t lineNumber = 0;
  bool closed = false;
  bool ended = false;
  // The line a cut falls in: the one without its newline, or the missing one after the last.
  std::size_t cutLine = 2;
  // Each pass takes one line. The first must be the header, the others an event or the closing
  // "]}", and a missing close means the recording was cut.
  while (lineStart < text.size() && !closed) {
    ++lineNumber;
    const std::size_t newline = text.find('\n', lineStart);
    // A line with no newline after it is where a killed game stopped writing.
    const bool complete = newline != std::string_view::npos;
    cutLine = complete ? lineNumber + 1 : lineNumber;
    std::string_view line =
        trimmedLine(text.substr(lineStart, complete ? newline - lineStart : std::string_view::npos));
    lineStart = complete ? newline + 1 : text.size();
    const std::string where = source + ": line " + std::to_string(lineNumber) + ": ";
    if (lineNumber == 1) {
      // Events can't be replayed without the header's seed and scene, so this cut is an error and
      // not a truncation.
      if (!complete) {
        error = source + ": the recording was cut short inside its header";
        return std::nullopt;
      }
      std::string problem;
      script.recording_ = readHeader(line, problem);
      if (!script.recording_) {
        error = where + problem;
        return std::nullopt;
      }
      continue;
    }
    // Tested before `ended`, since the closing line is the one thing allowed after the end event.
    // It counts with or without a newline of its own.
    if (line == "]}") {
      closed = true;
      break;
    }
    if (ended) {
      error = where + "nothing may follow the \"end\" event but the closing ]}";
      return std::nullopt;
    }
    // Without the comma that separates list entries, the line is a JSON object by itself. The last
    // event has none.
    if (!line.empty() && line.back() == ',') line.remove_suffix(1);
    const Json e = Json::parse(line, nullptr, false);
    if (e.is_discarded()) {
      // A last line without its newline may hold half an event, so it is dropped and the earlier
      // ones are kept. The same damage in a complete line, or an empty line between events, is an
      // error.
      if (!complete) break;
      error = where + "not a complete event";
      return std::nullopt;
    }
    try {
      script.events_.push_back(readEvent(e));
    } catch (const EventError& ex) {
      // A cut line can still parse as JSON and yet fail as an event; it is dropped in the same
      // way.
      if (!complete) break;
      error = where + "event " + ex.message;
      return std::nullopt;
    }
    if (script.events_.back().type == InputEvent::Type::End) ended = true;
  }
  // `lineStart` is already past the closing line here, so only blank space may remain.
  if (closed && text.find_first_not_of(" \t\r\n", lineStart) != std::string_view::npos) {
    error = source + ": line " + std::to_string(lineNumber + 1) + ": nothing may follow the closing ]}";
    return std::nullopt;
  }
  // What counts is the closing "]}" alone: a recording that has its end event but not that line is
  // still marked as truncated.
  if (!closed) {
    script.truncated_ = true;
    script.cutNote_ = "line " + std::to_string(cutLine);
  }
  for (const InputEvent& e : script.events_) {
    if (e.type == InputEvent::Type::Frame) script.hasFrames_ = true;
  }
  // The sort must be stable, because events of one frame share their time. A press and a release
  // both at 2.0 have to stay in that order, or the replay would end with the key held.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::parse(std::string_view text, const std::string& source,
                                              std::string& error) {
  // Recordings are recognised by how the text begins, so a script with the same fields laid out
  // differently is read as a plain document and its header fields are ignored.
  if (text.starts_with(kHeaderStart)) return parseRecording(text, source, error);
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = source + ": not valid JSON";
    return std::nullopt;
  }
  // A script may be a bare list or an object with "events". `list` only points into `root`, which
  // has to outlive it.
  const Json* list = &root;
  if (root.is_object()) {
    auto it = root.find("events");
    if (it == root.end()) {
      error = source + ": needs an \"events\" list";
      return std::nullopt;
    }
    list = &*it;
  }
  // Also catches a document that is neither list nor object, such as a lone number.
  if (!list->is_array()) {
    error = source + ": \"events\" must be a list";
    return std::nullopt;
  }
  InputScript script;
  script.events_.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      script.events_.push_back(readEvent((*list)[i]));
    } catch (const EventError& e) {
      // Events are counted from 1 in the order of the file, before sorting.
      error = source + ": event " + std::to_string(i + 1) + " " + e.message;
      return std::nullopt;
    }
  }
  // A script may list its events in any order; those with equal times keep the order in which they
  // were written.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

}  // namespace rs
