/*
 * Applies the desktop opener's address check and refusal line, but only records accepted
 * addresses, in order.
 */
#include "platform/app/HeadlessAppServices.h"

#include "platform/app/UrlOpener.h"
#include "platform/app/UrlPolicy.h"

namespace rs {

bool HeadlessAppServices::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    if (log_) log_(refusedUrlLine(url));
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

}  // namespace rs
