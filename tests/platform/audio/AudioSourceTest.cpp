// The audio components in a world: a source follows its component's and entity's state, a
// copy of a template plays its clip, the listener carries the ears.

#include <gtest/gtest.h>

#include <memory>

#include "AudioTestClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    registerAudio(registry);
    world.services().audio = &audio;
  }

  // A hidden entity with a source set up as content would, then shown.
  AudioSource& shownSource(const char* name, bool playOnAwake) {
    Entity& e = world.createEntity(name);
    e.setActive(false);
    auto& s = e.addComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    e.setActive(true);
    return s;
  }

  std::shared_ptr<AudioClip> clip = test::toneClip("tone", 1.0);
  AudioSystem audio{std::make_unique<HeadlessAudioBackend>(),
                    AudioOptions{.synthesiseClips = false}};
  Registry registry;
  World world{registry, 1};
};

TEST_F(AudioSourceTest, PlaysOnAwakeWhenShownAndOnlyThen) {
  AudioSource& quiet = shownSource("quiet", false);
  EXPECT_FALSE(quiet.isPlaying());
  AudioSource& loud = shownSource("loud", true);
  EXPECT_TRUE(loud.isPlaying());

  // A copy of a hidden template plays once it is shown, as effects spawned in play do.
  Entity& hiddenTemplate = loud.entity();
  hiddenTemplate.setActive(false);
  Entity& copy = world.instantiate(hiddenTemplate);
  EXPECT_FALSE(copy.getComponent<AudioSource>()->isPlaying());
  copy.setActive(true);
  EXPECT_TRUE(copy.getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(copy.getComponent<AudioSource>()->clip, clip);
}

TEST_F(AudioSourceTest, ADisabledSourceFallsSilentAndIgnoresPlay) {
  // The sound-off switch disables the general source; later play requests must stay quiet.
  AudioSource& s = shownSource("general", false);
  s.play();
  s.playOneShot(clip);
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.voiceCount(), 0u);
  s.play();
  s.playOneShot(clip);
  EXPECT_EQ(s.voiceCount(), 0u);
  s.setEnabled(true);
  s.play();
  EXPECT_TRUE(s.isPlaying());

  s.entity().setActive(false);  // hiding the entity silences it too
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNoVoiceBehind) {
  AudioSource& s = shownSource("shell", true);
  Entity& e = s.entity();
  EXPECT_EQ(audio.activeVoices(), 1u);
  world.destroyImmediate(e);
  EXPECT_EQ(audio.activeVoices(), 0u);
  audio.update(0.1f);
}

TEST_F(AudioSourceTest, PlacedSourceIsHeardFromWhereTheListenerStands) {
  Entity& camera = world.createEntity("camera");
  camera.addComponent<AudioListener>();
  camera.transform().setPosition(Vec3(100, 0, 0));
  AudioSource& s = shownSource("turret", false);
  s.spatialBlend = 1.0f;
  s.transform().setPosition(Vec3(110, 0, 0));
  s.play();
  world.runFrame(0.02);
  audio.update(0.02f);
  auto& device = static_cast<HeadlessAudioBackend&>(audio.backend());
  EXPECT_NEAR(device.voice(0).mix.gain, 0.1f, 1e-4);
  EXPECT_GT(device.voice(0).mix.position.x, 0.99f);

  s.transform().setPosition(Vec3(100, 0, -2));  // moved behind the listener
  audio.update(0.02f);
  EXPECT_NEAR(device.voice(0).mix.gain, 0.5f, 1e-4);
  EXPECT_GT(device.voice(0).mix.position.z, 0.99f);
}

TEST_F(AudioSourceTest, ContentCanDriveASourceByName) {
  AudioSource& s = shownSource("bound", false);
  EXPECT_TRUE(world.callOperation(s.entity(), "AudioSource", "Play", {}));
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(world.callOperation(s.entity(), "", "Stop", {}));
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace rs
