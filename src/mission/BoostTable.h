#pragma once
// The boost of each helicopter type, as the content gives it (data/boost.json): the boost
// speed, and how long a boost lasts with the workshop's first or second booster upgrade.
// Entry t - 1 of each list is helicopter type t.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace rs {

class BoostTable : public Asset {
 public:
  std::vector<std::int32_t> speed;     // units per second
  std::vector<float> booster1Seconds;  // boost duration with the first booster upgrade
  std::vector<float> booster2Seconds;  // with the second

  // The types covered, 1 to rows(): the shortest list decides, at most one per type.
  std::size_t rows() const;
  // Empty when every list has one entry per helicopter type; otherwise what is wrong.
  std::string problem() const;
};

}  // namespace rs
