// The mission HUD's screen flow: the start panel, the countdown, pausing by button, keys, pad
// and focus, continuing, aborting, and the end screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "mission/UImanager.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RegisterAds.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "weapons/RocketSight.h"

namespace rs::testing {
namespace {

// Counts the hooks that run and the scaled waits that end, to show what a pause stops.
class Ticker : public Component {
 public:
  int steps = 0;
  int frames = 0;
  int waitsDone = 0;
  void start() override { startSequence(tick()); }
  void fixedUpdate() override { ++steps; }
  void update() override { ++frames; }

 private:
  Sequence tick() {
    for (;;) {
      co_await WaitSeconds(0.1f);
      ++waitsDone;
    }
  }
};

class TestRocketSight : public RocketSight {};

// Records the loads asked for.
class RecordingScenes : public SceneManager {
 public:
  std::vector<int> loads;
  int sceneCount() const override { return 3; }
  int activeSceneIndex() const override { return 2; }
  int sceneIndex(std::string_view) const override { return -1; }
  void loadScene(int index, LoadMode) override { loads.push_back(index); }
  void loadScene(std::string_view, LoadMode) override {}
  std::shared_ptr<SceneLoad> loadSceneAsync(int, LoadMode) override { return nullptr; }
  std::shared_ptr<SceneLoad> unloadSceneAsync(int) override { return nullptr; }
  void keepAcrossLoads(Entity&) override {}
};

Registry& flowRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerMission(registry);
    registerAds(registry);
    registry.add<Ticker>("Ticker");
    registry.add<TestRocketSight>("TestRocketSight");
    return true;
  }();
  (void)filled;
  return registry;
}

class PauseFlow : public PlayerWorld {
 protected:
  using Flow = UIGameController::Flow;

  PauseFlow() : PlayerWorld(flowRegistry()) {
    world.services().audio = &audio;
    world.services().scenes = &scenes;
    Entity& root = world.createEntity("Mission HUD");
    hud = &root.addComponent<UIGameController>();
    hud->boostTable = shippedBoostTable();
    auto panel = [&](const char* name, Entity* parent, bool active) {
      Entity& e = world.createEntity(name, parent ? parent : &root);
      e.setActive(active);
      return &e;
    };
    flightHud = panel("Flight HUD", nullptr, true);
    flightHud->setTag("5");
    radar = panel("Radar Picture", nullptr, true);
    radar->setTag("2");
    hud->Pause_Panel = panel("Pause Panel", nullptr, false);
    hud->Abort_panel = panel("Abort Panel", nullptr, false);
    Entity* start = panel("Start Panel", nullptr, false);
    hud->Start_panel = start;
    hud->instuction_panel = panel("Instructions", start, true);
    Entity* digits = panel("Countdown", start, false);
    hud->Countdown = &digits->addComponent<Label>();
    hud->Beep = &panel("Beep", nullptr, true)->addComponent<AudioSource>();
    hud->image = panel("Crosshair", nullptr, false);
    hud->Complete_screen_button = panel("Mission Complete", nullptr, false);
    Entity* message = panel("Message", nullptr, false);
    hud->mesg = &message->addComponent<Label>();
    Entity* ending = panel("End Screen", nullptr, false);
    hud->Mission_complete_panel = ending;
    hud->Mission_fail_panel = ending;
  }
  ~PauseFlow() override {
    world.clear();
    Advertising::instance = nullptr;
    RocketSight::instance = nullptr;
    UImanager::erocket = UImanager::Mrocket = UImanager::Hrocket = false;
  }

  // The player's helicopter as its template has it: flight on, registered on its start.
  Entity& spawnHelicopter() {
    Entity& heli = world.createEntity("Player");
    heli.setTag("P");
    heli.addComponent<GamePlayer_Selection>();
    flight = &heli.addComponent<HelicopterController>();
    return heli;
  }
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }
  // A key, pad button or focus loss between frames, as a person would give it.
  void pressAndRelease(Key key) {
    input.keyDown(key);
    step();
    input.beginFrame();
    input.keyUp(key);
    step();
    input.beginFrame();
  }

  bool shown(const Ref<Entity>& e) const { return e && e->activeSelf(); }
  bool countdownShown() const { return hud->Countdown->entity().activeSelf(); }
  float timeScale() const { return world.time().timeScale(); }

  RecordingScenes scenes;
  UIGameController* hud = nullptr;
  HelicopterController* flight = nullptr;
  Entity* flightHud = nullptr;
  Entity* radar = nullptr;
};

