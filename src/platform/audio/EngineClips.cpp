// Engine loops: the five helicopter types and the hangar's display aircraft. Each is one
// second long and every tone in it makes a whole number of cycles a second, with the noise
// filtered round the loop, so the loop point cannot be heard.

#include <cstdint>

#include "platform/audio/ClipGenerators.h"

namespace rs::synth {
namespace {

// A helicopter: blade slaps over a body of low noise, a thump tone, turbine whine and air.
struct Rotor {
  std::uint32_t seed;
  float bladeHz;     // slaps a second
  int sharpness;     // narrower slaps as it grows
  float bodyCutoff;  // of the noise the slaps shape
  float thumpHz;     // tone under each slap
  float whineHz;     // turbine
  float whineLevel;
  float airCutoff;  // steady rush of air
  float airLevel;
  float secondBladeHz;  // a tandem's second rotor; 0 when there is none
};

Buffer rotorLoop(const Rotor& v, int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer body = softNoise(n, v.seed, v.bodyCutoff, rate, true);
  normalise(body, 1.0f);
  Buffer air = softNoise(n, v.seed + 1, v.airCutoff, rate, true);
  normalise(air, 1.0f);
  Buffer out(n);
  Phasor blade(v.bladeHz, rate);
  Phasor secondBlade(v.secondBladeHz, rate);
  Phasor thump(v.thumpHz, rate);
  Phasor whine(v.whineHz, rate);
  for (std::size_t i = 0; i < n; ++i) {
    float slap = pulse(blade.cos(), v.sharpness);
    if (v.secondBladeHz > 0.0f) {
      slap = 0.6f * slap + 0.6f * pulse(secondBlade.cos(), v.sharpness);
    }
    out[i] = slap * (0.9f * body[i] + 0.5f * thump.sin()) + v.airLevel * air[i] +
             v.whineLevel * (whine.sin() + 0.5f * whine.sin2());
    for (Phasor* p : {&blade, &secondBlade, &thump, &whine}) p->advance();
  }
  return out;
}

// Small scout: quick, light slaps and a high whine.
Buffer engineLight(int rate) {
  return rotorLoop({0xE1001u, 16.0f, 2, 420.0f, 70.0f, 1600.0f, 0.07f, 1200.0f, 0.15f, 0.0f}, rate);
}
// Utility helicopter: the familiar steady chop.
Buffer engineMedium(int rate) {
  return rotorLoop({0xE1002u, 12.0f, 3, 260.0f, 48.0f, 1100.0f, 0.05f, 900.0f, 0.12f, 0.0f}, rate);
}
// Heavy lifter: slow, deep, sharp thumps.
Buffer engineHeavy(int rate) {
  return rotorLoop({0xE1003u, 8.0f, 4, 160.0f, 32.0f, 700.0f, 0.04f, 600.0f, 0.1f, 0.0f}, rate);
}
// Gunship: a hard four-blade beat with a screaming turbine.
Buffer engineGunship(int rate) {
  return rotorLoop({0xE1004u, 14.0f, 3, 300.0f, 56.0f, 2400.0f, 0.09f, 1500.0f, 0.2f, 0.0f}, rate);
}
// Tandem transport: two rotors beating against each other.
Buffer engineTransport(int rate) {
  return rotorLoop({0xE1005u, 9.0f, 3, 200.0f, 40.0f, 900.0f, 0.04f, 700.0f, 0.12f, 10.0f}, rate);
}

// A jet: roar between two cutoffs, low rumble, whine (two engines a few Hz apart beat), and a
// slow swell.
struct Jet {
  std::uint32_t seed;
  float roarLow, roarHigh;
  float rumbleCutoff;
  float rumbleLevel;
  float whineHz;
  float beatHz;  // second engine's whine is this much higher; 0 for one engine
  float whineLevel;
  float swellHz;
};

Buffer jetLoop(const Jet& v, int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer roar = bandNoise(n, v.seed, v.roarLow, v.roarHigh, rate, true);
  normalise(roar, 1.0f);
  Buffer rumble = softNoise(n, v.seed + 1, v.rumbleCutoff, rate, true);
  normalise(rumble, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    const float swell = 0.85f + 0.15f * std::sin(kTwoPi * v.swellHz * t);
    float whine = std::sin(kTwoPi * v.whineHz * t);
    if (v.beatHz > 0.0f) whine = 0.5f * (whine + std::sin(kTwoPi * (v.whineHz + v.beatHz) * t));
    out[i] = swell * (0.6f * roar[i] + v.rumbleLevel * rumble[i]) + v.whineLevel * whine;
  }
  return out;
}

// Fighter: bright, tearing roar and a high whine.
Buffer jetFighter(int rate) {
  return jetLoop({0xA1001u, 900.0f, 6500.0f, 120.0f, 0.35f, 3600.0f, 0.0f, 0.08f, 2.0f}, rate);
}
// Bomber: dark roar, heavy rumble and four engines' beating drone.
Buffer jetBomber(int rate) {
  return jetLoop({0xA1002u, 250.0f, 2200.0f, 80.0f, 0.7f, 1900.0f, 3.0f, 0.06f, 1.0f}, rate);
}

// Propeller aircraft: piston firing pulses, the prop's buzz and a little wind.
Buffer propPlane(int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer bark = softNoise(n, 0xA1003u, 700.0f, rate, true);
  normalise(bark, 1.0f);
  Buffer wind = bandNoise(n, 0xA1004u, 400.0f, 2500.0f, rate, true);
  normalise(wind, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    const float w = kTwoPi * 80.0f * t;
    const float buzz = std::sin(w) + 0.5f * std::sin(2.0f * w) + 0.33f * std::sin(3.0f * w) +
                       0.25f * std::sin(4.0f * w);
    out[i] = 0.8f * pulse(std::cos(kTwoPi * 40.0f * t), 4) * bark[i] + 0.3f * buzz + 0.1f * wind[i];
  }
  return out;
}

}  // namespace

Generator engineClip(std::string_view name) {
  if (name == "engine_light") return &engineLight;
  if (name == "engine_medium") return &engineMedium;
  if (name == "engine_heavy") return &engineHeavy;
  if (name == "engine_gunship") return &engineGunship;
  if (name == "engine_transport") return &engineTransport;
  if (name == "jet_fighter") return &jetFighter;
  if (name == "jet_bomber") return &jetBomber;
  if (name == "prop_plane") return &propPlane;
  return nullptr;
}

}  // namespace rs::synth
