#pragma once
// Per-type figures of a helicopter, shared by its template; read-only in play.

#include <cstdint>

#include "platform/core/Asset.h"

namespace rs {

class Helicopter_data : public Asset {
 public:
  std::int32_t speed = 0;  // cruise speed, units per second
  float TrunRate = 0.0f;   // the type's turn-rate figure; the flight does not read it
  float Health = 0.0f;     // maximum hull points
};

}  // namespace rs
