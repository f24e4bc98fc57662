// Ground and sea engines, all one-second loops: every tone makes a whole number of cycles a
// second and the noise is filtered round the loop, so the loop point cannot be heard.

#include <cstdint>

#include "platform/audio/ClipGenerators.h"

namespace rs::synth {
namespace {

// A piston engine: firing pulses shaping low noise, a tone at the firing rate, some exhaust
// rasp, and for a propeller in water a churn of band noise.
struct Piston {
  std::uint32_t seed;
  float firingHz;   // pulses a second
  int sharpness;    // narrower pulses as it grows
  float barkCutoff; // of the noise the pulses shape
  float toneLevel;
  float raspLevel;
  float churnLevel;  // water churn; 0 on land
};

Buffer pistonLoop(const Piston& v, int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer bark = softNoise(n, v.seed, v.barkCutoff, rate, true);
  normalise(bark, 1.0f);
  Buffer rasp = bandNoise(n, v.seed + 1, 600.0f, 2400.0f, rate, true);
  normalise(rasp, 1.0f);
  Buffer churn = bandNoise(n, v.seed + 2, 150.0f, 900.0f, rate, true);
  normalise(churn, 1.0f);
  Buffer out(n);
  Phasor firing(v.firingHz, rate);
  Phasor tone(v.firingHz * 2.0f, rate);
  for (std::size_t i = 0; i < n; ++i) {
    const float p = pulse(firing.cos(), v.sharpness);
    out[i] = p * (bark[i] + v.raspLevel * rasp[i]) +
             v.toneLevel * (tone.sin() + 0.4f * tone.sin2()) + v.churnLevel * churn[i];
    firing.advance();
    tone.advance();
  }
  return out;
}

// A jeep: a quick, light four-cylinder.
Buffer engineJeep(int rate) {
  return pistonLoop({0xD1001u, 30.0f, 2, 500.0f, 0.15f, 0.25f, 0.0f}, rate);
}
// A truck or a tank: a slow, deep diesel clatter.
Buffer engineDiesel(int rate) {
  return pistonLoop({0xD1002u, 14.0f, 4, 220.0f, 0.3f, 0.15f, 0.0f}, rate);
}
// A patrol boat or a ship: an outboard drone over churning water.
Buffer engineBoat(int rate) {
  return pistonLoop({0xD1003u, 22.0f, 2, 350.0f, 0.2f, 0.1f, 0.5f}, rate);
}

}  // namespace

Generator vehicleClip(std::string_view name) {
  if (name == "engine_jeep") return &engineJeep;
  if (name == "engine_diesel") return &engineDiesel;
  if (name == "engine_boat") return &engineBoat;
  return nullptr;
}

}  // namespace rs::synth
