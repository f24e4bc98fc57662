#pragma once
// Opens web addresses with the desktop's opener, xdg-open, started directly (no shell) with
// the address as its one argument, so nothing in an address can become a command. Only
// addresses that isOpenableUrl accepts go out; any other is refused with a line to the log.
// The opener is not waited for (it may stay up as long as the browser does); finished ones
// are reaped on the next call and when this goes away.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

using UrlLog = std::function<void(std::string_view)>;

// The log line for a refused address (control characters shown as '?', long ones cut).
std::string refusedUrlLine(std::string_view url);

class UrlOpener {
 public:
  UrlOpener() = default;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;
  ~UrlOpener();

  // True when the opener was started.
  bool open(std::string_view url, const UrlLog& log);

 private:
  void reap();
  std::vector<int> children_;
};

}  // namespace rs
