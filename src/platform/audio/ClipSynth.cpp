/*
 * Makes sound clips by arithmetic from a clip name and a sample rate. synthesiseClip finds the
 * generator through generatorFor, lets it fill a float Buffer, and has toPcm level that buffer and
 * turn it into 16-bit samples. The generators share no state and take their noise from constant
 * seeds, so the same name and rate give the same samples. Loops use noise filtered round the join
 * and tones with whole cycles, or wrap their notes; one-shots fade to silence.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/ClipGenerators.h"
#include "platform/audio/SynthTools.h"

namespace rs {
namespace {

using synth::kTwoPi;
using synth::Noise;

using synth::bandNoise;
using synth::Generator;
using synth::Buffer;
using synth::fadeOut;
using synth::samplesFor;
using synth::softNoise;
using synth::timeOf;

// Helicopter rotor: twelve blade thumps a second over a turbine whine. Loops (1 s).
Buffer rotor(int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  // The last argument, true, filters the noise round the loop so that its end meets its start; the
  // one-shots pass false.
  Buffer body = softNoise(n, 0x520701u, 260.0f, rate, true);
  synth::normalise(body, 1.0f);
  Buffer air = softNoise(n, 0x520702u, 900.0f, rate, true);
  synth::normalise(air, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // The sixth power narrows each thump: the factor is 1 on the beat and 0.5^6, about 0.016, a
    // quarter period later. Each tone must make whole cycles in 1 s; 48.5 Hz, say, would click at
    // the join.
    const float slap = std::pow(0.5f + 0.5f * std::cos(kTwoPi * 12.0f * t), 6.0f);
    out[i] = slap * (0.9f * body[i] + 0.5f * std::sin(kTwoPi * 48.0f * t)) + 0.12f * air[i] +
             0.05f * std::sin(kTwoPi * 1100.0f * t) + 0.025f * std::sin(kTwoPi * 2200.0f * t);
  }
  return out;
}

// Jet engine: roar, rumble and a high whine. Loops (1 s).
Buffer jet(int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer roar = bandNoise(n, 0x1E7001u, 500.0f, 3500.0f, rate, true);
  synth::normalise(roar, 1.0f);
  Buffer rumble = softNoise(n, 0x1E7002u, 150.0f, rate, true);
  synth::normalise(rumble, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    out[i] = 0.6f * roar[i] + 0.5f * rumble[i] + 0.06f * std::sin(kTwoPi * 3000.0f * t) +
             0.03f * std::sin(kTwoPi * 4500.0f * t);
  }
  return out;
}

// One machine-gun round: a crack over a short thump.
Buffer gun(int rate) {
  const std::size_t n = samplesFor(0.16f, rate);
  Buffer crack = bandNoise(n, 0x6B7001u, 800.0f, 6000.0f, rate, false);
  synth::normalise(crack, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // The falling pitch is multiplied by t again, so the frequency heard is the slope of 110t -
    // 200t², which is 110 - 400t: 110 Hz at the start, 46 Hz at 0.16 s.
    out[i] = crack[i] * synth::pluck(t, 0.001f, 0.018f) +
             0.8f * std::sin(kTwoPi * (110.0f - 200.0f * t) * t) * synth::pluck(t, 0.002f, 0.04f);
  }
  fadeOut(out, 0.02f, rate);
  return out;
}

// Rocket launch: an ignition pop and a fading whoosh.
Buffer rocket(int rate) {
  const std::size_t n = samplesFor(1.0f, rate);
  Buffer whoosh = bandNoise(n, 0x60C001u, 300.0f, 2500.0f, rate, false);
  synth::normalise(whoosh, 1.0f);
  Buffer hiss = bandNoise(n, 0x60C002u, 2500.0f, 8000.0f, rate, false);
  synth::normalise(hiss, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // A squared fall: 0.25 at half a second and zero at 1 s. In a longer clip it would rise again.
    const float tail = (1.0f - t) * (1.0f - t);
    out[i] = whoosh[i] * synth::pluck(t, 0.02f, 0.35f) + 0.3f * hiss[i] * tail +
             0.7f * std::sin(kTwoPi * 70.0f * t) * synth::pluck(t, 0.003f, 0.06f);
  }
  fadeOut(out, 0.1f, rate);
  return out;
}

// Guided missile: ignition, a sustained roar and a falling tone as it leaves.
Buffer missile(int rate) {
  const std::size_t n = samplesFor(1.5f, rate);
  Buffer roar = bandNoise(n, 0x31551Eu, 400.0f, 3000.0f, rate, false);
  synth::normalise(roar, 1.0f);
  Buffer out(n);
  float phase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // Summing the phase makes the tone sound at exactly 520 - 180t Hz, so 250 Hz at 1.5 s;
    // multiplying the changing pitch by t, as gun does, would fall twice as fast.
    phase += kTwoPi * (520.0f - 180.0f * t) / static_cast<float>(rate);
    const float body = std::min(1.0f, t / 0.05f) * std::exp(-t / 0.9f);
    out[i] = 0.8f * roar[i] * body + 0.12f * std::sin(phase) * body +
             0.6f * std::sin(kTwoPi * 60.0f * t) * synth::pluck(t, 0.003f, 0.08f);
  }
  fadeOut(out, 0.3f, rate);
  return out;
}

// Explosion: a deep boom, a darkening roar and a spray of crackles.
Buffer explosion(int rate) {
  const std::size_t n = samplesFor(2.5f, rate);
  Buffer white = synth::whiteNoise(n, 0xE8D105u);
  Noise sparks(0xE8D106u);
  Buffer out(n);
  float z1 = 0.0f;
  float z2 = 0.0f;
  float boomPhase = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // The roar darkens as the blast spreads.
    const float a = synth::onePole(200.0f + 1800.0f * std::exp(-t / 0.3f), rate);
    // Two one-pole low-pass stages in series, their cutoff dropping from 2000 Hz to about 860 Hz
    // at 0.3 s. z1 and z2 carry over between samples, and the second stage reads the z1 just
    // updated.
    z1 += a * (white[i] - z1);
    z2 += a * (z1 - z2);
    boomPhase += kTwoPi * (30.0f + 40.0f * std::exp(-t / 0.25f)) / static_cast<float>(rate);
    float crackle = 0.0f;
    if (t < 1.2f && sparks.next() > 0.9985f) crackle = sparks.range(-1.0f, 1.0f);
    out[i] = 3.0f * z2 * synth::pluck(t, 0.005f, 0.55f) +
             0.9f * std::sin(boomPhase) * synth::pluck(t, 0.004f, 0.45f) +
             0.5f * crackle * std::exp(-t / 0.5f);
  }
  fadeOut(out, 0.3f, rate);
  return out;
}

// Something falling into water: a hiss of spray and a few rising bubbles.
Buffer splash(int rate) {
  const std::size_t n = samplesFor(1.2f, rate);
  Buffer spray = bandNoise(n, 0x5B1A54u, 1000.0f, 6000.0f, rate, false);
  synth::normalise(spray, 1.0f);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = spray[i] * synth::pluck(timeOf(i, rate), 0.01f, 0.22f);
  }
  Noise bubbles(0x5B1A55u);
  for (int b = 0; b < 9; ++b) {
    const float at = bubbles.range(0.05f, 0.8f);
    const float from = bubbles.range(500.0f, 900.0f);
    const std::size_t first = samplesFor(at, rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < samplesFor(0.06f, rate) && first + i < n; ++i) {
      const float t = timeOf(i, rate);
      // The pitch climbs by a factor of 1 + 8t, so a 500 Hz bubble ends its 0.06 s near 740 Hz.
      phase += kTwoPi * from * (1.0f + 8.0f * t) / static_cast<float>(rate);
      out[first + i] += 0.35f * std::sin(phase) * synth::pluck(t, 0.002f, 0.02f);
    }
  }
  fadeOut(out, 0.1f, rate);
  return out;
}

// A bullet striking armour: a click and a short inharmonic clang.
Buffer hit(int rate) {
  const std::size_t n = samplesFor(0.3f, rate);
  Buffer click = bandNoise(n, 0x417001u, 2000.0f, 9000.0f, rate, false);
  synth::normalise(click, 1.0f);
  // Each row is frequency in Hz, decay time in seconds and level. The frequencies are not whole
  // multiples of the first, and the higher ones die sooner.
  const float partials[4][3] = {
      {523.0f, 0.12f, 0.5f}, {1307.0f, 0.08f, 0.35f}, {2210.0f, 0.05f, 0.25f},
      {3150.0f, 0.03f, 0.2f}};
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    float s = click[i] * synth::pluck(t, 0.0005f, 0.006f);
    for (const auto& p : partials) s += p[2] * std::sin(kTwoPi * p[0] * t) * synth::pluck(t, 0.001f, p[1]);
    out[i] = s;
  }
  fadeOut(out, 0.03f, rate);
  return out;
}

// Countdown beep: a clean 880 Hz tone with soft edges.
Buffer beep(int rate) {
  const std::size_t n = samplesFor(0.18f, rate);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // The smallest value wins: up over 6 ms, flat at 1, down over the last 20 ms, so t = 0.17 s
    // gives 0.5. The 0.18 must match the clip length above.
    const float edge = std::min({1.0f, t / 0.006f, (0.18f - t) / 0.02f});
    out[i] = edge * (std::sin(kTwoPi * 880.0f * t) + 0.15f * std::sin(kTwoPi * 1760.0f * t));
  }
  return out;
}

// The start countdown: a beep on each of three seconds, then a longer, higher tone as the
// flight begins.
Buffer countdown(int rate) {
  constexpr float kBeep = 0.18f;
  constexpr float kGo = 0.45f;
  const std::size_t n = samplesFor(3.0f + kGo, rate);
  Buffer out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    // The whole second picks the tone: 0, 1 and 2 beep, 3 is the long one. At t = 2.1, u is 0.1
    // and the beep sounds; at t = 2.3, u is past 0.18.
    const float second = std::floor(t);
    const float u = t - second;  // time into this second's tone
    const bool go = second >= 3.0f;
    const float length = go ? kGo : kBeep;
    if (u >= length) continue;
    const float pitch = go ? 1320.0f : 880.0f;
    const float edge = std::min({1.0f, u / 0.006f, (length - u) / 0.02f});
    out[i] = edge * (std::sin(kTwoPi * pitch * u) + 0.15f * std::sin(kTwoPi * 2.0f * pitch * u));
  }
  return out;
}

// Pickup chime: three quick rising bell notes (E6, G#6, B6), each left to ring.
Buffer pickup(int rate) {
  const float seconds = 0.55f;
  const std::size_t n = samplesFor(seconds, rate);
  Buffer out(n, 0.0f);
  const float notes[3] = {1318.5f, 1661.2f, 1975.5f};
  for (int k = 0; k < 3; ++k) {
    const float start = 0.07f * static_cast<float>(k);
    for (std::size_t i = samplesFor(start, rate); i < n; ++i) {
      const float t = timeOf(i, rate) - start;
      const float ring = synth::pluck(t, 0.003f, 0.16f);
      out[i] += ring * (std::sin(kTwoPi * notes[k] * t) + 0.3f * std::sin(kTwoPi * 2.0f * notes[k] * t));
    }
  }
  fadeOut(out, 0.05f, rate);
  return out;
}

// Radio call: squelch, a burst of band-limited chatter, squelch.
Buffer radio(int rate) {
  const std::size_t n = samplesFor(1.6f, rate);
  Buffer hissBuf = bandNoise(n, 0x2AD101u, 400.0f, 3000.0f, rate, false);
  synth::normalise(hissBuf, 1.0f);
  Buffer out(n, 0.0f);
  Noise words(0x2AD102u);
  // Syllables between the two squelches.
  float at = 0.12f;
  // Each pass moves on by at least 0.09 s, so the loop ends. A syllable starting just before 1.35
  // s and lasting 0.16 s still fits in the clip.
  while (at < 1.35f) {
    const float length = words.range(0.07f, 0.16f);
    const float pitch = words.range(160.0f, 240.0f);
    const float formant = words.range(500.0f, 1100.0f);
    const std::size_t first = samplesFor(at, rate);
    for (std::size_t i = 0; i < samplesFor(length, rate) && first + i < n; ++i) {
      const float t = timeOf(i, rate);
      // Half a sine wave over the syllable: zero at both ends, so it starts and stops without a
      // click.
      const float env = std::sin(3.14159265f * t / length);
      // The product of two sines holds their difference and sum: a 200 Hz pitch and an 800 Hz
      // formant give 600 and 1000 Hz.
      const float voice = std::sin(kTwoPi * pitch * t) * 0.5f +
                          std::sin(kTwoPi * formant * t) * std::sin(kTwoPi * pitch * t) * 0.5f;
      out[first + i] += env * voice;
    }
    at += length + words.range(0.02f, 0.08f);
  }
  synth::highpass(out, 300.0f, rate, false);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = timeOf(i, rate);
    const bool squelch = t < 0.06f || (t > 1.45f && t < 1.52f);
    const float s = out[i] + (squelch ? 0.8f : 0.08f) * hissBuf[i];
    out[i] = std::tanh(1.8f * s);  // the small speaker's crunch
  }
  fadeOut(out, 0.05f, rate);
  return out;
}

// Menu music: Am, F, C, G at 120 beats a minute, pad, bass and arpeggio. Loops (8 s): notes
// that ring past the end wrap round to its start, so the loop point cannot be heard.
Buffer menuMusic(int rate) {
  const float beatSeconds = 0.5f;
  const std::size_t n = samplesFor(16 * beatSeconds, rate);
  Buffer out(n, 0.0f);
  auto addNote = [&](float start, float length, float hz, float level, float attack, float tau,
                     bool soft) {
    const std::size_t first = samplesFor(start, rate);
    // Five decay times after the hold, the level is down to about 0.7 percent, low enough to cut
    // the note there.
    const std::size_t count = samplesFor(length + 5.0f * tau, rate);
    // Pads hold until `length`, plucks from their attack; both then decay by `tau`.
    const float decayFrom = soft ? length : attack;
    const float decayStep = std::exp(-1.0f / (tau * static_cast<float>(rate)));
    float decay = 1.0f;
    synth::Phasor tone(hz, rate);
    for (std::size_t i = 0; i < count; ++i, tone.advance()) {
      const float t = timeOf(i, rate);
      float env = t < attack ? t / attack : 1.0f;
      if (t > decayFrom) {
        env *= decay;
        decay *= decayStep;
      }
      const float s = soft ? tone.sin() + 0.3f * tone.sin2() + 0.1f * tone.sin3()
                           : tone.sin() + 0.25f * tone.sin3();
      // The modulo carries a note's tail to the loop's start: the last pad begins at 6 s and rings
      // for 1.9 + 2 s, so its end lands in the first 1.9 s.
      out[(first + i) % n] += level * env * s;
    }
  };
  // Semitone numbers, 12 to the octave, one row per chord; roots holds the bass notes in the same
  // order. The third row is C with its G at the bottom.
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
  const int roots[4] = {45, 41, 48, 43};
  for (int c = 0; c < 4; ++c) {
    const float start = static_cast<float>(c) * 4.0f * beatSeconds;
    for (int note : chords[c]) {
      addNote(start, 4.0f * beatSeconds - 0.1f, synth::noteHz(note), 0.12f, 0.3f, 0.4f, true);
    }
    for (int beat = 0; beat < 4; ++beat) {
      addNote(start + static_cast<float>(beat) * beatSeconds, 0.0f, synth::noteHz(roots[c]), 0.35f,
              0.01f, 0.25f, false);
    }
    for (int step = 0; step < 8; ++step) {
      // The index goes 0, 1, 2, 1 and repeats, an octave above the pad: the first chord plays 69,
      // 72, 76, 72.
      const int note = chords[c][(step % 4 == 3) ? 1 : step % 4 % 3] + 12;
      addNote(start + static_cast<float>(step) * beatSeconds * 0.5f, 0.0f, synth::noteHz(note),
              0.12f, 0.005f, 0.12f, false);
    }
  }
  return out;
}

// Asks each clip family in turn, then tries the clips made here; an unknown name gives nullptr. A
// name added to kSynthesisedClips needs a generator too, or synthesiseClips hands the bank a null
// clip.
Generator generatorFor(std::string_view name) {
  if (Generator g = synth::engineClip(name)) return g;
  if (Generator g = synth::impactClip(name)) return g;
  if (Generator g = synth::vehicleClip(name)) return g;
  if (Generator g = synth::turretClip(name)) return g;
  if (Generator g = synth::siteClip(name)) return g;
  if (name == "rotor") return &rotor;
  if (name == "jet") return &jet;
  if (name == "gun") return &gun;
  if (name == "rocket") return &rocket;
  if (name == "missile") return &missile;
  if (name == "explosion") return &explosion;
  if (name == "splash") return &splash;
  if (name == "hit") return &hit;
  if (name == "beep") return &beep;
  if (name == "countdown") return &countdown;
  if (name == "pickup") return &pickup;
  if (name == "radio") return &radio;
  if (name == "menu_music") return &menuMusic;
  return nullptr;
}

// Changes b in place. Levelling comes first, so the generators need not keep their sums within 1.
std::vector<std::int16_t> toPcm(Buffer& b) {
  synth::normalise(b, 0.8f);
  std::vector<std::int16_t> pcm(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The clamp keeps the cast in range, as 32767 is the largest 16-bit value; a sample of 0.8
    // becomes 26214.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

}  // namespace

// Returns nullptr for an unknown name or a rate below 8000. Nothing is cached, so each call
// generates the clip afresh.
std::shared_ptr<AudioClip> synthesiseClip(std::string_view name, int sampleRate) {
  Generator generate = generatorFor(name);
  if (!generate || sampleRate < 8000) return nullptr;
  Buffer b = generate(sampleRate);
  return std::make_shared<AudioClip>(std::string(name), sampleRate, toPcm(b));
}

// Adds the clips in list order. At a rate below 8000 each one is null and still goes to bank.add.
ClipBank synthesiseClips(int sampleRate) {
  ClipBank bank;
  for (std::string_view name : kSynthesisedClips) bank.add(synthesiseClip(name, sampleRate));
  return bank;
}

}  // namespace rs
