// Hits and what follows them: rounds and warheads striking targets, enemy fire on the hull,
// shots into the ground, falling debris, and the loop of a burning wreck.

#include <cstdint>

#include "platform/audio/ClipGenerators.h"

namespace rs::synth {
namespace {

struct Partial {
  float hz;
  float tau;
  float level;
};

// A struck piece of metal: decaying partials from `at` seconds on.
template <std::size_t N>
void ring(Buffer& out, float at, const Partial (&partials)[N], float level, int rate) {
  const std::size_t first = samplesFor(at, rate);
  for (std::size_t i = 0; first + i < out.size(); ++i) {
    const float t = timeOf(i, rate);
    if (t > 6.0f * partials[0].tau) break;
    float s = 0.0f;
    for (const Partial& p : partials)
      s += p.level * std::sin(kTwoPi * p.hz * t) * pluck(t, 0.001f, p.tau);
    out[first + i] += level * s;
  }
}

// A low tone falling from `fromHz` to `toHz` with a decay `tau`: the body of a blast.
void boom(Buffer& out, float fromHz, float toHz, float tau, float level, int rate) {
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i, rate);
    phase += kTwoPi * (toHz + (fromHz - toHz) * std::exp(-t / tau)) / static_cast<float>(rate);
    out[i] += level * std::sin(phase) * pluck(t, 0.003f, tau);
  }
}

// Noise shaped by a pluck envelope, added in.
void burst(Buffer& out, const Buffer& noise, float attack, float tau, float level, int rate) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] += level * noise[i] * pluck(timeOf(i, rate), attack, tau);
  }
}

// A round striking a target: a sharp tick and a bright ping.
Buffer hitBullet(int rate) {
  Buffer out(samplesFor(0.25f, rate), 0.0f);
  Buffer tick = bandNoise(out.size(), 0xB0101u, 3000.0f, 10000.0f, rate, false);
  normalise(tick, 1.0f);
  burst(out, tick, 0.0005f, 0.004f, 1.0f, rate);
  const Partial ping[] = {{1850.0f, 0.05f, 0.5f}, {2960.0f, 0.035f, 0.35f}, {4410.0f, 0.02f, 0.2f}};
  ring(out, 0.0f, ping, 1.0f, rate);
  fadeOut(out, 0.03f, rate);
  return out;
}

// A rocket or missile striking a target: a punch, a crunch and a short roar.
Buffer hitWarhead(int rate) {
  Buffer out(samplesFor(0.8f, rate), 0.0f);
  boom(out, 110.0f, 40.0f, 0.15f, 1.0f, rate);
  Buffer crunch = bandNoise(out.size(), 0xB0201u, 400.0f, 3000.0f, rate, false);
  normalise(crunch, 1.0f);
  burst(out, crunch, 0.002f, 0.08f, 0.8f, rate);
  Buffer roar = softNoise(out.size(), 0xB0202u, 800.0f, rate, false);
  normalise(roar, 1.0f);
  burst(out, roar, 0.01f, 0.25f, 0.6f, rate);
  fadeOut(out, 0.1f, rate);
  return out;
}

// A bomb going off on a target: deeper and longer than a warhead.
Buffer hitBomb(int rate) {
  Buffer out(samplesFor(1.2f, rate), 0.0f);
  boom(out, 70.0f, 25.0f, 0.35f, 1.0f, rate);
  Buffer rumble = softNoise(out.size(), 0xB0301u, 300.0f, rate, false);
  normalise(rumble, 1.0f);
  burst(out, rumble, 0.01f, 0.4f, 1.0f, rate);
  Buffer crunch = bandNoise(out.size(), 0xB0302u, 300.0f, 2000.0f, rate, false);
  normalise(crunch, 1.0f);
  burst(out, crunch, 0.003f, 0.12f, 0.5f, rate);
  fadeOut(out, 0.2f, rate);
  return out;
}

