#pragma once
// The preferences keys and how numbered keys are formed; the balance and ownership keys are
// PrefKeys (economy/PrefKeys.h). A numbered key is its prefix followed by the plain decimal
// number: "data7", never "data07" or "data_7". Code names keys from here, never as literals.

#include <string>
#include <string_view>

#include "platform/prefs/SettingKeys.h"

namespace rs::keys {

// Prefixes of numbered keys.
inline constexpr std::string_view kData = "data";              // upgrade table, 7 * group + k
inline constexpr std::string_view kSpeed = "speed";            // missile homing factor of k
inline constexpr std::string_view kBool = "bool";              // upgrade flags 0..90
inline constexpr std::string_view kIsFinished = "isFinished";  // level N finished (bool)
inline constexpr std::string_view kHeli = "h";                 // hangar ownership 1..7
inline constexpr std::string_view kSlot = "m";                 // acquisition slot of code c

// Settings and progress.
inline constexpr std::string_view controls = "controls";
inline constexpr std::string_view controler = "controler";
inline constexpr std::string_view sound = "sound";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view game_start = "game_start";
inline constexpr std::string_view checkiing1 = "checkiing1";
// Desktop setting (float): how far keys, mouse and stick tilt the emulated accelerometer. The
// other desktop settings (bindings, volumes, display, store pages) are in
// platform/prefs/SettingKeys.h.
inline constexpr std::string_view tiltSensitivity = settings::tiltSensitivity;
// Written or read somewhere, with no behaviour depending on them.
inline constexpr std::string_view helicopter = "helicopter";
inline constexpr std::string_view currentLevel = "currentLevel";
inline constexpr std::string_view level = "level";
inline constexpr std::string_view soundfx = "soundfx";

inline constexpr int kHelicopterTypes = 7;  // helicopter index k = 0..6 (code - 2)
inline constexpr int kUpgradeGroups = 11;   // data groups g = 0..10
inline constexpr int kUpgradeFlags = 91;    // "bool0" .. "bool90"

// prefix + decimal number. Short keys stay within the string's inline buffer (no allocation).
std::string numbered(std::string_view prefix, int number);

inline std::string dataKey(int group, int heliIndex) {
  return numbered(kData, kHelicopterTypes * group + heliIndex);
}
inline std::string speedKey(int heliIndex) { return numbered(kSpeed, heliIndex); }
inline std::string boolKey(int number) { return numbered(kBool, number); }
inline std::string isFinishedKey(int levelNumber) { return numbered(kIsFinished, levelNumber); }
// "level1Status" .. "level9Status".
inline std::string levelStatusKey(int levelNumber) {
  return numbered("level", levelNumber) + "Status";
}

// Upgrade flag numbers; `level` is the upgrade level 1..3, k the helicopter index.
constexpr int rocketUpgradeFlag(int level, int k) { return 7 * (level - 1) + k; }
constexpr int gunUpgradeFlag(int level, int k) { return 21 + 4 * (level - 1) + k; }  // k 0..3
constexpr int doubleGunUpgradeFlag(int level, int k) {                               // k 4..6
  return 33 + 3 * (level - 1) + (k - 4);
}
constexpr int missileUpgradeFlag(int level, int k) {  // k 0..4 and 6
  return 42 + 6 * (level - 1) + (k <= 4 ? k : 5);
}
constexpr int doubleMissileUpgradeFlag(int level) { return 59 + level; }  // type 5 only
constexpr int booster1Flag(int k) { return 63 + k; }
constexpr int booster2Flag(int k) { return 70 + k; }
constexpr int reload1Flag(int k) { return 77 + k; }
constexpr int reload2Flag(int k) { return 84 + k; }

}  // namespace rs::keys
