/*
 * Measures how far a boost table's three parallel lists agree, and words the mismatch when they do
 * not all have one entry per helicopter type.
 */
#include "mission/BoostTable.h"

#include <algorithm>

#include "economy/KeyTable.h"

namespace rs {

namespace {

constexpr auto kTypes = static_cast<std::size_t>(keys::kHelicopterTypes);

}  // namespace

std::size_t BoostTable::rows() const {
  // Stopping at the shortest list keeps entry t - 1 valid in all three: sizes 5, 4 and 5 give at
  // most 4.
  return std::min({speed.size(), booster1Seconds.size(), booster2Seconds.size(), kTypes});
}

std::string BoostTable::problem() const {
  if (speed.size() == kTypes && booster1Seconds.size() == kTypes &&
      booster2Seconds.size() == kTypes) {
    return {};
  }
  return "boost table '" + assetName + "' has " + std::to_string(speed.size()) + " speeds, " +
         std::to_string(booster1Seconds.size()) + " booster1Seconds and " +
         std::to_string(booster2Seconds.size()) + " booster2Seconds; each needs one per " +
         "helicopter type (" + std::to_string(kTypes) + ")";
}

}  // namespace rs
