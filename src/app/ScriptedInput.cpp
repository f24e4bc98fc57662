/*
 * Turns a JSON text of timed events into a list sorted by time, then plays it into the input state
 * and the world as the clock advances. load reads the file and hands its text to parse, which runs
 * readEvent on each entry; the small readers throw EventError, and parse turns the first one into
 * a message and gives up the whole script. apply walks the list with the cursor next_, which only
 * moves forward, so an event fires at most once.
 */
#include "app/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

namespace {

using Json = nlohmann::json;

// Caught only in parse, which puts the source name and the event's number in front, so a message
// is worded to follow "event 3 ".
struct EventError {
  std::string message;
};

// `fallback` counts only when an optional field is absent. A field that is present with another
// type, null included, is an error even when optional.
double number(const Json& e, const char* name, double fallback, bool required) {
  auto it = e.find(name);
  if (it == e.end()) {
    if (required) throw EventError{std::string("needs \"") + name + "\""};
    return fallback;
  }
  if (!it->is_number()) throw EventError{std::string("\"") + name + "\" must be a number"};
  return it->get<double>();
}

std::string text(const Json& e, const char* name) {
  auto it = e.find(name);
  if (it == e.end() || !it->is_string()) {
    throw EventError{std::string("needs \"") + name + "\" as a string"};
  }
  return it->get<std::string>();
}

// Fills the first `size` components and leaves the rest zero: the pair [0.5, 0.25] becomes (0.5,
// 0.25, 0). `size` must not exceed 3, the width of Vec3.
Vec3 vector(const Json& v, std::size_t size) {
  if (!v.is_array() || v.size() != size) {
    throw EventError{"\"value\" must be an array of " + std::to_string(size) + " numbers"};
  }
  Vec3 out(0.0f);
  for (std::size_t i = 0; i < size; ++i) {
    if (!v[i].is_number()) throw EventError{"\"value\" must hold numbers"};
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return out;
}

Argument argument(const Json& e) {
  auto it = e.find("argument");
  // A missing argument and an explicit null both give a default-constructed Argument.
  if (it == e.end() || it->is_null()) return {};
  if (it->is_boolean()) return Argument(it->get<bool>());
  // Must come before the general number test, which integers also pass: 1 is handed on as an int,
  // 1.0 as a float.
  if (it->is_number_integer()) return Argument(it->get<int>());
  if (it->is_number()) return Argument(it->get<float>());
  if (it->is_string()) return Argument(it->get<std::string>());
  throw EventError{"\"argument\" must be a number, string, bool or null"};
}

InputEvent readEvent(const Json& e) {
  if (!e.is_object()) throw EventError{"must be an object"};
  InputEvent ev;
  ev.at = number(e, "at", 0.0, true);
  if (ev.at < 0.0) throw EventError{"\"at\" must not be negative"};
  const std::string type = text(e, "type");
  using T = InputEvent::Type;
  if (type == "key_down" || type == "key_up") {
    ev.type = type == "key_down" ? T::KeyDown : T::KeyUp;
    const std::string name = text(e, "key");
    auto key = keyFromName(name);
    if (!key) throw EventError{"unknown key \"" + name + "\""};
    ev.key = static_cast<int>(*key);
  } else if (type == "pointer_down" || type == "pointer_up" || type == "pointer_move") {
    ev.type = type == "pointer_down" ? T::PointerDown
              : type == "pointer_up" ? T::PointerUp
                                     : T::PointerMove;
    // The position travels in value.x and value.y; apply takes it back out as a Vec2.
    ev.value = Vec3(static_cast<float>(number(e, "x", 0, true)),
                    static_cast<float>(number(e, "y", 0, true)), 0.0f);
    // Defaults to 0 and is range-checked for moves too, although apply passes it on only for down
    // and up.
    ev.button = static_cast<int>(number(e, "button", 0, false));
    if (ev.button < 0 || ev.button > 2) throw EventError{"\"button\" must be 0, 1 or 2"};
  } else if (type == "accelerometer") {
    ev.type = T::Accelerometer;
    if (!e.contains("value")) throw EventError{"needs \"value\""};
    ev.value = vector(e["value"], 3);
  } else if (type == "joystick") {
    ev.type = T::Joystick;
    if (!e.contains("value")) throw EventError{"needs \"value\" (an [x, y] pair or null)"};
    if (e["value"].is_null()) {
      ev.release = true;
    } else {
      // Out-of-range axes are limited, not refused: [2, -0.5] becomes (1, -0.5).
      ev.value = glm::clamp(vector(e["value"], 2), Vec3(-1.0f), Vec3(1.0f));
    }
  } else if (type == "call") {
    ev.type = T::Call;
    ev.entity = text(e, "entity");
    ev.operation = text(e, "operation");
    // Stays empty when absent; apply hands the empty name to callOperation and leaves it out of
    // the log line.
    if (e.contains("component")) ev.component = text(e, "component");
    ev.argument = argument(e);
  } else {
    throw EventError{"unknown type \"" + type + "\""};
  }
  return ev;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read input file '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return parse(content.str(), path, error);
}

std::optional<ScriptedInput> ScriptedInput::parse(const std::string& text,
                                                  const std::string& source, std::string& error) {
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value to
  // test for.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = source + ": not valid JSON";
    return std::nullopt;
  }
  // The root may be an object holding "events" or the bare list itself; both end up behind this
  // pointer without a copy.
  const Json* list = &root;
  if (root.is_object()) {
    auto it = root.find("events");
    if (it == root.end()) {
      error = source + ": needs an \"events\" list";
      return std::nullopt;
    }
    list = &*it;
  }
  if (!list->is_array()) {
    error = source + ": \"events\" must be a list";
    return std::nullopt;
  }
  ScriptedInput script;
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      script.events_.push_back(readEvent((*list)[i]));
    } catch (const EventError& e) {
      // Counted from 1 in file order, which still holds here because sorting comes after the loop.
      error = source + ": event " + std::to_string(i + 1) + " " + e.message;
      return std::nullopt;
    }
  }
  // Must be stable: a key_down and a key_up both at 2.0 have to be applied in the order the file
  // gives them.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

