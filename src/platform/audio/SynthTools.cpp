/*
 * Builds noise and shapes it in place for the clip generators. Seeded white noise goes through
 * one-pole filters, which the softer and band-limited noises chain together; levelling and fading
 * come afterwards as separate steps.
 */
#include "platform/audio/SynthTools.h"

#include <algorithm>

namespace rs::synth {

std::vector<float> whiteNoise(std::size_t n, std::uint32_t seed) {
  Noise noise(seed);
  std::vector<float> out(n);
  for (float& s : out) s = noise.next();
  return out;
}

void lowpass(std::vector<float>& x, float cutoffHz, int sampleRate, bool loop) {
  const float a = onePole(cutoffHz, sampleRate);
  float z = 0.0f;
  // Run once without writing, so z ends as it would after the last sample and the real pass starts
  // from there instead of from zero.
  if (loop) {
    for (float s : x) z += a * (s - z);
  }
  for (float& s : x) {
    z += a * (s - z);
    s = z;
  }
}

void highpass(std::vector<float>& x, float cutoffHz, int sampleRate, bool loop) {
  // The low-pass overwrites its input, so it works on a copy.
  std::vector<float> low = x;
  lowpass(low, cutoffHz, sampleRate, loop);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] -= low[i];
}

void normalise(std::vector<float>& x, float peak) {
  float top = 0.0f;
  for (float s : x) top = std::max(top, std::fabs(s));
  // An all-zero or empty buffer would otherwise divide by zero.
  if (top <= 0.0f) return;
  const float k = peak / top;
  for (float& s : x) s *= k;
}

Buffer softNoise(std::size_t n, std::uint32_t seed, float cutoff, int rate, bool loop) {
  Buffer b = whiteNoise(n, seed);
  lowpass(b, cutoff, rate, loop);
  lowpass(b, cutoff, rate, loop);
  return b;
}

Buffer bandNoise(std::size_t n, std::uint32_t seed, float low, float high, int rate, bool loop) {
  Buffer b = softNoise(n, seed, high, rate, loop);
  highpass(b, low, rate, loop);
  return b;
}

void fadeOut(Buffer& b, float seconds, int rate) {
  const std::size_t n = std::min(b.size(), samplesFor(seconds, rate));
  for (std::size_t i = 0; i < n; ++i) {
    // Runs backwards from the end: with n = 4 the last four samples are scaled by 0.75, 0.5, 0.25
    // and 0.
    b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  }
}

}  // namespace rs::synth
