// The bot plays a level through the input alone: a run fed the keys and pointer moves it
// wrote, without the bot, ends exactly as the bot's own run; and the bot wins level 1.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ShippedSession.h"
#include "app/GameSession.h"
#include "app/Report.h"
#include "bot/BotPlayer.h"
#include "platform/app/GameFrame.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPipeline.h"
#include "player/HeleHitEffects.h"

namespace rs::test {
namespace {

constexpr double kDt = 1.0 / 30.0;
constexpr int kRightButton = 1;

// What went down or up in one frame, as the window's devices would report it.
struct FrameEvents {
  std::vector<Key> down;
  std::vector<Key> up;
  bool pointerDown = false;
  bool pointerUp = false;
  Vec2 pointer{0.0f};
  bool pad = false;  // a gamepad is connected, its left stick at:
  Vec2 stick{0.0f};
};

// Polled after the bot: writes down what the bot pressed this frame.
class Recorder : public InputBackend {
 public:
  explicit Recorder(const Input& input) : input_(input) {}
  void poll(const InputClock&) override {
    FrameEvents f;
    for (std::size_t k = 1; k < static_cast<std::size_t>(Key::Count); ++k) {
      const auto key = static_cast<Key>(k);
      if (input_.getKeyDown(key)) f.down.push_back(key);
      if (input_.getKeyUp(key)) f.up.push_back(key);
    }
    f.pointerDown = input_.getMouseButtonDown(kRightButton);
    f.pointerUp = input_.getMouseButtonUp(kRightButton);
    f.pointer = input_.pointerPosition();
    f.pad = input_.gamepadConnected();
    f.stick = Vec2(input_.axis(GamepadAxis::LeftX), input_.axis(GamepadAxis::LeftY));
    frames.push_back(f);
  }
  std::vector<FrameEvents> frames;

 private:
  const Input& input_;
};

// Plays the recorded frames back into the input, one a frame.
class Replayer : public InputBackend {
 public:
  Replayer(Input& input, const std::vector<FrameEvents>& frames) : input_(input), frames_(frames) {}
  void poll(const InputClock&) override {
    if (next_ >= frames_.size()) return;
    const FrameEvents& f = frames_[next_++];
    for (const Key key : f.up) input_.keyUp(key);
    for (const Key key : f.down) input_.keyDown(key);
    if (f.pointerDown) input_.pointerDown(kRightButton, f.pointer);
    if (f.pointerUp) input_.pointerUp(kRightButton, f.pointer);
    if (!f.pointerDown && !f.pointerUp) input_.pointerMove(f.pointer);
    if (f.pad != input_.gamepadConnected()) input_.setGamepadConnected(f.pad);
    input_.setAxis(GamepadAxis::LeftX, f.stick.x);
    input_.setAxis(GamepadAxis::LeftY, f.stick.y);
  }

 private:
  Input& input_;
  const std::vector<FrameEvents>& frames_;
  std::size_t next_ = 0;
};

class BotPlayTest : public ::testing::Test {
 protected:
  ~BotPlayTest() override { clearClassWide(); }

  static void clearClassWide() { clearSessionClassWide(); }

  static std::unique_ptr<GameSession> session(bool bot, const std::string& scene = "Level1",
                                              int heli = 4,
                                              std::vector<std::string> upgrades = {},
                                              int scheme = 0) {
    clearClassWide();
    SessionSetup setup;
    setup.headless = true;
    setup.contentDir = RS_CONTENT_DIR;
    setup.heli = heli;  // level 1: the Bomer, as the difficulty table has it
    setup.upgrades = std::move(upgrades);
    setup.bot = bot;
    setup.scheme = scheme;
    auto s = std::make_unique<GameSession>(setup);
    EXPECT_TRUE(s->start(scene).ok());
    return s;
  }

  void playAndReplay(int scheme);

