#pragma once
// The debug log: short free-form lines, kept for reports and echoed to stderr when asked.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

class Log {
 public:
  // Lines beyond this many are counted but not kept, so a long run cannot exhaust memory.
  static constexpr std::size_t kMaxLines = 10000;

  void write(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t droppedLines() const { return dropped_; }
  void setEcho(bool echo) { echo_ = echo; }
  void clear();

 private:
  std::vector<std::string> lines_;
  std::size_t dropped_ = 0;
  bool echo_ = false;
};

}  // namespace rs
