// The sound logic over the headless backend: what plays, for how long, how loud and where.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AudioTestClips.h"
#include "platform/audio/AudioEmitter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"

namespace rs {
namespace {

// An emitter standing at a point, as a placed source would.
class PlacedEmitter : public AudioEmitter {
 public:
  Vec3 at{0.0f};

 protected:
  Vec3 emitterPosition() const override { return at; }
};

class AudioSystemTest : public ::testing::Test {
 protected:
  explicit AudioSystemTest(std::size_t voices = 8) {
    auto backend = std::make_unique<HeadlessAudioBackend>(voices);
    device = backend.get();
    audio = std::make_unique<AudioSystem>(std::move(backend),
                                          AudioOptions{.synthesiseClips = false});
    source.attach(audio.get());
    source.clip = test::toneClip("second", 1.0);
  }

  const HeadlessAudioBackend::Voice& deviceVoice(int slot = 0) const {
    return device->voice(static_cast<std::size_t>(slot));
  }

  HeadlessAudioBackend* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
  PlacedEmitter source;
  std::shared_ptr<AudioClip> blip = test::toneClip("blip", 0.25);
};

TEST_F(AudioSystemTest, HeadlessTwinTracksPlayStateThroughTheClip) {
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(deviceVoice().clip, source.clip.get());
  audio->update(0.6f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.playbackTime(), 0.6, 1e-6);
  audio->update(0.5f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(deviceVoice().clip, nullptr);
  EXPECT_EQ(audio->activeVoices(), 0u);
}

TEST_F(AudioSystemTest, LoopAndPitchShapeHowLongAClipLasts) {
  source.loop = true;
  source.play();
  audio->update(2.25f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.playbackTime(), 0.25, 1e-5);
  EXPECT_TRUE(deviceVoice().mix.loop);

  source.loop = false;  // read live: the current pass is the last
  source.pitch = 2.0f;
  audio->update(0.3f);
  EXPECT_NEAR(source.playbackTime(), 0.85, 1e-5);
  EXPECT_FLOAT_EQ(deviceVoice().mix.pitch, 2.0f);
  audio->update(0.1f);
  EXPECT_FALSE(source.isPlaying());

  source.pitch = -1.0f;  // the device cannot play backwards: held still
  source.play();
  audio->update(5.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(deviceVoice().mix.pitch, 0.0f);
}

TEST_F(AudioSystemTest, PlayRestartsAndStopSilencesEverything) {
  source.play();
  audio->update(0.5f);
  source.play();
  EXPECT_NEAR(source.playbackTime(), 0.0, 1e-9);
  EXPECT_EQ(deviceVoice().starts, 2u);
  source.playOneShot(blip);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.voiceCount(), 0u);
  EXPECT_EQ(audio->activeVoices(), 0u);
}

TEST_F(AudioSystemTest, ListenerPauseFreezesEverySoundAndResumeContinuesThem) {
  PlacedEmitter other;
  other.attach(audio.get());
  source.play();
  other.playOneShot(blip);
  audio->update(0.2f);

  audio->setPaused(true);
  EXPECT_TRUE(device->paused());
  audio->update(10.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.playbackTime(), 0.2, 1e-6);
  EXPECT_EQ(other.voiceCount(), 1u);
  source.playOneShot(blip);  // a sound started during the pause waits for the resume too
  audio->update(10.0f);
  EXPECT_EQ(source.voiceCount(), 2u);

  audio->setPaused(false);
  EXPECT_FALSE(device->paused());
  audio->update(0.3f);
  EXPECT_NEAR(source.playbackTime(), 0.5, 1e-6);
  EXPECT_EQ(other.voiceCount(), 0u);  // 0.2 + 0.3 s is past the blip's 0.25 s
  audio->update(0.6f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSystemTest, MuteKeepsPlayingSilentlyInPlace) {
  source.play();
  source.mute = true;
  audio->update(0.4f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(deviceVoice().mix.gain, 0.0f);
  EXPECT_NEAR(source.playbackTime(), 0.4, 1e-6);
  source.playOneShot(blip);
  audio->update(0.0f);
  EXPECT_EQ(deviceVoice(1).mix.gain, 0.0f);  // one-shots of a muted source are muted too

  source.mute = false;
  audio->update(0.1f);
  EXPECT_FLOAT_EQ(deviceVoice().mix.gain, 1.0f);
  EXPECT_NEAR(source.playbackTime(), 0.5, 1e-6);
  EXPECT_EQ(deviceVoice().starts, 1u);  // never restarted
}

TEST_F(AudioSystemTest, OneShotsLayerOverTheMainClipWithoutStoppingIt) {
  source.loop = true;
  source.play();
  audio->update(0.3f);
  source.playOneShot(blip, 0.5f);
  source.playOneShot(blip);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.voiceCount(), 3u);
  EXPECT_NEAR(source.playbackTime(), 0.3, 1e-6);
  EXPECT_EQ(deviceVoice().starts, 1u);
  EXPECT_FLOAT_EQ(deviceVoice(1).mix.gain, 0.5f);
  EXPECT_FALSE(deviceVoice(1).mix.loop);

  audio->update(0.3f);  // the one-shots are over, the engine hum goes on
  EXPECT_EQ(source.voiceCount(), 1u);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.playbackTime(), 0.6, 1e-6);
}

TEST_F(AudioSystemTest, VolumeAndMasterVolumeScaleTheMix) {
  source.volume = 0.5f;
  audio->setMasterVolume(0.5f);
  source.play();
  EXPECT_FLOAT_EQ(deviceVoice().mix.gain, 0.25f);
  source.volume = 3.0f;  // volumes are 0..1
  audio->setMasterVolume(2.0f);
  audio->update(0.0f);
  EXPECT_FLOAT_EQ(deviceVoice().mix.gain, 1.0f);
}

TEST_F(AudioSystemTest, PlacedSoundsFadeWithDistanceAndPanToTheirSide) {
  struct Case {
    const char* what;
    Vec3 at;
    float blend;
    float gain;
    Vec3 direction;  // device axes: x right, -z ahead
  };
  const Case cases[] = {
      {"flat sound ignores place", {10, 0, 0}, 0.0f, 1.0f, {0, 0, -1}},
      {"inside min distance", {0, 0, 0.5f}, 1.0f, 1.0f, {0, 0, -1}},
      {"ten metres right", {10, 0, 0}, 1.0f, 0.1f, {1, 0, 0}},
      {"ten metres behind", {0, 0, -10}, 1.0f, 0.1f, {0, 0, 1}},
      {"half blended", {10, 0, 0}, 0.5f, 0.55f, {0.70710678f, 0, -0.70710678f}},
      {"past max distance", {0, 0, 1000}, 1.0f, 1.0f / 500.0f, {0, 0, -1}},
  };
  source.play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    source.at = c.at;
    source.spatialBlend = c.blend;
    audio->update(0.0f);
    EXPECT_NEAR(deviceVoice().mix.gain, c.gain, 1e-5);
    EXPECT_NEAR(glm::length(deviceVoice().mix.position - c.direction), 0.0f, 1e-5);
  }
  // The listener's turn counts: yawed 90 degrees right, a sound ahead of the world is on
  // the listener's left.
  audio->setListenerPose(Vec3(0.0f), angleAxis(90.0f, axis::up));
  source.at = Vec3(0, 0, 10);
  source.spatialBlend = 1.0f;
  audio->update(0.0f);
  EXPECT_LT(deviceVoice().mix.position.x, -0.99f);
}

class SmallVoiceCapTest : public AudioSystemTest {
 protected:
  SmallVoiceCapTest() : AudioSystemTest(3) {}
};

TEST_F(SmallVoiceCapTest, OneShotsStealTheOldestOneShotButNeverAMainClip) {
  PlacedEmitter engine;
  engine.attach(audio.get());
  engine.clip = test::toneClip("hum", 1.0);
  engine.loop = true;
  engine.play();
  source.playOneShot(blip);
  audio->update(0.05f);
  source.playOneShot(test::toneClip("second blip", 0.25));
  source.playOneShot(test::toneClip("third blip", 0.25));  // cap reached: the first goes
  EXPECT_EQ(audio->activeVoices(), 3u);
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_EQ(audio->droppedSounds(), 1u);
  audio->update(0.3f);
  EXPECT_EQ(source.voiceCount(), 0u);

  // With every voice holding a main clip, a new sound is the one that is lost.
  source.play();
  PlacedEmitter third;
  third.attach(audio.get());
  third.clip = blip;
  third.play();
  EXPECT_TRUE(third.isPlaying());
  PlacedEmitter fourth;
  fourth.attach(audio.get());
  fourth.clip = blip;
  fourth.play();
  fourth.playOneShot(blip);
  EXPECT_EQ(fourth.voiceCount(), 0u);
  EXPECT_EQ(audio->droppedSounds(), 3u);
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_TRUE(third.isPlaying());
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSystemTest, EmittersAndTheSystemMayGoInEitherOrder) {
  {
    PlacedEmitter shortLived;
    shortLived.attach(audio.get());
    shortLived.clip = blip;
    shortLived.play();
    EXPECT_EQ(audio->activeVoices(), 1u);
  }
  EXPECT_EQ(audio->activeVoices(), 0u);
  audio->update(0.1f);  // no voice may point at the dead emitter

  source.play();
  audio.reset();  // the service goes first: the emitter is left detached, not dangling
  EXPECT_EQ(source.audioSystem(), nullptr);
  EXPECT_FALSE(source.isPlaying());
  source.play();
}

TEST(AudioClipBank, SynthesisedClipsAreFoundByName) {
  AudioSystem audio(std::make_unique<HeadlessAudioBackend>());
  ASSERT_NE(audio.findClip("explosion"), nullptr);
  EXPECT_EQ(audio.findClip("explosion")->assetName, "explosion");
  EXPECT_EQ(audio.findClip("no such clip"), nullptr);
}

}  // namespace
}  // namespace rs

