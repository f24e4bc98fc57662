#pragma once
// Workshop upgrades given on the command line (`--upgrades MG1,R1,M1`): checked against the
// workshop's catalogue, then bought for one helicopter at the start of the run the way the
// workshop buys them, without the price: the upgrade table filled with its start values if
// the workshop never wrote it, each item's effects added once, its flag set.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

class ContentFiles;
class Preferences;

// The names of a comma-separated list ("none" or empty: no upgrades); nothing, with the
// reason and the valid names, when one is not an item of the workshop.
std::optional<std::vector<std::string>> parseUpgradeList(std::string_view list, std::string& error);
// False, with the reason, when the workshop does not sell an item for that helicopter.
bool upgradesFitHelicopter(const std::vector<std::string>& names, int heliCode, std::string& error);
// Buys the items for the helicopter of that code. False, with the reason, when the
// workshop's start values cannot be read from the content.
bool storeUpgrades(Preferences& prefs, const ContentFiles& content, int heliCode,
                   const std::vector<std::string>& names, std::string& error);

}  // namespace rs
