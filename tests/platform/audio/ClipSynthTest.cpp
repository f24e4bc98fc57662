// The synthesised clip bank: the same every run, audible, clean at the loop point and at the
// end of one-shots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/ClipSynth.h"

namespace rs {
namespace {

constexpr int kRate = 22050;

double rms(const std::vector<std::int16_t>& pcm) {
  double sum = 0.0;
  for (std::int16_t s : pcm) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(pcm.size()));
}

int largestStep(const std::vector<std::int16_t>& pcm) {
  int step = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i) step = std::max(step, std::abs(pcm[i] - pcm[i - 1]));
  return step;
}

bool loops(std::string_view name) {
  return std::find(kLoopingClips.begin(), kLoopingClips.end(), name) != kLoopingClips.end();
}

// Sign changes per second: how bright a sound is, whatever its seed.
double crossingsPerSecond(const AudioClip& clip) {
  const auto& pcm = clip.samples();
  int crossings = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
  return crossings / clip.length();
}

TEST(ClipSynth, EveryClipIsDeterministicAudibleAndUnclipped) {
  for (std::string_view name : kSynthesisedClips) {
    SCOPED_TRACE(std::string(name));
    auto first = synthesiseClip(name, kRate);
    auto second = synthesiseClip(name, kRate);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->assetName, name);
    EXPECT_EQ(first->sampleRate(), kRate);
    EXPECT_GT(first->length(), 0.1);
    EXPECT_LT(first->length(), 10.0);
    EXPECT_EQ(first->samples(), second->samples());
    EXPECT_GT(rms(first->samples()), 1500.0);  // well above silence (full scale is 32767)
    int peak = 0;
    for (std::int16_t s : first->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 30000);  // headroom left: nothing hits full scale
  }
}

TEST(ClipSynth, LoopsJoinSmoothlyAndOneShotsEndInSilence) {
  for (std::string_view name : kSynthesisedClips) {
    SCOPED_TRACE(std::string(name));
    const auto clip = synthesiseClip(name, kRate);
    const auto& pcm = clip->samples();
    if (loops(name)) {
      // The jump from the last sample back to the first is no larger than any jump inside.
      EXPECT_LE(std::abs(pcm.back() - pcm.front()), largestStep(pcm));
      // Rotor and jet must not fade at their ends: they would pulse when looped.
      EXPECT_GT(std::abs(pcm[pcm.size() - 1]) + std::abs(pcm[pcm.size() / 2]), 0);
    } else {
      EXPECT_LT(std::abs(pcm.back()), 200) << "a one-shot that stops abruptly clicks";
    }
  }
}

TEST(ClipSynth, DifferentClipsSoundDifferentAndRatesScaleLength) {
  EXPECT_NE(synthesiseClip("gun", kRate)->samples(), synthesiseClip("hit", kRate)->samples());
  EXPECT_NEAR(synthesiseClip("explosion", 11025)->length(),
              synthesiseClip("explosion", kRate)->length(), 1e-3);
  EXPECT_EQ(synthesiseClip("no such clip", kRate), nullptr);
  EXPECT_EQ(synthesiseClips(kRate).all().size(), kSynthesisedClips.size());
}

TEST(ClipSynth, TheSoundBanksSlotsAndHullHitsEachHaveTheirOwnCharacter) {
  // Engines 0-4, enemy hits 5-7, radio 8, display aircraft 9-11, then the hull's two.
  const std::string_view slots[] = {"engine_light", "engine_medium", "engine_heavy",
                                    "engine_gunship", "engine_transport", "hit_bullet",
                                    "hit_warhead", "hit_bomb", "radio", "jet_fighter",
                                    "jet_bomber", "prop_plane", "hull_bullet", "hull_rocket"};
  struct Heard {
    std::string_view name;
    double length, loudness, brightness;
  };
  std::vector<Heard> heard;
  for (std::string_view name : slots) {
    const auto clip = synthesiseClip(name, kRate);
    ASSERT_NE(clip, nullptr) << name;
    heard.push_back({name, clip->length(), rms(clip->samples()), crossingsPerSecond(*clip)});
  }
  // Two clips made from the same recipe with another seed would match on all three.
  auto apart = [](double a, double b) { return std::abs(a - b) > 0.05 * std::max(a, b); };
  for (std::size_t i = 0; i < heard.size(); ++i) {
    for (std::size_t j = i + 1; j < heard.size(); ++j) {
      const Heard& a = heard[i];
      const Heard& b = heard[j];
      EXPECT_TRUE(apart(a.length, b.length) || apart(a.loudness, b.loudness) ||
                  apart(a.brightness, b.brightness))
          << a.name << " and " << b.name << " sound alike";
    }
  }
}

}  // namespace
}  // namespace rs
