// The missile sites' launches: a SAM's booster, the crack of a rocket battery's ripple and the
// deep cough of a coastal battery's lob.

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipGenerators.h"

namespace rs::synth {
namespace {

// A SAM leaving its rail: a hard ignition thump, then a booster's tearing roar that climbs in
// pitch as it accelerates away and fades with distance.
Buffer samLaunch(int rate) {
  const std::size_t n = samplesFor(2.2f, rate);
  Buffer roar = bandNoise(n, 0x5A4101u, 250.0f, 4000.0f, rate, false);
  normalise(roar, 1.0f);
  Buffer crackle = bandNoise(n, 0x5A4102u, 3000.0f, 9000.0f, rate, false);
  normalise(crackle, 1.0f);
  Buffer out(n);
  float phase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    phase += kTwoPi * (90.0f + 140.0f * t) / static_cast<float>(rate);
    const float booster = std::min(1.0f, t / 0.08f) * std::exp(-t / 1.1f);
    // The booster's flutter: its roar beats a little, faster as it goes.
    const float flutter = 0.75f + 0.25f * std::sin(kTwoPi * (18.0f + 10.0f * t) * t);
    out[i] = 0.9f * roar[i] * booster * flutter + 0.25f * crackle[i] * booster * booster +
             0.25f * std::sin(phase) * booster +
             0.9f * std::sin(kTwoPi * 48.0f * t) * pluck(t, 0.002f, 0.12f);
  }
  fadeOut(out, 0.4f, rate);
  return out;
}

// A heavy lobbed missile: a muffled cough from deep in the tube and a short, low rush.
Buffer arcLaunch(int rate) {
  const std::size_t n = samplesFor(1.6f, rate);
  Buffer rush = softNoise(n, 0x5A4201u, 700.0f, rate, false);
  normalise(rush, 1.0f);
  Buffer out(n);
  float phase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    phase += kTwoPi * (38.0f + 50.0f * std::exp(-t / 0.1f)) / static_cast<float>(rate);
    out[i] = 1.0f * std::sin(phase) * pluck(t, 0.003f, 0.22f) +
             0.7f * rush[i] * pluck(t - 0.04f, 0.05f, 0.5f);
  }
  fadeOut(out, 0.3f, rate);
  return out;
}

}  // namespace

Generator siteClip(std::string_view name) {
  if (name == "sam_launch") return &samLaunch;
  if (name == "arc_launch") return &arcLaunch;
  return nullptr;
}

}  // namespace rs::synth
