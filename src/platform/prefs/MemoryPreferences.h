#pragma once
// Preferences kept only in memory: tests and headless runs without a data folder.

#include "platform/prefs/TablePreferences.h"

namespace rs {

class MemoryPreferences final : public TablePreferences {
 public:
  bool flush() override {
    table_.markClean();
    ++flushCount_;
    return true;
  }
  // How often flush() was called, so tests can tell that a write was flushed at once.
  int flushCount() const { return flushCount_; }

 private:
  int flushCount_ = 0;
};

}  // namespace rs
