#include "platform/render/TerrainGenerator.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// A value in [0, 1] for one lattice point of one layer.
float lattice(std::uint64_t seed, int layer, int x, int z) {
  // Going through 32 bits stops a negative coordinate from sign-extending over the bits that hold
  // the other values.
  const auto ux = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x));
  const auto uz = static_cast<std::uint64_t>(static_cast<std::uint32_t>(z));
  const std::uint64_t h = mix(seed ^ mix((ux << 32) ^ uz ^ (static_cast<std::uint64_t>(layer) << 56)));
  // Keeps the top 24 bits, which a float holds exactly, so the result stays just below 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1ULL << 24);
}

float valueNoise(std::uint64_t seed, int layer, float x, float z) {
  const float fx = std::floor(x);
  const float fz = std::floor(z);
  const int ix = static_cast<int>(fx);
  const int iz = static_cast<int>(fz);
  // The curve is flat at 0 and 1, so neighbouring cells join without a crease.
  auto fade = [](float t) { return t * t * (3.0f - 2.0f * t); };
  const float tx = fade(x - fx);
  const float tz = fade(z - fz);
  const float a = lattice(seed, layer, ix, iz);
  const float b = lattice(seed, layer, ix + 1, iz);
  const float c = lattice(seed, layer, ix, iz + 1);
  const float d = lattice(seed, layer, ix + 1, iz + 1);
  const float ab = a + (b - a) * tx;
  const float cd = c + (d - c) * tx;
  return ab + (cd - ab) * tz;
}

float smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Across one wavelength, f in [0, 1) downwind: the long windward slope climbs for three
// quarters of it, the short lee face drops for the rest.
float duneProfile(float f) {
  constexpr float kCrest = 0.75f;
  return f < kCrest ? smooth(f / kCrest) : 1.0f - smooth((f - kCrest) / (1.0f - kCrest));
}

// Flat tops with a steep rise at the end of each step.
float terrace(float h, float step) {
  const float s = std::max(step, 0.01f);
  const float level = std::floor(h / s);
  const float rise = smooth((h / s - level - 0.82f) / 0.18f);
  return (level + rise) * s;
}

}  // namespace

HeightField generateHeightField(const TerrainShape& shape, std::uint64_t seed) {
  HeightField field;
  field.resolution = std::max(2, shape.resolution);
  field.size = std::max(1.0f, shape.size);
  const auto n = static_cast<std::size_t>(field.resolution);
  field.heights.resize(n * n);
  const float cell = field.cell();
  const float feature = std::max(1.0f, shape.featureSize);
  const int octaves = std::clamp(shape.octaves, 1, 10);

  const float wind = shape.duneDirection * 0.017453293f;
  const float windX = std::cos(wind);
  const float windZ = std::sin(wind);
  const float wavelength = std::max(1.0f, shape.duneWavelength);
  // The lee face takes a quarter of the wavelength and may be no steeper than sand allows
  // (1.5: the steepest point of the smooth profile; 1.45: the tallest ridge).
  const float duneHeight =
      std::min(shape.height * 0.65f, std::tan(kDuneLeeSlope * 0.017453293f) * 0.25f * wavelength / (1.45f * 1.5f));
  const float centre = field.size * 0.5f;
  // The plain rises into the hills over this much ground.
  const float blend = std::max(feature * 0.4f, 4.0f * cell);

  float norm = 0.0f;
  for (int o = 0; o < octaves; ++o) norm += std::pow(shape.roughness, static_cast<float>(o));

  for (int z = 0; z < field.resolution; ++z) {
    for (int x = 0; x < field.resolution; ++x) {
      const float wx = static_cast<float>(x) * cell;
      const float wz = static_cast<float>(z) * cell;
      float sum = 0.0f;
      float amplitude = 1.0f;
      float frequency = 1.0f / feature;
      for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(seed, o, wx * frequency, wz * frequency);
        amplitude *= shape.roughness;
        frequency *= 2.0f;
      }
      const float noise = sum / norm;
      // Squaring flattens the lowlands and sharpens the peaks: valleys to fly down, ridges
      // to hide behind.
      float h = noise * noise;
      float keep = 1.0f;
      if (shape.island > 0.0f) {
        const float dx = (wx / field.size) * 2.0f - 1.0f;
        const float dz = (wz / field.size) * 2.0f - 1.0f;
        const float edge = std::clamp(std::sqrt(dx * dx + dz * dz), 0.0f, 1.0f);
        keep = 1.0f - shape.island * edge * edge * (3.0f - 2.0f * edge);
      }
      float out = shape.baseHeight + h * keep * shape.height;
      switch (shape.kind) {
        case TerrainShapeKind::Hills: break;
        case TerrainShapeKind::Dunes: {
          // The ridges wander a little and rise and fall along their length.
          const float u = (wx * windX + wz * windZ) / wavelength + 0.6f * (noise - 0.5f);
          const float f = u - std::floor(u);
          const float ridge = duneProfile(f) * duneHeight * (0.55f + 0.9f * noise * noise);
          out = shape.baseHeight + (0.35f * h * shape.height + ridge) * keep;
          break;
        }
        case TerrainShapeKind::Mesas:
          out = shape.baseHeight + terrace(h * shape.height, shape.terraceStep) * keep;
          break;
        case TerrainShapeKind::Flat: {
          const float d = std::hypot(wx - centre, wz - centre);
          const float t = smooth((d - shape.flatRadius) / blend);
          out = shape.flatHeight + (out - shape.flatHeight) * t;
          break;
        }
      }
      field.heights[static_cast<std::size_t>(z) * n + static_cast<std::size_t>(x)] = out;
    }
  }
  return field;
}

}  // namespace rs
