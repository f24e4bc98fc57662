/*
 * Provides stateless helpers for a loading display: loadingFill scales raw progress, and
 * percentText rounds a fill through roundHalfToEven and writes it into the caller's buffer.
 */
#include "frontend/LoadingProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rs {

float loadingFill(float progress) { return std::clamp(progress / kHeldLoadProgress, 0.0f, 1.0f); }

long roundHalfToEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  long n = static_cast<long>(down);
  // Only an odd n moves up on an exact half. Because floor rounds down, this holds below zero too:
  // -1.5 gives n = -2 and stays there.
  if (rest > 0.5 || (rest == 0.5 && n % 2 != 0)) ++n;
  return n;
}

std::string_view percentText(float fill, char (&out)[8]) {
  const long percent = roundHalfToEven(static_cast<double>(fill) * 100.0);
  auto [end, ec] = std::to_chars(out, out + sizeof(out) - 1, percent);
  // If the digits do not fit, the text is the percent sign alone.
  if (ec != std::errc()) end = out;
  *end++ = '%';
  return std::string_view(out, static_cast<std::size_t>(end - out));
}

bool approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace rs
