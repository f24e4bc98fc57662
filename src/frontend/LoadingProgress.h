#pragma once
// The arithmetic of the loading screen: the bar's fill from the load's progress and the
// percentage text.

#include <cstddef>
#include <string_view>

namespace rs {

// A background load reports at most this while its activation is held back.
inline constexpr float kHeldLoadProgress = 0.9f;

// Fill of the bar: progress / 0.9, clamped to 0..1, so the bar is full exactly when the
// scene is ready.
float loadingFill(float progress);

// The nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
long roundHalfToEven(double value);

// Writes "<nearest integer to fill x 100>%" into `out` and returns it (no allocation).
std::string_view percentText(float fill, char (&out)[8]);

// Equal within float tolerance: a relative 1e-6, and never tighter than eight float steps.
bool approximately(float a, float b);

}  // namespace rs
