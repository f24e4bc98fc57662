// The ground turrets' reports: the artillery piece's heavy boom, the homing launcher's
// whoosh, a gun nest's hammering and the anti-aircraft gun's sharp double bang.

#include "platform/audio/ClipGenerators.h"

namespace rs::synth {
namespace {

// A falling low tone with a decay `tau`, added in from `at` seconds on.
void thump(Buffer& out, float at, float fromHz, float toHz, float tau, float level, int rate) {
  float phase = 0.0f;
  for (std::size_t i = samplesFor(at, rate); i < out.size(); ++i) {
    const float t = timeOf(i, rate) - at;
    phase += kTwoPi * (toHz + (fromHz - toHz) * std::exp(-t / tau)) / static_cast<float>(rate);
    out[i] += level * std::sin(phase) * pluck(t, 0.002f, tau);
  }
}

// Noise shaped by a pluck envelope from `at` seconds on.
void crack(Buffer& out, const Buffer& noise, float at, float tau, float level, int rate) {
  for (std::size_t i = samplesFor(at, rate); i < out.size(); ++i) {
    out[i] += level * noise[i] * pluck(timeOf(i, rate) - at, 0.0005f, tau);
  }
}

// The artillery piece: a hard crack, a deep boom and a rolling tail.
Buffer cannon(int rate) {
  Buffer out(samplesFor(1.4f, rate), 0.0f);
  Buffer bang = bandNoise(out.size(), 0x7C0101u, 500.0f, 7000.0f, rate, false);
  normalise(bang, 1.0f);
  crack(out, bang, 0.0f, 0.02f, 1.0f, rate);
  thump(out, 0.0f, 90.0f, 35.0f, 0.3f, 1.0f, rate);
  Buffer roll = softNoise(out.size(), 0x7C0102u, 250.0f, rate, false);
  normalise(roll, 1.0f);
  crack(out, roll, 0.02f, 0.45f, 0.5f, rate);
  fadeOut(out, 0.2f, rate);
  return out;
}

// The homing launcher: a pop and a rising hiss as the shell leaves the tube.
Buffer launch(int rate) {
  Buffer out(samplesFor(0.9f, rate), 0.0f);
  thump(out, 0.0f, 140.0f, 60.0f, 0.05f, 0.8f, rate);
  Buffer hiss = bandNoise(out.size(), 0x7C0201u, 1200.0f, 7000.0f, rate, false);
  normalise(hiss, 1.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i, rate);
    out[i] += 0.6f * hiss[i] * pluck(t, 0.08f, 0.3f);
  }
  fadeOut(out, 0.15f, rate);
  return out;
}

// A gun nest: three rounds close together, each a crack over a short knock.
Buffer gunNest(int rate) {
  Buffer out(samplesFor(0.45f, rate), 0.0f);
  Buffer bang = bandNoise(out.size(), 0x7C0301u, 700.0f, 6000.0f, rate, false);
  normalise(bang, 1.0f);
  for (int k = 0; k < 3; ++k) {
    const float at = 0.09f * static_cast<float>(k);
    crack(out, bang, at, 0.015f, 1.0f, rate);
    thump(out, at, 160.0f, 80.0f, 0.03f, 0.6f, rate);
  }
  fadeOut(out, 0.05f, rate);
  return out;
}

// The anti-aircraft gun: two sharp bangs, higher and drier than the artillery's.
Buffer flak(int rate) {
  Buffer out(samplesFor(0.6f, rate), 0.0f);
  Buffer bang = bandNoise(out.size(), 0x7C0401u, 900.0f, 8000.0f, rate, false);
  normalise(bang, 1.0f);
  for (int k = 0; k < 2; ++k) {
    const float at = 0.12f * static_cast<float>(k);
    crack(out, bang, at, 0.025f, 1.0f, rate);
    thump(out, at, 120.0f, 60.0f, 0.08f, 0.7f, rate);
  }
  fadeOut(out, 0.1f, rate);
  return out;
}

}  // namespace

Generator turretClip(std::string_view name) {
  if (name == "turret_cannon") return &cannon;
  if (name == "turret_launch") return &launch;
  if (name == "turret_gun") return &gunNest;
  if (name == "turret_flak") return &flak;
  return nullptr;
}

}  // namespace rs::synth
