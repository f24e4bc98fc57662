#pragma once
// The mission's START button, pressed at half a second as a player would: the input a
// benchmark of a level plays so that the flight begins.

#include <string>

#include "platform/input/InputScript.h"

namespace rs::bench {

inline InputScript pressStart() {
  std::string error;
  auto script = InputScript::parse(
      R"([{"at": 0.5, "type": "key_down", "key": "return"},
          {"at": 0.6, "type": "key_up", "key": "return"}])",
      "start.json", error);
  return script ? *script : InputScript();
}

}  // namespace rs::bench
