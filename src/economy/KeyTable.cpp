/*
 * Builds a numbered preferences key by writing the number's decimal digits straight after the
 * prefix.
 */
#include "economy/KeyTable.h"

#include <array>
#include <charconv>

namespace rs::keys {

std::string numbered(std::string_view prefix, int number) {
  // Twelve chars hold the longest 32-bit int, -2147483648, which takes eleven.
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  std::string key;
  key.reserve(prefix.size() + static_cast<std::size_t>(end - digits.data()));
  key.append(prefix).append(digits.data(), end);
  return key;
}

}  // namespace rs::keys
