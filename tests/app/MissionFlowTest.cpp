// A mission's frame furniture with the shipped content: the end screens' ways out while time
// stands still, the revival, and the one sound bank every scene has.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "economy/CurrencyController.h"
#include "economy/Dbonus_Acast.h"
#include "platform/audio/AudioSource.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/render/HeadlessRenderer.h"
#include "player/FlightHud.h"
#include "player/HeleHitEffects.h"
#include "sound/Sound.h"

namespace rs::test {
namespace {

constexpr double kDt = 1.0 / 60.0;

SessionSetup headlessGame() {
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = defaultContentDir();
  setup.heli = 5;
  return setup;
}

class ShippedMission : public ::testing::Test {
 protected:
  ShippedMission() { Dbonus_Acast::resetHandOver(); }
  ~ShippedMission() override { Dbonus_Acast::resetHandOver(); }

  void frames(GameSession& session, int count) {
    for (int i = 0; i < count; ++i) session.frame().run(kDt);
  }
  bool shows(GameSession& session, const char* text) {
    auto* renderer = dynamic_cast<HeadlessRenderer*>(session.world().services().renderer);
    return renderer && renderer->recordingCanvas().showsText(text);
  }
  // Presses the key at `at` seconds of real time.
  static void press(GameSession& session, const char* key, double at) {
    std::string error;
    const std::string t = std::to_string(at);
    const std::string t2 = std::to_string(at + 0.1);
    auto script = InputScript::parse(R"([{"at": )" + t + R"(, "type": "key_down", "key": ")" + key +
                                         R"("}, {"at": )" + t2 + R"(, "type": "key_up", "key": ")" +
                                         key + R"("}])",
                                     "press.json", error);
    ASSERT_TRUE(script) << error;
    session.play(*script);
  }
};

struct WayOut {
  const char* level;
  const char* key;
  const char* arrivesIn;
};

// The hull stops time and puts the screen up; a button press still leaves, through the
// loading screen where the level has a tally, straight away where it has none.
TEST_F(ShippedMission, TheFailureScreenLeavesWhileTimeStandsStill) {
  for (const WayOut& way : {WayOut{"Level1", "M", "main menu"}, WayOut{"Level1", "Return", "Level1"},
                            WayOut{"Sea", "Return", "Sea"}}) {
    SCOPED_TRACE(std::string(way.level) + ", " + way.key);
    GameSession session(headlessGame());
    // Pressed at 0.5 s of real time, well after the screen is up.
    std::string error;
    auto script = InputScript::parse(std::string(R"([{"at": 0.5, "type": "key_down", "key": ")") +
                                         way.key + R"("}, {"at": 0.6, "type": "key_up", "key": ")" +
                                         way.key + R"("}])",
                                     "press.json", error);
    ASSERT_TRUE(script) << error;
    session.play(*script);
    ASSERT_TRUE(session.start(way.level).ok());
    frames(session, 10);
    ASSERT_TRUE(FlightHud::instance);
    session.world().time().setTimeScale(0.0f);
    FlightHud::instance->Failed_panel();
    frames(session, 10);
    EXPECT_TRUE(shows(session, "MISSION FAILED"));
    EXPECT_EQ(session.sceneName(), way.level);
    EXPECT_EQ(session.world().time().timeScale(), 0.0f);

    bool loadingSeen = false;
    for (int i = 0; i < 600 && (i < 30 || session.sceneName() != way.arrivesIn); ++i) {
      frames(session, 1);
      loadingSeen = loadingSeen || session.sceneName() == "Loading";
    }
    EXPECT_EQ(session.sceneName(), way.arrivesIn);
    EXPECT_EQ(loadingSeen, std::string(way.level) != "Sea");
    EXPECT_EQ(session.world().time().timeScale(), 1.0f);
    EXPECT_FALSE(shows(session, "MISSION FAILED"));
  }
}