  static std::string report(GameSession& s) {
    return buildReport(s.world(), RunSummary{s.sceneName(), s.data().reportEntries(), {}, {}});
  }
};

TEST_F(BotPlayTest, WinsLevelOneThroughTheInputAlone) {
  // The tilt scheme (keys and a right-button drag) and the joystick scheme (a pad's stick).
  for (const int scheme : {0, 1}) {
    SCOPED_TRACE(scheme == 0 ? "tilt scheme" : "joystick scheme");
    playAndReplay(scheme);
  }
}

void BotPlayTest::playAndReplay(int scheme) {
  std::string botReport;
  std::vector<FrameEvents> frames;
  {
    auto played = session(true, "Level1", 4, {}, scheme);
    Recorder recorder(played->input());
    played->frame().input().addBackend(recorder);
    const BotPlayer& bot = *played->bot();
    // Until the end screen has been pressed through and the next level is loading.
    int after = -1;
    for (int i = 0; i < 3600 && after != 0; ++i) {
      played->frame().run(kDt);
      if (after > 0) --after;
      if (after < 0 && !bot.missions().empty() &&
          bot.missions()[0].outcome != BotOutcome::Running) {
        after = 120;
      }
    }
    ASSERT_FALSE(bot.missions().empty());
    const BotMission& first = bot.missions()[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.outcome, BotOutcome::Won);
    EXPECT_GT(first.seconds, 5.0);
    EXPECT_GT(first.hull, 0.0f);
    botReport = report(*played);
    frames = std::move(recorder.frames);
    played->frame().input().removeBackend(recorder);
  }
  ASSERT_FALSE(frames.empty());
  EXPECT_NE(botReport.find("\"finished\": [\n      1\n    ]"), std::string::npos);

  auto replayed = session(false, "Level1", 4, {}, scheme);
  Replayer replayer(replayed->input(), frames);
  replayed->frame().input().addBackend(replayer);
  for (std::size_t i = 0; i < frames.size(); ++i) replayed->frame().run(kDt);
  EXPECT_EQ(report(*replayed), botReport);
  replayed->frame().input().removeBackend(replayer);
}

TEST_F(BotPlayTest, GoesOnFromEachEndAsAPlayerWould) {
  struct Case {
    const char* scene;
    int heli;
    std::vector<std::string> upgrades;
    std::vector<int> levels;  // the missions it starts, in order
    BotOutcome first;         // how the first one ended
    bool shotDown = false;    // the hull is destroyed seven seconds into each flight
  };
  const Case cases[] = {
      // A win: NEXT LEVEL (with the rockets' key, held to the last kill, let go first).
      {"Level2", 8, {"DMG1", "R1", "M1"}, {2, 3}, BotOutcome::Won},
      // A loss: RESTART, the same level again.
      {"Level1", 4, {}, {1, 1}, BotOutcome::Lost, true},
      // Lost three times in a row: the campaign starts over at level 1, by the main menu.
      {"Level2", 4, {}, {2, 2, 2, 1}, BotOutcome::Lost, true},
      // After the last level: MAIN MENU, MISSIONS, level 1 on the strip, PLAY.
      {"Level30", 8, {"DMG1", "R1", "M1"}, {30, 1}, BotOutcome::Won},
      // A fresh start in the menu: MISSIONS stays locked until the workshop was opened.
      {"0", 4, {}, {1}, BotOutcome::Running},
  };
  for (const Case& c : cases) {
    auto played = session(true, c.scene, c.heli, c.upgrades);
    const BotPlayer& bot = *played->bot();
    for (int i = 0; i < 12000 && bot.missions().size() < c.levels.size(); ++i) {
      played->frame().run(kDt);
      const bool flying = !bot.missions().empty() &&
                          bot.missions().back().outcome == BotOutcome::Running &&
                          bot.missions().back().seconds > 7.0;
      if (c.shotDown && flying) {
        HeleHitEffects* hull = HeleHitEffects::instance.get();
        if (hull && hull->currentHitPoints() > 0.0f) hull->TakeDemage(1e6f);
      }
    }
    std::vector<int> levels;
    for (const BotMission& m : bot.missions()) levels.push_back(m.level);
    EXPECT_EQ(levels, c.levels) << c.scene;
    if (!levels.empty()) {
      EXPECT_EQ(bot.missions()[0].outcome, c.first) << c.scene;
    }
  }
}

}  // namespace
}  // namespace rs::test
