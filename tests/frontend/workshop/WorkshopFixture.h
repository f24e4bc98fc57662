#pragma once
// The shipped workshop screen over stand-ins of the main menu (owned helicopters, canvas
// holder, screen spawner), with an in-memory store under the ledger, the loader with the
// shipped weapon data, and the shared sound bank on a headless audio device.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "economy/CurrencyController.h"
#include "economy/KeyTable.h"
#include "frontend/menu/HeliRoster.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/menu/ScreenOpen.h"
#include "frontend/menu/ScreenSpawner.h"
#include "frontend/workshop/workshopui.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "sound/Sound.h"
#include "weapons/helita.h"

namespace rs::test {

class WorkshopRoster : public HeliRoster {
 public:
  void chk() override {}
  void strtcheck() override {}
  void hide() override {}
  void startRoutine() override {}
};

class WorkshopCanvas : public MenuCanvas {
 public:
  // Opening the screen should add one to offs, leaving it one to ons.
  int offs = 0;
  int ons = 0;
  void mainoff() override { ++offs; }
  void mainon() override { ++ons; }
  void Rewardvideocallback() override {}
};

class WorkshopSpawner : public ScreenSpawner {
 public:
  std::vector<int> pages;
  // Keeps each requested page in order, so a test can tell one request from two as well as see the
  // last one.
  void Shop(std::int32_t a) override {
    counter = a;
    pages.push_back(a);
  }
};

// World and ContentLibrary hold on to this registry, so the fixture keeps the returned pointer for
// as long as they live.
inline std::unique_ptr<Registry> workshopRegistry() {
  auto r = std::make_unique<Registry>();
  registerGame(*r);
  r->add<WorkshopRoster>("WorkshopRoster");
  r->add<WorkshopCanvas>("WorkshopCanvas");
  r->add<WorkshopSpawner>("WorkshopSpawner");
  return r;
}

inline BalanceKey workshopTestKey() {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(3);
  return BalanceKey::fromBytes(bytes);
}

class WorkshopTest : public ::testing::Test {
 protected:
  // The position here is the k used throughout the tests, and a helicopter's code is k + 2: the
  // Cobra is k = 3, code 5.
  static constexpr const char* kHelicopters[] = {"Gazzel", "Warsong", "Bomer", "Cobra",
                                                 "MI17",   "Attack",  "Apachi"};

  WorkshopTest() {
    // These statics outlive a test, so pointers into the previous test's world are dropped before
    // anything here can follow them.
    ScreenOpen::ison = false;
    ScreenSpawner::counter = 0;
    workshopui::instance = nullptr;
    helita::instance = nullptr;
    Sound::Instance = nullptr;
    AudioOptions options;
    options.headless = true;
    audio = openAudioSystem(options);
    world.services().prefs = &prefs;
    world.services().input = &input;
    world.services().audio = audio.get();
    // Must come before the clips are looked up by name further down.
    addSoundClips(library, *audio);

    Entity& menu = world.createEntity("Main Menu");
    roster = &menu.addComponent<WorkshopRoster>();
    canvas = &menu.addComponent<WorkshopCanvas>();
    spawner = &menu.addComponent<WorkshopSpawner>();
    HeliRoster::instance = roster;
    MenuCanvas::instance = canvas;
    ScreenSpawner::instance = spawner;
    // All seven codes in rising order, so position k holds code k + 2.
    roster->hel = {2, 3, 4, 5, 6, 7, 8};

    Entity& bank = world.createEntity("Sound Bank");
    general = &bank.addComponent<AudioSource>();
    general->playOnAwake = false;
    sound = &bank.addComponent<Sound>();
    sound->Asound = general;
    for (const char* clip : {"engine_light", "engine_medium", "engine_gunship", "engine_heavy",
                             "engine_light"}) {
      sound->clip.emplace_back(library.find<AudioClip>(clip));
    }
    Sound::Instance = sound;

    Entity& loaderEntity = world.createEntity("helita");
    loader = &loaderEntity.addComponent<helita>();
    // Guns and rockets share one list: helicopter k has its gun at 2k and its rockets at 2k + 1,
    // so the Cobra's are at 6 and 7. Heli and Messile are indexed by k itself.
    for (const char* h : kHelicopters) {
      loader->Bulluet.emplace_back(library.find<B_R_Sobject>(std::string(h) + " Gun"));
      loader->Bulluet.emplace_back(library.find<B_R_Sobject>(std::string(h) + " Rocket"));
      loader->Heli.emplace_back(library.find<Helicopter_data>(h));
      loader->Messile.emplace_back(library.find<Messile_Sobject>(std::string(h) + " Missile"));
    }
    helita::instance = loader;
    frame();
  }

  ~WorkshopTest() override {
    ScreenOpen::ison = false;
    ScreenSpawner::counter = 0;
  }

  // Input is advanced after the world has run, so a key pressed by a test counts as newly pressed
  // in exactly one frame.
  void frame() {
    world.runFrame(1.0 / 60.0);
    input.beginFrame();
  }

  // Opens the workshop with the menu's selection on helicopter `code` (2 to 8; anything else
  // selects nothing).
  workshopui& open(int code) {
    // The selection counts from 1 and must be set before the copy starts. Code 5 gives 4, the
    // fourth entry of hel; code 1 gives 0, no selection.
    roster->count = code - 1;
    // The template is built once per test, and later openings copy it. Content errors fail the
    // test, and a missing template throws because there would be no screen to return.
    if (!prototype) {
      ContentErrors errors;
      SceneBuilder builder(world, library, set, errors);
      prototype = builder.buildTemplate("templates/menu/Workshop.json", 0);
      builder.finish(true);
      for (const ContentError& e : errors.list()) ADD_FAILURE() << e.text();
      if (!prototype) throw std::runtime_error("no workshop template");
    }
    // Spawned over the menu as the menu's spawner does: a copy of the hidden template.
    Entity& copy = world.instantiate(*prototype);
    // The copy starts out hidden like its template; the frame after this lets it start.
    copy.setActive(true);
    screen = &copy;
    frame();
    return *copy.getComponent<workshopui>();
  }

  // The screen is gone after this frame, so the reference passed in must not be used again.
  void close(workshopui& ui) {
    ui.back();
    frame();
  }

  // The default of -1 tells a key that was never written from a stored 0.
  std::int32_t data(int n) const { return prefs.getInt(keys::numbered(keys::kData, n), -1); }
  std::int32_t flag(int n) const { return prefs.getInt(keys::boolKey(n), -1); }

  // Declaration order matters from here on: world and library refer to the registry, balances to
  // prefs, and binding to balances.
  std::unique_ptr<Registry> registry = workshopRegistry();
  World world{*registry};
  ContentLibrary library{*registry, RS_CONTENT_DIR};
  ContentSet set;
  std::unique_ptr<AudioSystem> audio;
  MemoryPreferences prefs;
  // Money ends up in the same prefs, so comparing all entries before and after also catches a
  // payment.
  EncryptedPreferences balances{prefs, workshopTestKey(), [](std::string_view) {}};
  CurrencyController::StoreBinding binding{balances};
  Input input;
  WorkshopRoster* roster = nullptr;
  WorkshopCanvas* canvas = nullptr;
  WorkshopSpawner* spawner = nullptr;
  AudioSource* general = nullptr;
  Sound* sound = nullptr;
  helita* loader = nullptr;
  Ref<Entity> screen;
  Ref<Entity> prototype;
};

}  // namespace rs::test
