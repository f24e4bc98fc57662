#pragma once
// Opens one of the game's store pages in the desktop browser.

#include <string_view>

namespace rs {

class Component;

// Hands `url` to the app's browser service; logs the address when there is none or it is
// refused.
void openStorePage(const Component& from, std::string_view url);

}  // namespace rs
