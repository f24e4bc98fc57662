/*
 * Turns JSON text into a list of checked events in time order. load reads a file and hands its
 * text to parse, which runs each list element through readEvent. The helpers below report a bad
 * value by throwing EventError; parse catches it, adds the source and the event's number, and
 * gives up on the whole script. Sorting comes last, so the number in a message is the event's
 * place in the file, not in time.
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

// Thrown by the helpers and caught in parse. The message is the tail of a sentence, since parse
// puts "<source>: event 3 " in front of it: write "needs ..." or "must be ...".
struct EventError {
  std::string message;
};

// A value as the file wrote it, short enough for a message.
std::string shown(const Json& v) {
  constexpr std::size_t kLongest = 40;
  // The replace handler keeps dump from throwing on text that is not valid UTF-8, so building a
  // message cannot itself fail that way.
  std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (s.size() > kLongest) s = s.substr(0, kLongest) + "...";
  return s;
}

std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

std::string range(double low, double high) { return numberText(low) + " to " + numberText(high); }

// A finite number within [low, high], checked as a double before anything converts it.
double number(const Json& v, const std::string& what, double low, double high) {
  if (!v.is_number()) throw EventError{what + " must be a number, not " + shown(v)};
  const double d = v.get<double>();
  // NaN compares false with both bounds, so the finite test is needed as well as the range test.
  if (!std::isfinite(d) || d < low || d > high) {
    throw EventError{what + " must be a number from " + range(low, high) + ", not " + shown(v)};
  }
  return d;
}

// A required number: a missing field gets its own message, while a wrong type or range is reported
// by number.
double field(const Json& e, const char* name, double low, double high) {
  auto it = e.find(name);
  if (it == e.end()) throw EventError{"needs " + quoted(name)};
  return number(*it, quoted(name), low, high);
}

// Accepts an empty string; use name where one makes no sense.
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

// `size` numbers in [-limit, limit], or null when `release` may be set.
Vec3 vector(const Json& e, std::size_t size, double limit, bool& release) {
  auto it = e.find("value");
  if (it == e.end()) {
    throw EventError{"needs \"value\" (" + std::to_string(size) + " numbers, or null)"};
  }
  // Null is told apart from a missing value: it gives the control back, and the zeros returned
  // with it are only a filler.
  if (it->is_null()) {
    release = true;
    return Vec3(0.0f);
  }
  if (!it->is_array() || it->size() != size) {
    throw EventError{"\"value\" must be an array of " + std::to_string(size) +
                     " numbers or null, not " + shown(*it)};
  }
  // Components past size stay 0, so a joystick's two numbers leave z at 0.
  Vec3 out(0.0f);
  for (std::size_t i = 0; i < size; ++i) {
    const std::string what = "\"value\"[" + std::to_string(i) + "]";
    // The limit is checked on the double, before the narrowing to float. The index in the message
    // counts from 0, unlike event numbers.
    out[static_cast<int>(i)] = static_cast<float>(number((*it)[i], what, -limit, limit));
  }
  return out;
}

Argument argument(const Json& e) {
  auto it = e.find("argument");
  // A missing argument and an explicit null both give a default-constructed Argument.
  if (it == e.end() || it->is_null()) return {};
  if (it->is_boolean()) return Argument(it->get<bool>());
  // Must come before the is_number test, which is true for integers too. This way 1 is passed as
  // an int and 1.0 as a float, and the operation receives the kind that was written.
  if (it->is_number_integer()) {
    // The range check stops a value such as 3000000000 with an error, where the bare cast to a
    // 32-bit int could not hold it.
    return Argument(static_cast<int>(number(*it, "\"argument\"", INT_MIN, INT_MAX)));
  }
  if (it->is_number()) {
    return Argument(static_cast<float>(number(*it, "\"argument\"", -FLT_MAX, FLT_MAX)));
  }
  if (it->is_string()) return Argument(it->get<std::string>());
  throw EventError{"\"argument\" must be a number, string, bool or null, not " + shown(*it)};
}

// Shared by the three pointer events. The button is optional and stays 0 when left out; if a move
// event carries one, it is checked too.
void readPointer(const Json& e, InputEvent& ev) {
  constexpr double kMax = InputScript::kMaxPointerPixels;
  ev.value = Vec3(static_cast<float>(field(e, "x", -kMax, kMax)),
                  static_cast<float>(field(e, "y", -kMax, kMax)), 0.0f);
  auto it = e.find("button");
  if (it == e.end()) return;
  const double b = number(*it, "\"button\"", 0.0, 2.0);
  // JSON has one number type, so 1.0 passes as button 1, while 1.5 fails because its floor is 1.
  if (b != std::floor(b)) throw EventError{"\"button\" must be 0, 1 or 2, not " + shown(*it)};
  ev.button = static_cast<int>(b);
}

double eventTime(const Json& e) {
  auto it = e.find("at");
  if (it == e.end()) throw EventError{"needs \"at\""};
  // The type is tested before get, because get on a string would throw the JSON library's own
  // exception, which parse does not catch. There is no upper limit on the time, hence no call to
  // field.
  const double at = it->is_number() ? it->get<double>() : -1.0;
  if (!it->is_number() || !std::isfinite(at) || at < 0.0) {
    throw EventError{"\"at\" must be a finite, non-negative number of seconds, not " + shown(*it)};
  }
  return at;
}

// Checks the time first, then the type, then the fields that type needs, so the message names the
// first problem in that order. Fields a type does not use are ignored.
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
    // Wrapping the text in Json lets shown quote, escape and shorten it like any other value.
    if (!key) throw EventError{"unknown key " + shown(Json(keyText))};
    ev.key = *key;
  } else if (type == "pointer_down" || type == "pointer_up" || type == "pointer_move") {
    ev.type = type == "pointer_down" ? T::PointerDown
              : type == "pointer_up" ? T::PointerUp
                                     : T::PointerMove;
    readPointer(e, ev);
  } else if (type == "gamepad_down" || type == "gamepad_up") {
    ev.type = type == "gamepad_down" ? T::GamepadDown : T::GamepadUp;
    // A gamepad button is given by name, unlike the pointer's button, which is a number.
    const std::string buttonText = text(e, "button");
    const std::optional<GamepadButton> button = gamepadButtonFromName(buttonText);
    if (!button) throw EventError{"unknown gamepad button " + shown(Json(buttonText))};
    ev.gamepadButton = *button;
  } else if (type == "focus_lost") {
    ev.type = T::FocusLost;
  } else if (type == "accelerometer") {
    ev.type = T::Accelerometer;
    ev.value = vector(e, 3, InputScript::kMaxAccelerationG, ev.release);
  } else if (type == "joystick") {
    ev.type = T::Joystick;
    ev.value = vector(e, 2, 1.0, ev.release);
  } else if (type == "call") {
    ev.type = T::Call;
    ev.entity = name(e, "entity");
    ev.operation = name(e, "operation");
    // May be left out or empty, but if present it must be a string.
    if (e.contains("component")) ev.component = text(e, "component");
    ev.argument = argument(e);
  } else {
    throw EventError{"unknown type " + shown(Json(type))};
  }
  return ev;
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  // Binary mode hands the bytes to the parser unchanged on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read input file '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return parse(content.str(), path, error);
}

std::optional<InputScript> InputScript::parse(std::string_view text, const std::string& source,
                                              std::string& error) {
  // The third argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = source + ": not valid JSON";
    return std::nullopt;
  }
  // Points at the root or at its "events" member without copying, so a bare array is accepted as
  // well as an object.
  const Json* list = &root;
  if (root.is_object()) {
    auto it = root.find("events");
    if (it == root.end()) {
      error = source + ": needs an \"events\" list";
      return std::nullopt;
    }
    list = &*it;
  }
  // A root that is neither an object nor an array, such as a lone number, also ends here.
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
      error = source + ": event " + std::to_string(i + 1) + " " + e.message;
      return std::nullopt;
    }
  }
  // Playback walks the list once from front to back, so it must be in time order. The sort is
  // stable because a key_down and key_up with the same time would otherwise be free to swap and
  // could leave the key held.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

}  // namespace rs
