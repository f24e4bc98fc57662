#pragma once
// The game's advertising facade. There is no ad network: a rewarded video is an in-game card
// that plays for a few seconds with a countdown and may be closed early (closed early is not
// finished: no reward); an interstitial is a card with a close button; a banner is a strip
// shown and hidden on request. Cards run on frame time, so they play while the game is paused
// or an end panel has stopped time. Outcomes reach the game through the bound events.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace rs {

class Advertising : public Component {
 public:
  static inline Ref<Advertising> instance;  // the current facade

  float videoSeconds = 5.0f;  // how long a rewarded video plays
  std::vector<OperationBinding> onVideoFinished;  // a rewarded video played to its end
  std::vector<OperationBinding> onVideoFailed;    // closed early, or could not be shown
  std::vector<OperationBinding> onInterstitialClosed;

  // Plays a rewarded video card; its outcome arrives through onVideoFinished or onVideoFailed.
  void ShowRewardedVideo();
  // Shows an interstitial card, unless the player turned interstitials off.
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  // Closes whichever card is up (a video closed this way has failed).
  void CloseCard();

  bool cardShowing() const;
};

}  // namespace rs
