#pragma once
// Where the preferences stores tell about trouble they recovered from or could not fix
// (a damaged file set aside, a failed save). The app routes this into its log.

#include <functional>
#include <string_view>

namespace rs {

using PrefsReporter = std::function<void(std::string_view message)>;

// The reporter used when the caller gives none: one line on stderr.
void reportPrefsToStderr(std::string_view message);

}  // namespace rs
