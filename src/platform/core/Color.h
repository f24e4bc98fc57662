/*
 * A plain colour value, compared channel by channel, with a few named constants.
 */
#pragma once

namespace rs {

// Linear RGBA colour, each channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Color yellow{1, 0.92f, 0.016f, 1};
// Differs from black only in alpha; a default Color is opaque white.
constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace rs
