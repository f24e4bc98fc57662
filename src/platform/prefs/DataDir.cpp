/*
 * Builds the data folder's path from the environment, falling back to the password database for
 * the home folder; it creates nothing on disk.
 */
#include "platform/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/prefs/Preferences.h"

namespace rs {

namespace {
const char* homeFolder() {
  // An empty HOME counts as unset, since it would give a relative path.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // getpwuid's result may be overwritten by a later call, so the caller copies it into a path at
  // once.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return nullptr;
}
}  // namespace

std::filesystem::path defaultDataDir() {
  // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "rotorstrike";
  }
  const char* home = homeFolder();
  if (!home) {
    throw PreferencesError(
        "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
  }
  return std::filesystem::path(home) / ".local" / "share" / "rotorstrike";
}

}  // namespace rs
