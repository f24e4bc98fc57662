// The advertising cards: a video pays only when it plays to its end, the setting turns
// interstitials and banners off, no card covers play, and the cards draw above the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ads/Advertising.h"
#include "platform/ads/RegisterAds.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/UiFixture.h"

namespace rs::test {
namespace {

class AdCards : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  AdCards() : registry_(makeRegistry()), world_(*registry_) {
    world_.services().input = &input_;
    world_.services().prefs = &prefs_;
    input_.setScreenSize(Vec2(1280.0f, 720.0f));
    system_ = &world_.createEntity("EventSystem").addComponent<UiSystem>();
    Entity& receiver = world_.createEntity("Rewards");
    rewards_ = &receiver.addComponent<Target>();
    ads_ = &world_.createEntity("Advertising").addComponent<Advertising>();
    ads_->onVideoFinished.push_back(OperationBinding{&receiver, "Target", "Hit", {}});
    ads_->onVideoFailed.push_back(OperationBinding{&receiver, "Target", "Press", {}});
    ads_->onInterstitialClosed.push_back(OperationBinding{&receiver, "Target", "Release", {}});
    frames(1);
  }
  ~AdCards() override {
    world_.clear();
    Advertising::instance = nullptr;
  }

  static std::unique_ptr<Registry> makeRegistry() {
    auto r = std::make_unique<Registry>();
    registerUi(*r);
    registerAds(*r);
    r->add<Target>("Target")
        .operation("Hit", &Target::Hit)
        .operation("Press", &Target::Press)
        .operation("Release", &Target::Release);
    return r;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_.runFrame(kDt);
      input_.beginFrame();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  RecordingCanvas& drawn() {
    recorder_.calls.clear();
    system_->draw(recorder_);
    return recorder_;
  }
  bool showsTextStarting(std::string_view start) {
    for (const DrawCall& c : drawn().calls) {
      if (c.kind == DrawCall::Text && c.text.rfind(start, 0) == 0) return true;
    }
    return false;
  }
  int finished() const { return rewards_->hits; }
  int failed() const { return rewards_->presses; }
  int closed() const { return rewards_->releases; }
  // A mission being played: the flight HUD shown and the clock running.
  Entity& missionHud() {
    Entity& hud = world_.createEntity("Flight HUD");
    ads_->playHud = &hud;
    return hud;
  }

  std::unique_ptr<Registry> registry_;
  Input input_;
  MemoryPreferences prefs_;
  World world_;
  UiSystem* system_ = nullptr;
  Target* rewards_ = nullptr;
  Advertising* ads_ = nullptr;
  RecordingCanvas recorder_;
};

// The countdown runs on real time, so a video plays while the game's clock stands still.
TEST_F(AdCards, AVideoPlayedToItsEndPaysOnce) {
  world_.time().setTimeScale(0.0f);
  ads_->ShowRewardedVideo();
  frames(1);
  EXPECT_TRUE(ads_->cardShowing());
  EXPECT_TRUE(drawn().hasText("VIDEO"));
  EXPECT_TRUE(drawn().hasText("Reward in 5"));
  seconds(2.5);
  EXPECT_TRUE(drawn().hasText("Reward in 3"));
  EXPECT_EQ(finished(), 0);
  seconds(2.6);
  EXPECT_FALSE(ads_->cardShowing());
  EXPECT_FALSE(drawn().hasText("VIDEO"));
  seconds(5.0);
  EXPECT_EQ(finished(), 1);
  EXPECT_EQ(failed(), 0);
}

// Closed with its X (or the key on it) before the end: failed, and nothing paid later.
TEST_F(AdCards, AVideoClosedEarlyDoesNotPay) {
  ads_->ShowRewardedVideo();
  seconds(2.0);
  input_.keyDown(Key::Escape);
  frames(1);
  input_.keyUp(Key::Escape);
  frames(1);
  EXPECT_FALSE(ads_->cardShowing());
  seconds(5.0);
  EXPECT_EQ(failed(), 1);
  EXPECT_EQ(finished(), 0);
  // A card already up refuses a second video.
  ads_->ShowRewardedVideo();
  ads_->ShowRewardedVideo();
  EXPECT_EQ(failed(), 2);
}

TEST_F(AdCards, TheSettingTurnsInterstitialsAndBannersOffButNotVideos) {
  prefs_.setInt(Advertising::kSettingKey, 1);
  ads_->ShowInterstitial();
  ads_->ShowBanner();
  frames(1);
  EXPECT_FALSE(ads_->cardShowing());
  EXPECT_FALSE(ads_->bannerShowing());
  ads_->ShowRewardedVideo();
  EXPECT_TRUE(ads_->cardShowing());
  ads_->CloseCard();

  prefs_.setInt(Advertising::kSettingKey, 0);
  ads_->ShowBanner();
  ads_->ShowInterstitial();
  frames(1);
  EXPECT_TRUE(ads_->bannerShowing());
  EXPECT_TRUE(ads_->cardShowing());
  EXPECT_TRUE(drawn().hasText("ADVERTISEMENT"));
  EXPECT_TRUE(showsTextStarting("AD "));  // the banner's strip
  ads_->CloseCard();
  EXPECT_EQ(closed(), 1);
  ads_->HideBanner();
  EXPECT_FALSE(ads_->bannerShowing());
}

TEST_F(AdCards, NoCardCoversPlay) {
  missionHud();
  ads_->ShowRewardedVideo();
  EXPECT_EQ(failed(), 1);
  ads_->ShowInterstitial();
  seconds(1.0);
  EXPECT_FALSE(ads_->cardShowing());
  EXPECT_TRUE(ads_->interstitialWaiting());

  world_.time().setTimeScale(0.0f);  // paused, or an end panel up
  frames(1);
  EXPECT_TRUE(ads_->cardShowing());
  EXPECT_FALSE(ads_->interstitialWaiting());
  ads_->CloseCard();
  ads_->ShowRewardedVideo();
  frames(1);
  ASSERT_TRUE(ads_->cardShowing());

  // Play resumes under the video: the card gives way, and the video has failed.
  world_.time().setTimeScale(1.0f);
  frames(1);
  EXPECT_FALSE(ads_->cardShowing());
  EXPECT_EQ(failed(), 2);
  EXPECT_EQ(finished(), 0);
  EXPECT_EQ(closed(), 1);
}

// Over an end screen's canvas (which sorts above the HUD) the card still draws last, and its
// shade takes the pointer from the screen's button.
TEST_F(AdCards, TheCardDrawsAboveEveryCanvasAndTakesThePointer) {
  Entity& screen = world_.createEntity("End Screen");
  screen.addComponent<RectTransform>();
  screen.addComponent<UiCanvas>().sortingOrder = 10;
  Entity& title = world_.createEntity("Title", &screen);
  title.addComponent<RectTransform>().fillParent();
  title.addComponent<Label>().text = "MISSION FAILED";
  title.addComponent<Image>();
  Button& restart = title.addComponent<Button>();
  restart.onClick.push_back(OperationBinding{&rewards_->entity(), "Target", "Hit", {}});
  world_.time().setTimeScale(0.0f);
  ads_->ShowRewardedVideo();
  frames(1);
  const auto texts = drawn().ofKind(DrawCall::Text);
  auto at = [&](std::string_view text) {
    return std::find_if(texts.begin(), texts.end(), [&](const DrawCall& c) { return c.text == text; });
  };
  ASSERT_NE(at("MISSION FAILED"), texts.end());
  ASSERT_NE(at("VIDEO"), texts.end());
  EXPECT_LT(at("MISSION FAILED"), at("VIDEO"));

  const Vec2 centre(640.0f, 360.0f);
  input_.pointerDown(0, centre);
  frames(1);
  input_.pointerUp(0, centre);
  frames(1);
  EXPECT_EQ(finished(), 0) << "the screen's button under the card took the click";
}

}  // namespace
}  // namespace rs::test
