/*
 * Checks which data folder is chosen from XDG_DATA_HOME and HOME, using a scoped guard that
 * overrides a variable and restores its earlier state when the scope ends, so one case cannot leak
 * into the next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/prefs/DataDir.h"

namespace rs {
namespace {

// Sets an environment variable for the scope of one test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned; an empty
    // optional records that the variable was unset.
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeAndFallsBackToHome) {
  EnvVar home("HOME", "/home/pilot");
  {
    EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(defaultDataDir(), "/data/xdg/rotorstrike");
  }
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    EnvVar xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(defaultDataDir(), "/home/pilot/.local/share/rotorstrike")
        << (ignored ? ignored : "(unset)");
  }
}

}  // namespace
}  // namespace rs
