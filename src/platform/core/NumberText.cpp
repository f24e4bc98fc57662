/*
 * Tries ever more digits until the text parses back to the same value; whole numbers below 1e15
 * skip the search.
 */
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rs {

std::string numberText(double value) {
  char text[40];
  if (std::isfinite(value) && std::abs(value) < 1e15 && value == std::floor(value)) {
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }
  for (int digits = 6; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    // NaN never equals itself, so non-finite values stop at the first try.
    if (!std::isfinite(value) || std::strtod(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace rs
