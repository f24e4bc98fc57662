#pragma once
// Which log lines are the host reporting a fault (as opposed to the game's own free-form
// lines such as "Player Died"): the one definition the level tests share.

#include <array>
#include <string_view>

namespace rs::levels {

// A line is an error when it starts with one of these...
inline constexpr std::array<std::string_view, 9> kErrorPrefixes{
    "content: ", "LoadScene:", "Invoke: no operation", "physics:", "input:", "setParent:",
    "Animation: no clip", "unknown ", "clear: destroy hooks"};
// ...or holds one of these anywhere: the host's, and what a unit that content left unable to
// act says it does instead (it holds fire, stays put, spawns nothing...).
inline constexpr std::array<std::string_view, 15> kErrorParts{
    " has no target", " not found on ", "disabled: ", "disabled on ", "holds fire",
    "stays put", "stays idle", "spawns nothing", "sends no waves", "cannot lift off",
    ", it hovers", ", it idles", "lacks wheel parts", "no scene manager", "no template to drop"};

inline bool isErrorLine(std::string_view line) {
  for (std::string_view p : kErrorPrefixes) {
    if (line.substr(0, p.size()) == p) return true;
  }
  for (std::string_view p : kErrorParts) {
    if (line.find(p) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace rs::levels
