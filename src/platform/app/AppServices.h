#pragma once
// What the game may ask of the application: quitting, opening a store page, the busy spinner,
// the display settings.

#include <optional>
#include <string_view>

#include "platform/window/DisplaySettings.h"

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
  // Puts the player's display settings into effect now; false where there is no window.
  virtual bool applyDisplay(const DisplaySettings&) { return false; }
  // The desktop's size, when there is a desktop.
  virtual std::optional<Resolution> desktopResolution() const { return std::nullopt; }
};

}  // namespace rs
