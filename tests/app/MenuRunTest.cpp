// The shipped main menu played headless: what it shows on a fresh store, a win that unlocks
// the next level, and the road from the mission panel into level 1.

#include <gtest/gtest.h>

#include "HeadlessPlay.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs::test {
namespace {

using MenuRun = HeadlessPlay;

TEST_F(MenuRun, FreshMenuGrantsTheFirstHelicopterAndOpensOnlyLevelOne) {
  const nlohmann::json report = play("--scene 0 --frames 10 --seed 1 --data-dir " +
                                     (dir_ / "data").string());
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["menu"], (nlohmann::json{{"panel", "main"},
                                            {"hel", {2}},
                                            {"count", 1},
                                            {"selected", 2},
                                            {"game_start", 0},
                                            {"unlocked", {1}},
                                            {"finished", nlohmann::json::array()},
                                            {"screen_open", false}}));
}

class MenuRunByDevice : public MenuRun, public ::testing::WithParamInterface<const char*> {};

// The same trip by keyboard, by the pad's focus alone and by mouse clicks.
TEST_P(MenuRunByDevice, MissionsThenPlayStartsTheChosenUnlockedLevel) {
  {
    // Level 1 won before: level 2 is open and is the one the mission panel picks.
    SqlitePreferences store(dir_ / "data");
    store.setInt("isFinished1", 1);
    store.setInt("game_start", 1);
    ASSERT_TRUE(store.flush());
  }
  const std::string input = GetParam();
  const std::string args = "--scene 0 --seed 1 --data-dir " + (dir_ / "data").string();
  const nlohmann::json onPanel = play(args + " --frames 30", input);
  ASSERT_FALSE(onPanel.is_discarded());
  EXPECT_EQ(onPanel["menu"]["panel"], "missions");
  EXPECT_EQ(onPanel["menu"]["unlocked"], (nlohmann::json{1, 2}));
  EXPECT_EQ(onPanel["menu"]["finished"], (nlohmann::json{1}));

  const nlohmann::json inLevel = play(args + " --frames 200", input);
  ASSERT_FALSE(inLevel.is_discarded());
  EXPECT_EQ(inLevel["scene"], "Level2");
  EXPECT_TRUE(inLevel["menu"].is_null());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, MenuRunByDevice,
    ::testing::Values(
        // Return on MISSIONS, Return on PLAY.
        R"({"events": [
            {"at": 0.2, "type": "key_down", "key": "Return"},
            {"at": 0.3, "type": "key_up", "key": "Return"},
            {"at": 0.6, "type": "key_down", "key": "Return"},
            {"at": 0.7, "type": "key_up", "key": "Return"}]})",
        // The first press shows the focus on MISSIONS; A; right onto PLAY; A.
        R"({"events": [
            {"at": 0.2, "type": "gamepad_down", "button": "dpdown"},
            {"at": 0.25, "type": "gamepad_up", "button": "dpdown"},
            {"at": 0.4, "type": "gamepad_down", "button": "a"},
            {"at": 0.45, "type": "gamepad_up", "button": "a"},
            {"at": 0.6, "type": "gamepad_down", "button": "dpright"},
            {"at": 0.65, "type": "gamepad_up", "button": "dpright"},
            {"at": 0.8, "type": "gamepad_down", "button": "a"},
            {"at": 0.85, "type": "gamepad_up", "button": "a"}]})",
        // Clicks on MISSIONS and PLAY (pixels from the bottom left of 1280x720).
        R"({"events": [
            {"at": 0.2, "type": "pointer_down", "x": 1110, "y": 530, "button": 0},
            {"at": 0.3, "type": "pointer_up", "x": 1110, "y": 530, "button": 0},
            {"at": 0.6, "type": "pointer_down", "x": 1040, "y": 200, "button": 0},
            {"at": 0.7, "type": "pointer_up", "x": 1040, "y": 200, "button": 0}]})"));

}  // namespace
}  // namespace rs::test
