/*
 * The calling component supplies both the services and the log, so this function keeps no state of
 * its own.
 */
#include "frontend/menu/StorePages.h"

#include <string>

#include "platform/app/AppServices.h"
#include "platform/core/Component.h"

namespace rs {

void openStorePage(const Component& from, std::string_view url) {
  AppServices* app = from.services().app;
  if (app && app->openUrl(url)) return;
  from.log("store page not opened: " + std::string(url));
}

}  // namespace rs