// Enemy rounds on the player's hull: a dull, heavy clank from inside the cabin.
Buffer hullBullet(int rate) {
  Buffer out(samplesFor(0.22f, rate), 0.0f);
  Buffer knock = softNoise(out.size(), 0xB0401u, 1200.0f, rate, false);
  normalise(knock, 1.0f);
  burst(out, knock, 0.001f, 0.012f, 1.0f, rate);
  const Partial clank[] = {{410.0f, 0.045f, 0.6f}, {980.0f, 0.03f, 0.4f}, {1530.0f, 0.02f, 0.25f}};
  ring(out, 0.0f, clank, 1.0f, rate);
  ring(out, 0.06f, clank, 0.35f, rate);  // the panel rattles once
  fadeOut(out, 0.03f, rate);
  return out;
}

// A rocket bursting on the hull: a crunch, a low blow and metal groaning after it.
Buffer hullRocket(int rate) {
  Buffer out(samplesFor(0.9f, rate), 0.0f);
  Buffer crunch = bandNoise(out.size(), 0xB0501u, 200.0f, 4000.0f, rate, false);
  normalise(crunch, 1.0f);
  burst(out, crunch, 0.002f, 0.12f, 1.0f, rate);
  boom(out, 80.0f, 45.0f, 0.25f, 0.8f, rate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i, rate);
    phase += kTwoPi * (220.0f - 60.0f * t) / static_cast<float>(rate);
    out[i] += 0.25f * (std::sin(phase) + 0.4f * std::sin(3.0f * phase)) * pluck(t, 0.05f, 0.3f);
  }
  fadeOut(out, 0.15f, rate);
  return out;
}

// A round going into the ground: a thud and a puff of dirt.
Buffer bulletImpact(int rate) {
  Buffer out(samplesFor(0.2f, rate), 0.0f);
  Buffer dirt = bandNoise(out.size(), 0xB0601u, 150.0f, 1500.0f, rate, false);
  normalise(dirt, 1.0f);
  burst(out, dirt, 0.002f, 0.035f, 1.0f, rate);
  boom(out, 180.0f, 90.0f, 0.02f, 0.5f, rate);
  fadeOut(out, 0.03f, rate);
  return out;
}

// Pieces of a wreck landing: a thud, then a clatter of small parts.
Buffer debris(int rate) {
  Buffer out(samplesFor(1.0f, rate), 0.0f);
  boom(out, 90.0f, 50.0f, 0.06f, 0.6f, rate);
  Noise pieces(0xB0701u);
  for (int k = 0; k < 10; ++k) {
    const float at = pieces.range(0.02f, 0.7f);
    const float base = pieces.range(600.0f, 2400.0f);
    const float tau = pieces.range(0.015f, 0.04f);
    const Partial clink[] = {{base, tau, 0.6f}, {base * 2.76f, tau * 0.6f, 0.3f}};
    ring(out, at, clink, 1.0f - 0.06f * static_cast<float>(k), rate);
  }
  fadeOut(out, 0.1f, rate);
  return out;
}

// A burning wreck: a low roar with pops and crackles. Loops (1 s): pops near the end wrap
// round to the start, and the roar is filtered round the loop.
Buffer fireCrackle(int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer out = softNoise(n, 0xB0801u, 400.0f, rate, true);
  normalise(out, 0.5f);
  Noise pops(0xB0802u);
  const std::size_t popLength = samplesFor(0.012f, rate);
  for (int k = 0; k < 40; ++k) {
    const std::size_t first = samplesFor(pops.range(0.0f, 1.0f), rate);
    const float level = pops.range(0.2f, 1.0f);
    const float tau = pops.range(0.001f, 0.003f);
    for (std::size_t i = 0; i < popLength; ++i) {
      out[(first + i) % n] += level * pops.next() * pluck(timeOf(i, rate), 0.0003f, tau);
    }
  }
  return out;
}

}  // namespace

Generator impactClip(std::string_view name) {
  if (name == "hit_bullet") return &hitBullet;
  if (name == "hit_warhead") return &hitWarhead;
  if (name == "hit_bomb") return &hitBomb;
  if (name == "hull_bullet") return &hullBullet;
  if (name == "hull_rocket") return &hullRocket;
  if (name == "bullet_impact") return &bulletImpact;
  if (name == "debris") return &debris;
  if (name == "fire_crackle") return &fireCrackle;
  return nullptr;
}

}  // namespace rs::synth
