#pragma once
// The world's seedable random source: a seeded run is reproducible.

#include <cstdint>

namespace rs {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

  void setSeed(std::uint64_t seed);
  // Uniform integer in [min, max); min when the range is empty.
  int range(int min, int max);
  // Uniform float in [min, max] (either order).
  float range(float min, float max);
  // Uniform float in [0, 1].
  float value();

 private:
  std::uint64_t next();
  std::uint64_t state_[4] = {};
};

}  // namespace rs
