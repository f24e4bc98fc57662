/*
 * Chooses the address of a store page and has the application open it. A value in the preferences
 * takes precedence over the asset's default.
 */
#include "frontend/settings/StorePages.h"

#include "platform/app/AppServices.h"
#include "platform/core/Component.h"
#include "platform/prefs/CheckedSettings.h"
#include "platform/prefs/SettingKeys.h"

namespace rs {

std::string storePageUrl(const Component& from, StorePage page, const StorePages* defaults) {
  const bool more = page == StorePage::MoreApps;
  std::string fallback = defaults ? (more ? defaults->moreApps : defaults->rateUs) : "";
  const Preferences* prefs = from.services().prefs;
  // Without a preferences store the default is used as it is.
  if (!prefs) return fallback;
  return readStringSetting(*prefs, more ? settings::moreAppsUrl : settings::rateUsUrl, fallback,
                           {}, [&from](std::string_view m) { from.log(m); });
}

bool openStorePage(const Component& from, StorePage page, const StorePages* defaults) {
  AppServices* app = from.services().app;
  const std::string url = storePageUrl(from, page, defaults);
  // Nothing is attempted without an application or an address.
  if (!app || url.empty()) return false;
  return app->openUrl(url);
}

}  // namespace rs