// The hull gives out in level 1 (a kill mission keeps the wreck): the failure screen offers
// the revival, and its key pays 10 gold for a full hull with time running again.
TEST_F(ShippedMission, TheFailureScreenRevivesForTenGold) {
  GameSession session(headlessGame());
  press(session, "G", 1.0);
  ASSERT_TRUE(session.start("Level1").ok());
  frames(session, 10);
  HeleHitEffects* hull = HeleHitEffects::instance.get();
  ASSERT_NE(hull, nullptr);
  const float full = hull->Maxdata;
  hull->TakeDemage(full + 1.0f);
  frames(session, 10);
  EXPECT_EQ(session.world().time().timeScale(), 0.0f);
  for (const char* text : {"MISSION FAILED", "REVIVE (10 GOLD)", "WATCH VIDEO", "RESTART",
                           "MAIN MENU", "DESTRUCTION BONUS", "AMMUNITION COST"}) {
    EXPECT_TRUE(shows(session, text)) << text;
  }
  frames(session, 60);  // past the press
  EXPECT_FALSE(shows(session, "MISSION FAILED"));
  EXPECT_EQ(session.world().time().timeScale(), 1.0f);
  EXPECT_EQ(hull->Maxhealth, full);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_EQ(session.sceneName(), "Level1");
}

// The complete screen pays level 1's worked figures and counts them up on screen, then its
// first button leaves for the next level through the loading screen.
TEST_F(ShippedMission, TheCompleteScreenCountsUpItsTotalAndLeavesForTheNextLevel) {
  GameSession session(headlessGame());
  press(session, "Return", 1.0);
  ASSERT_TRUE(session.start("End Panels").ok());
  frames(session, 30);
  for (const char* text : {"MISSION COMPLETE", "930", "1000", "NEXT LEVEL", "RESTART",
                           "MAIN MENU"}) {
    EXPECT_TRUE(shows(session, text)) << text;
  }
  EXPECT_EQ(CurrencyController::GetCash(), 30930);
  bool loadingSeen = false;
  for (int i = 0; i < 600 && session.sceneName() != "Level2"; ++i) {
    frames(session, 1);
    loadingSeen = loadingSeen || session.sceneName() == "Loading";
  }
  EXPECT_TRUE(loadingSeen);
  EXPECT_EQ(session.sceneName(), "Level2");
  EXPECT_EQ(session.world().time().timeScale(), 1.0f);
}

// One bank a scene: two would fight over the current instance and play every clip twice.
TEST_F(ShippedMission, EverySceneHasOneSoundBankWithEveryClipAndTheMenuMusic) {
  for (const char* scene : {"main menu", "Level1", "Level30", "Sea"}) {
    SCOPED_TRACE(scene);
    GameSession session(headlessGame());
    ASSERT_TRUE(session.start(scene).ok());
    frames(session, 2);
    std::vector<Entity*> all;
    session.world().allEntities(all);
    int banks = 0;
    for (const Entity* e : all) banks += e->getComponent<Sound>() ? 1 : 0;
    EXPECT_EQ(banks, 1);
    Sound* bank = Sound::Instance.get();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->clip.size(), 12u);
    for (const auto& c : bank->clip) EXPECT_TRUE(c);
    for (const Ref<AudioSource>* source : {&bank->pbhit, &bank->prhit, &bank->enemyhits}) {
      ASSERT_TRUE(*source);
      EXPECT_FALSE((*source)->isPlaying());
    }
    // The radio may already report a lock: an enemy can lie in the missile cone at the start.
    ASSERT_TRUE(bank->radio);
    ASSERT_TRUE(bank->Asound);
    const bool level = std::string(scene) != "main menu";
    // The engine of the helicopter shown: on the menu's stand, or the one a level spawned.
    EXPECT_TRUE(bank->Asound->isPlaying());
    ASSERT_TRUE(bank->music);
    ASSERT_TRUE(bank->music->clip);
    EXPECT_EQ(bank->music->clip->assetName, "menu_music");
    EXPECT_TRUE(bank->music->loop);
    EXPECT_EQ(bank->music->isPlaying(), !level);
    ASSERT_TRUE(bank->pbhit->clip && bank->prhit->clip);
  }
}

}  // namespace
}  // namespace rs::test
