/*
 * Accepts an address only if it has the https scheme in any letter case, something after it that
 * can begin a host, and no forbidden byte.
 */
#include "platform/app/UrlPolicy.h"

#include <cctype>

namespace rs {

bool isOpenableUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // The bare scheme, 8 characters, is too short; 2048 is the longest length accepted.
  if (url.size() <= scheme.size() || url.size() > 2048) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  // A host must follow the scheme.
  const char first = url[scheme.size()];
  if (first == '/' || first == '.' || first == ':' || first == '@') return false;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' ||
        c == '>') {
      return false;
    }
  }
  return true;
}

}  // namespace rs
