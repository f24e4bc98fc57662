/*
 * Expands one seed into the four state words and derives integers and floats from the high bits of
 * each output.
 */
#include "platform/core/Random.h"

namespace rs {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // Each call advances the local seed, so the four words come from different inputs and cannot all
  // be zero, a state the generator would never leave.
  for (auto& s : state_) s = splitmix64(seed);
}

// xoshiro256**: fast, and the same sequence on every machine for a given seed.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int. With a span of 10, top bits of 0x80000000
  // give 5.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto [0, span) without a division.
  const std::uint64_t r = ((next() >> 32) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::value() {
  // 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
  constexpr double kMax = static_cast<double>((1u << 24) - 1);
  return static_cast<float>(static_cast<double>(next() >> 40) / kMax);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace rs
