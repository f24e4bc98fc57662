#pragma once
// Small building blocks of the clip synthesiser: seeded noise, filters, envelopes.

#include <cmath>
#include <cstdint>
#include <vector>

namespace rs::synth {

inline constexpr float kTwoPi = 6.28318530717958647692f;

// xorshift32: tiny, fast and the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }
  // Uniform in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

// One-pole low-pass coefficient for a cutoff in Hz.
inline float onePole(float cutoffHz, int sampleRate) {
  return 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(sampleRate));
}

// White noise of `n` samples.
std::vector<float> whiteNoise(std::size_t n, std::uint32_t seed);
// Low-pass in place. With `loop`, the filter is warmed up on the buffer's own end first, so
// the result joins its start without a click when played as a loop.
void lowpass(std::vector<float>& x, float cutoffHz, int sampleRate, bool loop);
// High-pass in place (the input minus its low-passed self).
void highpass(std::vector<float>& x, float cutoffHz, int sampleRate, bool loop);
// Scales so the loudest sample has magnitude `peak` (silence stays silence).
void normalise(std::vector<float>& x, float peak);
// Frequency of a MIDI note number.
inline float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }
using Buffer = std::vector<float>;

// A sine made by turning a phasor one step a sample: a few multiplies where a sin() call would
// cost many times that. Its harmonics follow from the same two values.
class Phasor {
 public:
  Phasor(float hz, int rate)
      : stepCos_(std::cos(static_cast<double>(kTwoPi) * hz / rate)),
        stepSin_(std::sin(static_cast<double>(kTwoPi) * hz / rate)) {}
  float sin() const { return static_cast<float>(sin_); }
  float cos() const { return static_cast<float>(cos_); }
  float sin2() const { return static_cast<float>(2.0 * sin_ * cos_); }
  float sin3() const { return static_cast<float>(sin_ * (3.0 - 4.0 * sin_ * sin_)); }
  void advance() {
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
  }

 private:
  double stepCos_;
  double stepSin_;
  double cos_ = 1.0;
  double sin_ = 0.0;
};

inline std::size_t samplesFor(float seconds, int rate) {
  return static_cast<std::size_t>(seconds * static_cast<float>(rate));
}
inline float timeOf(std::size_t i, int rate) {
  return static_cast<float>(i) / static_cast<float>(rate);
}
// Noise, low-passed twice for a softer slope.
Buffer softNoise(std::size_t n, std::uint32_t seed, float cutoff, int rate, bool loop);
// Noise between two cutoffs.
Buffer bandNoise(std::size_t n, std::uint32_t seed, float low, float high, int rate, bool loop);
// Fades the last `seconds` to silence so a one-shot never ends on a click.
void fadeOut(Buffer& b, float seconds, int rate);
// A raised cosine to the power 2 * sharpness, from the cosine of its phase: a pulse train,
// narrower as sharpness grows.
inline float pulse(float cosine, int sharpness) {
  const float c = 0.5f + 0.5f * cosine;
  const float c2 = c * c;
  float out = c2;
  for (int k = 1; k < sharpness; ++k) out *= c2;
  return out;
}

// Attack, then exponential decay with time constant `tau`.
inline float pluck(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

}  // namespace rs::synth