// The state table walked in order: each row an action and what the screen shows after it.
TEST_F(PauseFlow, StartCountdownPlayPauseContinueFollowTheStateTable) {
  struct Row {
    const char* action;
    Flow flow;
    float timeScale;
    bool flight, startPanel, instructions, digits, pausePanel, flightHud, radar;
    const char* label;  // the countdown digits, or null where they do not matter
  };
  // Flight on at first: the helicopter's template has it so; every pause turns it off.
  const Row rows[] = {
      {"helicopter registers", Flow::Start, 1, true, true, true, false, false, true, true, nullptr},
      {"START pressed", Flow::Countdown, 1, true, true, false, true, false, true, true, "3"},
      {"1 s later", Flow::Countdown, 1, true, true, false, true, false, true, true, "2"},
      {"2 s later", Flow::Countdown, 1, true, true, false, true, false, true, true, "1"},
      {"3 s later", Flow::Playing, 1, true, false, false, true, false, true, true, nullptr},
      {"back key", Flow::Paused, 0, false, false, false, true, true, false, false, nullptr},
      {"back key again", Flow::Paused, 0, false, false, false, true, true, false, false, nullptr},
      {"CONTINUE", Flow::Start, 1, false, true, true, false, false, true, true, nullptr},
      {"START again", Flow::Countdown, 1, false, true, false, true, false, true, true, "3"},
      {"2.9 s later", Flow::Countdown, 1, false, true, false, true, false, true, true, "1"},
      {"3 s after START", Flow::Playing, 1, true, false, false, true, false, true, true, nullptr},
  };
  std::size_t row = 0;
  auto check = [&] {
    ASSERT_LT(row, std::size(rows));
    const Row& r = rows[row++];
    SCOPED_TRACE(r.action);
    EXPECT_EQ(hud->flow(), r.flow);
    EXPECT_EQ(timeScale(), r.timeScale);
    EXPECT_EQ(flight->enabled(), r.flight);
    EXPECT_EQ(shown(hud->Start_panel), r.startPanel);
    EXPECT_EQ(shown(hud->instuction_panel), r.instructions);
    EXPECT_EQ(countdownShown(), r.digits);
    EXPECT_EQ(shown(hud->Pause_Panel), r.pausePanel);
    EXPECT_EQ(flightHud->activeSelf(), r.flightHud);
    EXPECT_EQ(radar->activeSelf(), r.radar);
    if (r.label) {
      EXPECT_EQ(hud->Countdown->text, r.label);
    }
  };

  step(2);  // the HUD starts before the helicopter exists
  spawnHelicopter();
  step(2);
  EXPECT_EQ(hud->heli.get(), &flight->entity());
  check();
  hud->start_paneloff();
  step();
  check();
  seconds(1.0f);
  check();
  seconds(1.0f);
  check();
  seconds(1.02f);  // a frame past the three seconds, clear of rounding
  check();
  pressAndRelease(Key::Escape);
  check();
  EXPECT_FLOAT_EQ(hud->c_down, 4.0f);
  hud->c_down = 1.5f;  // as if some of a countdown had run
  pressAndRelease(Key::Escape);
  check();
  EXPECT_FLOAT_EQ(hud->c_down, 4.0f);
  EXPECT_TRUE(hud->isradarcreen);
  hud->ContinueButton();
  step();
  check();
  EXPECT_FALSE(hud->isradarcreen);
  hud->start_paneloff();
  step();
  check();
  seconds(2.88f);
  check();
  seconds(0.14f);
  check();
}

// Pausing part-way through the countdown ends it: the start panel comes back and flight
// begins only after a full countdown from a new START.
TEST_F(PauseFlow, APausedCountdownDoesNotFinishOnItsOwn) {
  spawnHelicopter();
  step(2);
  hud->PauseButton();
  hud->ContinueButton();
  hud->start_paneloff();
  seconds(2.0f);
  hud->PauseButton();
  step(10);
  hud->ContinueButton();
  seconds(3.0f);
  EXPECT_EQ(hud->flow(), Flow::Start);
  EXPECT_TRUE(shown(hud->Start_panel));
  EXPECT_FALSE(flight->enabled());
}

