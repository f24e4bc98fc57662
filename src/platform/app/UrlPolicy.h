#pragma once
// Which web addresses the game may hand to the desktop: https only, no spaces, quotes or
// control characters (the address goes to xdg-open), and of a sane length.

#include <string_view>

namespace rs {

bool isOpenableUrl(std::string_view url);

}  // namespace rs
