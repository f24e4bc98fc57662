// The OpenAL Soft backend, heard through a loopback device: what the logic decides is what
// comes out of the mixer. Also the start-up fallback when no device exists.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestClips.h"
#include "platform/audio/AudioEmitter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"

namespace rs {
namespace {

constexpr int kRate = 22050;
// The mixer dithers its 16-bit output, so silence reads as a sample or two of noise.
constexpr int kSilence = 50;

class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    auto backend = OpenAlBackend::openLoopback(8, kRate, why);
    if (!backend) GTEST_SKIP() << why;
    device = backend.get();
    audio = std::make_unique<AudioSystem>(std::move(backend),
                                          AudioOptions{.synthesiseClips = false});
    source.attach(audio.get());
    source.clip = test::toneClip("tone", 2.0, kRate);
  }
  void TearDown() override { source.attach(nullptr); }

  // Loudest sample of the next tenth of a second, after a settle for the mixer's gain ramps.
  int loudness() {
    std::vector<std::int16_t> pcm(kRate / 10);
    for (int settle = 0; settle < 3; ++settle) device->render(pcm.data(), pcm.size() / 4);
    device->render(pcm.data(), pcm.size());
    int peak = 0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }

  OpenAlBackend* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
  AudioEmitter source;
};

TEST_F(LoopbackTest, PlayMuteStopArePlainlyHeard) {
  EXPECT_LT(loudness(), kSilence);
  source.play();
  EXPECT_GT(loudness(), 2000);
  source.mute = true;
  audio->update(0.0f);
  EXPECT_LT(loudness(), kSilence);
  EXPECT_TRUE(source.isPlaying());
  source.mute = false;
  audio->update(0.0f);
  EXPECT_GT(loudness(), 2000);
  source.stop();
  EXPECT_LT(loudness(), kSilence);
}

TEST_F(LoopbackTest, ListenerPauseSilencesAndResumePlaysOn) {
  source.play();
  EXPECT_GT(loudness(), 2000);
  audio->setPaused(true);
  EXPECT_LT(loudness(), kSilence);
  AudioEmitter late;
  late.attach(audio.get());
  late.playOneShot(test::toneClip("late", 1.0, kRate));  // started while paused: waits
  EXPECT_LT(loudness(), kSilence);
  audio->setPaused(false);
  EXPECT_GT(loudness(), 2000);
  late.attach(nullptr);
}

TEST_F(LoopbackTest, ClipsGetOneDeviceBufferThatGoesWithThem) {
  auto shortLived = test::toneClip("short-lived", 0.1, kRate);
  source.playOneShot(shortLived);
  source.playOneShot(shortLived);
  source.play();
  EXPECT_EQ(device->bufferCount(), 2u);
  audio->update(0.5f);  // the one-shots are done; their clip can go
  shortLived.reset();
  source.playOneShot(test::toneClip("next", 0.1, kRate));
  EXPECT_EQ(device->bufferCount(), 2u);
  EXPECT_GT(loudness(), 2000);
}

TEST(OpenAudioSystem, FallsBackToHeadlessAndAlwaysWorks) {
  setenv("ALSOFT_DRIVERS", "null", 0);  // as in CI: no sound card needed
  std::vector<std::string> lines;
  auto audio = openAudioSystem({}, [&](std::string_view line) { lines.emplace_back(line); });
  ASSERT_NE(audio, nullptr);
  auto headless = openAudioSystem({.headless = true});
  EXPECT_EQ(headless->backendName(), "headless");
  for (AudioSystem* system : {audio.get(), headless.get()}) {
    SCOPED_TRACE(std::string(system->backendName()));
    AudioEmitter source;
    source.attach(system);
    source.clip = system->findClip("beep");
    source.play();
    EXPECT_TRUE(source.isPlaying());
    system->update(1.0f);
    EXPECT_FALSE(source.isPlaying());
  }
  if (audio->backendName() == "headless") {
    EXPECT_EQ(lines.size(), 1u);  // the fallback says why
  }
}

}  // namespace
}  // namespace rs
