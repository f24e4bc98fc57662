#pragma once
// What a scene's ground offers to those who place things on it without knowing how it is
// drawn: content's "ground" placements and the placement checks.

#include <optional>

namespace rs {

class GroundSurface {
 public:
  // Height of the ground at world (x, z), or nothing off its edge. May build the ground first.
  virtual std::optional<float> groundHeightAt(float x, float z) = 0;

 protected:
  GroundSurface() = default;
  GroundSurface(const GroundSurface&) = default;
  GroundSurface& operator=(const GroundSurface&) = default;
  ~GroundSurface() = default;
};

}  // namespace rs
