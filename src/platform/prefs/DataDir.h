#pragma once
// The folder that holds the player's persistent files (preferences store, balance key).

#include <filesystem>

namespace rs {

// $XDG_DATA_HOME/rotorstrike when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/rotorstrike. The app's --data-dir option overrides it.
std::filesystem::path defaultDataDir();

}  // namespace rs
