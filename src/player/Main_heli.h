#pragma once
// The hangar's helicopter list asset; kept for content, nothing reads it.

#include <cstdint>
#include <vector>

#include "platform/core/Asset.h"

namespace rs {

class Main_heli : public Asset {
 public:
  std::int32_t index = 0;
  std::vector<std::int32_t> helies;
};

}  // namespace rs
