/*
 * Turns the display settings between stored text and usable window sizes. Sizes pass through one
 * text form, WIDTHxHEIGHT, and the parser doubles as the validity check handed to the settings
 * reader, so loading and sizing a window accept the same strings. Saving writes the fields as they
 * are; checks happen on reading.
 */
#include "platform/window/DisplaySettings.h"

#include <array>
#include <charconv>

#include "platform/prefs/SettingKeys.h"

namespace rs {
namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

constexpr std::array<Resolution, 7> kCommon{{{1024, 576},
                                             {1280, 720},
                                             {1366, 768},
                                             {1600, 900},
                                             {1920, 1080},
                                             {2560, 1440},
                                             {3840, 2160}}};

// The desktop keyword must be let through here because it has no 'x' and the parser rejects it.
bool validResolution(std::string_view s) {
  return s == kDesktopResolution || parseResolution(s).has_value();
}

}  // namespace

// For "1280x720" the 'x' is at index 4, so the width must end exactly there and the height exactly
// at the end of the text. Spaces, a missing number or a second 'x' therefore give nothing, as does
// a number too big for int.
std::optional<Resolution> parseResolution(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  Resolution r;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto [wEnd, wErr] = std::from_chars(begin, begin + x, r.width);
  auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, r.height);
  if (wErr != std::errc{} || hErr != std::errc{} || wEnd != begin + x || hEnd != end) {
    return std::nullopt;
  }
  if (r.width < kMinSide || r.width > kMaxSide || r.height < kMinSide || r.height > kMaxSide) {
    return std::nullopt;
  }
  return r;
}

std::string resolutionName(const Resolution& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height);
}

std::span<const Resolution> commonResolutions() { return kCommon; }

Resolution DisplaySettings::size(const Resolution& desktop) const {
  if (resolution == kDesktopResolution) return desktop;
  // The field is public and may hold unchecked text, hence the fallback size.
  return parseResolution(resolution).value_or(Resolution{1280, 720});
}

DisplaySettings loadDisplaySettings(const Preferences& prefs, const SettingsLog& log) {
  DisplaySettings d;
  d.fullscreen = readBoolSetting(prefs, settings::fullscreen, d.fullscreen, log);
  d.vsync = readBoolSetting(prefs, settings::vsync, d.vsync, log);
  d.resolution = readStringSetting(prefs, settings::resolution, d.resolution, validResolution, log);
  return d;
}

void saveDisplaySettings(const DisplaySettings& display, Preferences& prefs) {
  prefs.setInt(settings::fullscreen, display.fullscreen ? 1 : 0);
  prefs.setInt(settings::vsync, display.vsync ? 1 : 0);
  prefs.setString(settings::resolution, display.resolution);
}

}  // namespace rs
