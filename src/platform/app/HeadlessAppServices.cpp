#include "platform/app/HeadlessAppServices.h"

#include "platform/app/UrlPolicy.h"

namespace rs {

bool HeadlessAppServices::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace rs