TEST_F(PauseFlow, TheRadarHiddenAtThePauseStaysHiddenAfterIt) {
  spawnHelicopter();
  step(2);
  radar->setActive(false);
  hud->PauseButton();
  EXPECT_FALSE(hud->isradarcreen);
  hud->ContinueButton();
  EXPECT_FALSE(radar->activeSelf());
}

// Escape (the back key), P, the pad's Start and the window losing the focus all pause.
TEST_F(PauseFlow, BackKeyPadStartAndFocusLossPause) {
  struct Case {
    const char* what;
    void (*give)(Input&);
    void (*end)(Input&);
  };
  const Case cases[] = {
      {"Escape", [](Input& i) { i.keyDown(Key::Escape); }, [](Input& i) { i.keyUp(Key::Escape); }},
      {"P", [](Input& i) { i.keyDown(Key::P); }, [](Input& i) { i.keyUp(Key::P); }},
      {"pad Start", [](Input& i) { i.buttonDown(GamepadButton::Start); },
       [](Input& i) { i.buttonUp(GamepadButton::Start); }},
      {"focus lost", [](Input&) {}, [](Input& i) { i.loseFocus(); }},
  };
  spawnHelicopter();
  step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->ContinueButton();
    hud->start_paneloff();
    seconds(3.1f);
    ASSERT_EQ(hud->flow(), Flow::Playing);
    c.give(input);
    step();
    input.beginFrame();
    EXPECT_EQ(hud->flow(), Flow::Playing) << "pauses on the release, not the press";
    c.end(input);
    step();
    input.beginFrame();
    EXPECT_EQ(hud->flow(), Flow::Paused);
    EXPECT_TRUE(audio.paused());
    EXPECT_EQ(timeScale(), 0.0f);
  }
}

// "sound" 1 is the player's sound off: continuing, the countdown and leaving by abort keep
// the listener paused; "sound" 0 (or none) lets it go on each of them.
TEST_F(PauseFlow, TheSoundSettingDecidesWhetherTheListenerComesBack) {
  struct Case {
    const char* what;
    void (*act)(UIGameController&);
  };
  const Case cases[] = {
      {"continue", [](UIGameController& h) { h.ContinueButton(); }},
      {"countdown", [](UIGameController& h) { h.start_paneloff(); }},
      {"abort confirmed", [](UIGameController& h) {
         h.AbortButton();
         h.yes();
       }},
  };
  spawnHelicopter();
  step(2);
  for (const int sound : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", sound " + std::to_string(sound));
      prefs.setInt("sound", sound);
      hud->PauseButton();
      ASSERT_TRUE(audio.paused());
      c.act(*hud);
      step();  // the countdown's sequence makes its first move in the frame
      EXPECT_EQ(audio.paused(), sound == 1);
    }
  }
  EXPECT_EQ(scenes.loads, (std::vector<int>{0, 0}));  // each YES leaves for the main menu
}

TEST_F(PauseFlow, AbortAsksFirstAndNoGoesBackToTheStartPanel) {
  spawnHelicopter();
  step(2);
  hud->PauseButton();
  hud->AbortButton();
  EXPECT_TRUE(hud->ison);
  EXPECT_TRUE(shown(hud->Abort_panel));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(scenes.loads.empty());
  hud->ContinueButton();  // NO
  EXPECT_FALSE(shown(hud->Abort_panel));
  EXPECT_FALSE(shown(hud->Pause_Panel));
  EXPECT_EQ(hud->flow(), Flow::Start);
  hud->PauseButton();
  hud->AbortButton();
  hud->yes();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(scenes.loads, std::vector<int>{0});
}

