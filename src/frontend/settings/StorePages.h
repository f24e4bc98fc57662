#pragma once
// The two store pages of the options screen: the maker's page ("more apps") and this game's
// page ("rate us"). Their addresses are settings: the store's "moreAppsUrl" and "rateUsUrl"
// when set, else the data asset's defaults (content/data/settings.json). The platform opens
// https addresses only and logs a refusal of anything else.

#include <string>

#include "platform/core/Asset.h"

namespace rs {

class Component;

class StorePages : public Asset {
 public:
  std::string moreApps;
  std::string rateUs;
};

enum class StorePage { MoreApps, RateUs };

// The address the player's settings give for `page`.
std::string storePageUrl(const Component& from, StorePage page, const StorePages* defaults);
// Opens it through the application; false when there is none or it was refused.
bool openStorePage(const Component& from, StorePage page, const StorePages* defaults);

}  // namespace rs
