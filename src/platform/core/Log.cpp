/*
 * With echo on, lines reach stderr even after the log is full and only counts them.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace rs {

void Log::write(std::string_view line) {
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (lines_.size() >= kMaxLines) {
    ++dropped_;
    return;
  }
  lines_.emplace_back(line);
}

void Log::clear() {
  lines_.clear();
  dropped_ = 0;
}

}  // namespace rs