namespace rs {
namespace {

TEST_F(AudioSystemTest, EachGroupFollowsItsOwnVolumeUnderTheMaster) {
  PlacedEmitter music;
  music.attach(audio.get());
  music.group = AudioGroup::Music;
  music.clip = test::toneClip("tune", 1.0);
  audio->setGroupVolume(AudioGroup::Music, 0.3f);
  audio->setGroupVolume(AudioGroup::Radio, 0.0f);
  audio->setMasterVolume(0.5f);
  source.play();  // effects, untouched by the music and radio volumes
  music.play();
  audio->update(0.0f);
  EXPECT_FLOAT_EQ(deviceVoice(0).mix.gain, 0.5f);
  EXPECT_FLOAT_EQ(deviceVoice(1).mix.gain, 0.15f);
  // A change is heard at once on what is playing; nonsense reads as full volume.
  audio->setGroupVolume(AudioGroup::Effects, 0.2f);
  audio->setGroupVolume(AudioGroup::Music, std::nanf(""));
  audio->update(0.0f);
  EXPECT_FLOAT_EQ(deviceVoice(0).mix.gain, 0.1f);
  EXPECT_FLOAT_EQ(deviceVoice(1).mix.gain, 0.5f);
  music.attach(nullptr);
}

}  // namespace
}  // namespace rs
