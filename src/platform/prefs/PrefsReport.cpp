/*
 * Prints one stderr line, bounded by length because a string_view may lack a terminator.
 */
#include "platform/prefs/PrefsReport.h"

#include <cstdio>

namespace rs {

void reportPrefsToStderr(std::string_view message) {
  std::fprintf(stderr, "rotorstrike: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace rs
