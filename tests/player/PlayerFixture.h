#pragma once
// A headless world with the player's classes, input, preferences in memory and physics, and
// a stand-in for the mission HUD that records what the flight asks of it.

#include <gtest/gtest.h>

#include "aircraft/RegisterAircraft.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "player/FlightHud.h"
#include "player/GamePlayer_Selection.h"
#include "player/HeleHitEffects.h"
#include "player/HeliAiState.h"
#include "player/HelicopterController.h"
#include "player/MissionSettings.h"
#include "player/Raycst_position.h"
#include "player/RegisterPlayer.h"
#include "player/HelicopterSpawners.h"
#include "scenery/Scenery.h"
#include "sound/RegisterSound.h"
#include "sound/Sound.h"

namespace rs::testing {

// The HUD as the flight sees it, registering like the real one.
class TestHud : public FlightHud {
 public:
  int boostSetups = 0;
  int failurePanels = 0;
  void start() override { instance = this; }
  void Boster_data() override { ++boostSetups; }
  void Failed_panel() override { ++failurePanels; }
};

// The mission settings as the hull and the shield see them, registering like the real ones.
class TestMission : public MissionSettings {
 public:
  void start() override { instance = this; }
};

// An enemy helicopter's AI as its hull sees it.
class TestHeliAi : public HeliAiState {};

// The platform's classes and the player's, as a mission needs them.
inline void registerPlayerWorld(Registry& registry) {
  registerPhysics(registry);
  registerRender(registry);
  registerAudio(registry);
  registerUi(registry);
  registerAircraft(registry);
  registerSound(registry);
  registerPlayer(registry);
  registerScenery(registry);
}

inline Registry& playerRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registry.add<TestHud>("TestHud");
    registry.add<TestMission>("TestMission");
    registry.add<TestHeliAi>("TestHeliAi");
    return true;
  }();
  (void)filled;
  return registry;
}

class PlayerWorld : public ::testing::Test {
 protected:
  explicit PlayerWorld(Registry& registry = playerRegistry()) : world(registry) {
    world.services().input = &input;
    world.services().prefs = &prefs;
    world.services().physics = &physics;
    world.setFixedStepper(&physics);
    input.setAcceleration(Vec3(0.0f, 0.0f, -1.0f));
  }
  ~PlayerWorld() override {
    world.clear();
    // Class-wide state outlives a world: leave none behind for the next test.
    HelicopterController::instance = nullptr;
    HelicopterController::Button_press = HelicopterController::kHover;
    HelicopterController::Joyspeed = 0.0f;
    Raycst_position::instance = nullptr;
    GamePlayer_Selection::instance = nullptr;
    FlightHud::instance = nullptr;
    HeleHitEffects::instance = nullptr;
    MissionSettings::instance = nullptr;
    Sound::Instance = nullptr;
    FlightHud::speed = 0;
    player_switch::helicount = 0;
  }

  // One frame of one physics step.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame(world.time().fixedDeltaTime());
  }

  // The sound bank with its sources and `clips` one-second clips, on a silent audio service.
  Sound& soundBank(int clips) {
    world.services().audio = &audio;
    Entity& root = world.createEntity("Sound");
    Sound& bank = root.addComponent<Sound>();
    auto source = [&](const char* name) {
      return &world.createEntity(name, &root).addComponent<AudioSource>();
    };
    bank.Asound = source("General");
    bank.music = source("Music");
    bank.pbhit = source("Bullet Hit");
    bank.prhit = source("Rocket Hit");
    for (int i = 0; i < clips; ++i) {
      bank.clip.push_back(std::make_shared<AudioClip>("clip" + std::to_string(i), 8000,
                                                      std::vector<std::int16_t>(8000, 0)));
    }
    return bank;
  }

  // Declared before the world, so that it outlives the sources the world holds.
  AudioSystem audio{std::make_unique<HeadlessAudioBackend>(),
                    AudioOptions{.synthesiseClips = false}};
  MemoryPreferences prefs;
  Input input;
  PhysicsWorld physics;
  World world;
};

}  // namespace rs::testing
