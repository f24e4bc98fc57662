#pragma once
// The game's advertising facade. There is no ad network: a rewarded video is an in-game card
// that plays for a few seconds with a countdown and may be closed early (closed early is not
// finished: no reward); an interstitial is a card with a close button; a banner is a strip
// shown and hidden on request. Cards run on unscaled frame time, so they play while the game
// is paused or an end panel has stopped time. Outcomes reach the game through the bound
// events. The cards are built in code, on the first request, on a canvas of their own that
// draws above every other.
//
// Rules:
// - No card covers play. A mission is being played while the clock runs (time scale above 0)
//   and `playHud` (the mission's in-flight HUD group) is shown. Then a rewarded video is
//   refused at once (onVideoFailed), an interstitial waits until play stops (a pause, an end
//   panel) and shows then, and a card already up closes when play resumes (a video closed
//   so has failed).
// - One card at a time: a video asked for while a card is up fails; a second interstitial is
//   dropped.
// - The preference "ads" (kSettingKey) set to 1 turns interstitials and banners off;
//   rewarded videos stay, since the player asks for those.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace rs {

class Label;
class Image;
class RectTransform;

class Advertising : public Component {
 public:
  static inline Ref<Advertising> instance;  // the current facade
  static constexpr std::string_view kSettingKey = "ads";  // 0 (absent): on; 1: off

  float videoSeconds = 5.0f;  // how long a rewarded video plays
  Ref<Entity> playHud;        // the mission's in-flight HUD; absent outside missions
  // What the menu's video reward panel gives for a video of this facade: dollars, vouchers
  // (when iscash is off), else gold.
  bool iscash = false;
  bool IsEssential = false;
  std::vector<OperationBinding> onVideoFinished;  // a rewarded video played to its end
  std::vector<OperationBinding> onVideoFailed;    // closed early, or could not be shown
  std::vector<OperationBinding> onInterstitialClosed;

  void start() override;
  void update() override;

  // Plays a rewarded video card; its outcome arrives through onVideoFinished or onVideoFailed.
  void ShowRewardedVideo();
  // Shows an interstitial card, unless the player turned interstitials off.
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  // Closes whichever card is up (a video closed this way has failed).
  void CloseCard();

  bool cardShowing() const;
  bool bannerShowing() const;
  // An interstitial asked for during play, waiting for play to stop.
  bool interstitialWaiting() const { return interstitialWaiting_; }
  // True while a mission is being played (see the rules above).
  bool inPlay() const;

  // The canvas order of the cards: above every scene canvas.
  static constexpr int kSortingOrder = 1000;

 private:
  enum class Card { None, Video, Interstitial };

  void build();
  void open(Card card);
  void close();
  void fail(std::string_view why);
  bool turnedOff() const;
  void animate(float seconds);
  void showSecondsLeft();

  Card card_ = Card::None;
  bool interstitialWaiting_ = false;
  float played_ = 0.0f;   // seconds the card has been up
  int secondsShown_ = -1;
  Ref<Entity> root_;      // the cards' canvas
  Ref<Entity> cardEntity_;
  Ref<Entity> banner_;
  Ref<Label> title_;
  Ref<Label> caption_;
  Ref<Image> progress_;
  Ref<RectTransform> rotor_;  // the picture: a helicopter crossing the card
  Ref<RectTransform> craft_;
};

}  // namespace rs
