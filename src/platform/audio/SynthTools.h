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
// Attack, then exponential decay with time constant `tau`.
inline float pluck(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

}  // namespace rs::synth
