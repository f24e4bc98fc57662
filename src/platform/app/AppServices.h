#pragma once
// What the game may ask of the application: quitting, opening a store page, the busy spinner.

#include <string_view>

namespace rs {

class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Opens a web address in the desktop browser; only https addresses are accepted.
  virtual bool openUrl(std::string_view url) = 0;
  virtual void setBusyIndicator(bool shown) = 0;
  virtual bool busyIndicator() const = 0;
  virtual bool headless() const = 0;
};

}  // namespace rs
