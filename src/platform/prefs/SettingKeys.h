#pragma once
// The desktop settings the player changes on the settings screen, each under a key of its own
// beside the game's other keys, read through CheckedSettings.h by the part of the platform
// they belong to. Bindings are "bind.<action>.key", ".key2" and ".pad" (platform/input).

#include <string_view>

namespace rs::settings {

inline constexpr std::string_view tiltSensitivity = "tiltSensitivity";  // float 0.1..5
inline constexpr std::string_view tiltDeadZone = "tiltDeadZone";        // float 0..0.9
inline constexpr std::string_view invertPitch = "invertPitch";          // int 0/1
inline constexpr std::string_view musicVolume = "musicVolume";          // float 0..1
inline constexpr std::string_view effectsVolume = "effectsVolume";      // float 0..1
inline constexpr std::string_view radioVolume = "radioVolume";          // float 0..1
inline constexpr std::string_view subtitles = "subtitles";              // int 0/1
inline constexpr std::string_view fullscreen = "fullscreen";            // int 0/1
inline constexpr std::string_view vsync = "vsync";                      // int 0/1
inline constexpr std::string_view resolution = "resolution";            // "WxH" or "desktop"
inline constexpr std::string_view moreAppsUrl = "moreAppsUrl";          // https address
inline constexpr std::string_view rateUsUrl = "rateUsUrl";              // https address
inline constexpr std::string_view kBindPrefix = "bind.";

}  // namespace rs::settings