void ScriptedInput::apply(double unscaledTime, Input& input, World& world) {
  // Frame times are float sums: allow for their rounding.
  constexpr double kSlack = 1e-6;
  using T = InputEvent::Type;
  // One call applies all the events that have fallen due, however many. With the slack, an event
  // at 0.5 fires on a frame whose summed time is 0.4999995.
  while (next_ < events_.size() && events_[next_].at <= unscaledTime + kSlack) {
    // The cursor moves on before the event is applied, so a call whose target is missing is logged
    // and dropped, not tried again next frame.
    const InputEvent& e = events_[next_++];
    const Vec2 point(e.value.x, e.value.y);
    switch (e.type) {
      case T::KeyDown: input.keyDown(static_cast<Key>(e.key)); break;
      case T::KeyUp: input.keyUp(static_cast<Key>(e.key)); break;
      case T::PointerDown: input.pointerDown(e.button, point); break;
      case T::PointerUp: input.pointerUp(e.button, point); break;
      case T::PointerMove: input.pointerMove(point); break;
      case T::Accelerometer: input.setAcceleration(e.value); break;
      case T::Joystick:
        // Release has to be an empty optional, since (0, 0) is itself a valid stick position.
        input.setJoystickOverride(e.release ? std::nullopt : std::optional<Vec2>(point));
        break;
      case T::Call: {
        Entity* target = world.find(e.entity);
        if (!target) {
          world.log().write("input: no active entity named " + e.entity);
        } else if (!world.callOperation(*target, e.component, e.operation, e.argument)) {
          world.log().write("input: " + e.entity + " has no operation " +
                            (e.component.empty() ? "" : e.component + ".") + e.operation);
        }
        break;
      }
    }
  }
}

}  // namespace rs
