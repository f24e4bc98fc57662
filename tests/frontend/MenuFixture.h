/*
 * Gives the menu tests a complete world that needs no device, window or file. The constructor
 * registers the component types, connects the services and resets the shared statics. A test then
 * fills the store, calls menu() or builds its own entities, and drives time with frames() or
 * press(). Since menu() only wires and activates the manager, preferences written before the first
 * frame are still seen by its start.
 */
#pragma once
// The main menu's manager on a world with a silent sound bank, an in-memory store, scripted
// input and the recording scene manager: seven models, four panels, the stat labels, the
// two switches and the store's seven helicopter entries.

#include <memory>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/menu/ScreenOpen.h"
#include "frontend/menu/UIMNger.h"
#include "platform/app/HeadlessAppServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "player/HeliChoice.h"
#include "sound/RegisterSound.h"
#include "sound/Sound.h"

namespace rs::test {

class MenuTest : public ::testing::Test {
 protected:
  // The statics outlive a test, so a previous one could leave an instance from a destroyed world
  // or a choice already made. They are cleared before anything is created.
  MenuTest() {
    registerUi(registry);
    registerAudio(registry);
    registerEconomy(registry);
    registerSound(registry);
    registerFrontend(registry);
    Services& s = world.services();
    s.scenes = &scenes;
    s.audio = &audio;
    s.prefs = &prefs;
    s.input = &input;
    s.app = &app;
    Dbonus_Acast::resetHandOver();
    HeliRoster::instance = nullptr;
    Sound::Instance = nullptr;
    ScreenOpen::ison = false;
    HeliChoice::code = HeliChoice::kFirstCode;
  }
  // These two hold plain values that other tests in the same program may read, so they are also
  // put back at the end.
  ~MenuTest() override {
    ScreenOpen::ison = false;
    HeliChoice::code = HeliChoice::kFirstCode;
  }

  // An input frame is begun ahead of each world frame. An event meant for one particular frame has
  // to go between the two calls, as press() does it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      input.beginFrame();
      world.runFrame(1.0 / 60.0);
    }
  }

  // One frame with `key` pressed in it.
  void press(Key key) {
    input.beginFrame();
    input.keyDown(key);
    world.runFrame(1.0 / 60.0);
    // The release goes into a fresh input frame with no world step, so the next press of the same
    // key starts from a key that is up.
    input.beginFrame();
    input.keyUp(key);
  }

  Sound& soundBank() {
    Entity& root = world.createEntity("Sound");
    Sound& bank = root.addComponent<Sound>();
    bank.Asound = &source("General", &root);
    bank.music = &source("Music", &root);
    // The menu takes clips 1 and 9 for its ambience, so the list has to reach at least that far.
    // The samples are all zero.
    for (int i = 0; i < 12; ++i) {
      bank.clip.push_back(std::make_shared<AudioClip>("clip" + std::to_string(i), 8000,
                                                      std::vector<std::int16_t>(8000, 0)));
    }
    bank.music.get()->clip = bank.clip[0];
    return bank;
  }

  AudioSource& source(const char* name, Entity* parent = nullptr) {
    AudioSource& s = world.createEntity(name, parent).addComponent<AudioSource>();
    // Nothing may start on its own; a source found playing was started by the code under test.
    s.playOnAwake = false;
    return s;
  }

  Label& label(const char* name) { return world.createEntity(name).addComponent<Label>(); }

  Entity& panel(const char* name, bool shown) {
    Entity& e = world.createEntity(name);
    e.setActive(shown);
    return e;
  }

  // The manager with everything it shows; its creation and start run in the first frame.
  UIMNger& menu() {
    // Each call makes a new bank and points the member at it, so a test that builds several menus
    // destroys the old bank through this pointer first if it must go.
    bank = &soundBank();
    Entity& root = world.createEntity("Menu Manager");
    // Kept inactive until every field is set, so start never meets a half-wired manager.
    root.setActive(false);
    UIMNger& m = root.addComponent<UIMNger>();
    m.MainPanel = &panel("Main Panel", true);
    m.MissionPanel = &panel("Mission Panel", false);
    m.OpionPanel = &panel("Option Panel", false);
    m.ExitPanel = &panel("Exit Panel", false);
    const char* names[] = {"Gazzel", "Warsong", "Bomer", "Cobra", "MI17", "Attack", "Apachi"};
    // Runs parallel to the names above: place k is helicopter code k + 2 in both, and in the stats
    // added below.
    Ref<Entity>* models[] = {&m.gazzel, &m.warsong, &m.bomer, &m.cobra,
                             &m.mi,     &m.AttackHeli, &m.Apachii};
    for (int k = 0; k < 7; ++k) {
      *models[k] = &world.createEntity(std::string(names[k]) + " Model");
      auto stats = std::make_shared<Player>();
      stats->assetName = names[k];
      // The numbers differ per entry, so a label showing the wrong helicopter is noticed. Entry 2
      // gets speed 22 and turn rate 52.
      stats->speed = 20 + k;
      stats->HP = 1000 + 100 * k;
      stats->trunrate = 50 + k;
      stats->description = std::string("about ") + names[k];
      m.plyer.push_back(stats);
    }
    m.H_name = &label("Name");
    m.speed = &label("Speed");
    m.HP = &label("HP");
    m.Trunrate = &label("Turn");
    m.Desicrption = &label("Description");
    m.jet = &source("Jet");
    m.helisound = &source("Rotor");
    m.jet.get()->clip = bank->clip[9];
    m.helisound.get()->clip = bank->clip[1];
    m.snd = &world.createEntity("Sound Toggle").addComponent<Toggle>();
    m.msc = &world.createEntity("Music Toggle").addComponent<Toggle>();
    root.setActive(true);
    return m;
  }

  // Owns helicopter codes in this order (as the hangar would have sold them).
  void own(std::initializer_list<int> codes) {
    // Slots are handed out from 1 in the order given. For codes 2, 5, 3 this writes m2 = 1, m5 =
    // 2, m3 = 3, the ownership keys h1, h4, h2, and a count of 3.
    int slot = 0;
    for (int code : codes) {
      ++slot;
      prefs.setInt("m" + std::to_string(code), slot);
      prefs.setInt("h" + std::to_string(code - 1), code - 1);
    }
    prefs.setInt("count", slot);
  }

  // Declared before the world, so that it outlives the sources the world holds.
  AudioSystem audio{std::make_unique<HeadlessAudioBackend>(),
                    AudioOptions{.synthesiseClips = false}};
  MemoryPreferences prefs;
  Input input;
  HeadlessAppServices app;
  FakeScenes scenes;
  Registry registry;
  // Comes after the registry it is built from and the services it points to, so it is destroyed
  // before them.
  World world{registry};
  // Not owned, and null until menu() has run.
  Sound* bank = nullptr;
};

}  // namespace rs::test