// While paused, physics steps and scaled waits stand still and frame hooks run on: the
// pickups' message stays up until a second of play has passed after the pause.
TEST_F(PauseFlow, APauseStopsStepsAndScaledWaitsWhileFrameWorkGoesOn) {
  spawnHelicopter();
  Ticker& ticker = world.createEntity("Ticker").addComponent<Ticker>();
  auto& launcher = world.createEntity("Rockets").addComponent<TestRocketSight>();
  RocketSight::instance = &launcher;
  step(2);
  hud->mesg->entity().setActive(true);
  hud->Text_hiding();
  seconds(0.5f);
  hud->PauseButton();
  const int steps = ticker.steps;
  const int frames = ticker.frames;
  const int waits = ticker.waitsDone;
  launcher.aim_check = true;
  step(100);
  EXPECT_EQ(ticker.steps, steps);
  EXPECT_EQ(ticker.waitsDone, waits);
  EXPECT_EQ(ticker.frames, frames + 100);
  EXPECT_TRUE(hud->image->activeSelf()) << "the crosshair follows the lock while paused";
  EXPECT_TRUE(hud->mesg->entity().activeSelf());
  hud->ContinueButton();
  seconds(0.4f);
  EXPECT_TRUE(hud->mesg->entity().activeSelf());
  seconds(0.2f);
  EXPECT_FALSE(hud->mesg->entity().activeSelf());
  EXPECT_GT(ticker.steps, steps);
  launcher.aim_check = false;
  step();
  EXPECT_FALSE(hud->image->activeSelf());
  world.destroy(launcher.entity());
  step(2);
  EXPECT_FALSE(hud->image->activeSelf()) << "no launcher, no crosshair";
}

// An end screen ends the pause flow: keys no longer pause over it, and the helicopter's
// wreck going does not bring the start panel back or give time back behind the screen.
TEST_F(PauseFlow, OverAnEndScreenNothingPausesOrResumes) {
  Entity& heli = spawnHelicopter();
  step(2);
  hud->start_paneloff();
  seconds(3.1f);
  hud->Failed_panel();
  world.time().setTimeScale(0.0f);  // as the dying hull does
  world.destroy(heli);
  step(2);
  pressAndRelease(Key::Escape);
  input.loseFocus();
  step(2);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(shown(hud->Pause_Panel));
  EXPECT_FALSE(shown(hud->Start_panel));
  std::vector<Entity*> all;
  world.allEntities(all);
  int screens = 0;
  for (Entity* e : all) screens += e->name() == "End Screen" && e->activeSelf() ? 1 : 0;
  EXPECT_EQ(screens, 1);
}

TEST_F(PauseFlow, MissionCompleteAsksForAnInterstitialAndPutsUpTheEndScreen) {
  spawnHelicopter();
  Advertising& ads = world.createEntity("Advertising").addComponent<Advertising>();
  ads.playHud = flightHud;
  step(2);
  hud->Complete_screen_button->setActive(true);
  hud->Complete_panel();
  EXPECT_FALSE(shown(hud->Complete_screen_button));
  std::vector<Entity*> all;
  world.allEntities(all);
  int screens = 0;
  for (Entity* e : all) screens += e->name() == "End Screen" && e->activeSelf() ? 1 : 0;
  EXPECT_EQ(screens, 1);
  // Asked while the clock still runs: the card waits for the end screen to stop time.
  EXPECT_TRUE(ads.interstitialWaiting());
  EXPECT_FALSE(ads.cardShowing());
  world.time().setTimeScale(0.0f);
  step();
  EXPECT_TRUE(ads.cardShowing());
}

TEST_F(PauseFlow, TheWeaponPanelsFollowTheDifficultyFlags) {
  auto& manager = world.createEntity("UI Manager").addComponent<UImanager>();
  Entity* panels[6];
  Ref<Entity>* fields[] = {&manager.easyAirToAir,   &manager.easyRocketMisile,
                           &manager.MediumAirToAir, &manager.MediumRocketMisile,
                           &manager.hardAirToAir,   &manager.hardRocketMisile};
  for (int i = 0; i < 6; ++i) {
    panels[i] = &world.createEntity("Panel " + std::to_string(i));
    *fields[i] = panels[i];
  }
  panels[3]->setActive(false);
  step();
  // No flag: the panels stay as the scene has them.
  EXPECT_FALSE(panels[3]->activeSelf());
  EXPECT_TRUE(panels[0]->activeSelf());
  struct Case {
    bool e, m, h;
    int firstShown;
  };
  for (const Case& c : {Case{true, false, false, 0}, Case{false, true, false, 2},
                        Case{false, false, true, 4}, Case{true, true, true, 0}}) {
    UImanager::erocket = c.e;
    UImanager::Mrocket = c.m;
    UImanager::Hrocket = c.h;
    step();
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(panels[i]->activeSelf(), i / 2 == c.firstShown / 2) << i << " " << c.firstShown;
    }
  }
}

}  // namespace
}  // namespace rs::testing
