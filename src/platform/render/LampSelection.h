#pragma once
// The few lamps that light one view: the brightest near the eye, kept in fixed arrays laid
// out as the shaders take them (no allocation per frame).

#include <array>

#include "platform/math/Math.h"

namespace rs {

class Light;

class LampSelection {
 public:
  static constexpr int kMaxLamps = 4;

  void clear() { count_ = 0; }
  // Keeps the light if it is among the kMaxLamps that matter most seen from `eye`.
  void offer(const Light& light, const Vec3& eye);

  int count() const { return count_; }
  // Position and range.
  const Vec4* positions() const { return positions_.data(); }
  // Colour times intensity, and the cosine of the spot's half angle (-2: a point light).
  const Vec4* colors() const { return colors_.data(); }
  // Forward axis, and the cosine inside which a spot is at full strength.
  const Vec4* directions() const { return directions_.data(); }

 private:
  std::array<Vec4, kMaxLamps> positions_{};
  std::array<Vec4, kMaxLamps> colors_{};
  std::array<Vec4, kMaxLamps> directions_{};
  std::array<float, kMaxLamps> scores_{};
  int count_ = 0;
};

}  // namespace rs
