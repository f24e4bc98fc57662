#pragma once
// The player's display settings: fullscreen, vsync and the window's size, kept in the
// preferences store and applied when the window opens and whenever they change. A headless
// run has no window and ignores them.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/prefs/CheckedSettings.h"

namespace rs {

struct Resolution {
  int width = 0;
  int height = 0;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

// "1280x720"; nothing for anything else (sizes 320..16384).
std::optional<Resolution> parseResolution(std::string_view text);
std::string resolutionName(const Resolution& r);

// The window sizes offered besides the desktop's own, smallest first.
std::span<const Resolution> commonResolutions();

inline constexpr std::string_view kDesktopResolution = "desktop";

struct DisplaySettings {
  bool fullscreen = false;
  bool vsync = true;
  // "WxH", or "desktop" for the size of the desktop.
  std::string resolution = "1280x720";

  // The size to open at: the stored one, or `desktop` for "desktop".
  Resolution size(const Resolution& desktop) const;
};

DisplaySettings loadDisplaySettings(const Preferences& prefs, const SettingsLog& log);
void saveDisplaySettings(const DisplaySettings& display, Preferences& prefs);

}  // namespace rs
