/*
 * Enters the advertising facade into the registry as "Advertising", tying its settings, event
 * lists and argument-free requests to strings spelled like the C++ members. State queries such as
 * cardShowing and inPlay are not registered.
 */
#include "platform/ads/RegisterAds.h"

#include "platform/ads/Advertising.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

void registerAds(Registry& registry) {
  // Only videoSeconds carries a range, and its default of 5 lies inside it.
  registry.add<Advertising>("Advertising")
      .field("videoSeconds", &Advertising::videoSeconds, Within{1, 60})
      .field("playHud", &Advertising::playHud)
      .field("iscash", &Advertising::iscash)
      .field("IsEssential", &Advertising::IsEssential)
      .field("onVideoFinished", &Advertising::onVideoFinished)
      .field("onVideoFailed", &Advertising::onVideoFailed)
      .field("onInterstitialClosed", &Advertising::onInterstitialClosed)
      .operation("ShowRewardedVideo", &Advertising::ShowRewardedVideo)
      .operation("ShowInterstitial", &Advertising::ShowInterstitial)
      .operation("ShowBanner", &Advertising::ShowBanner)
      .operation("HideBanner", &Advertising::HideBanner)
      .operation("CloseCard", &Advertising::CloseCard);
}

}  // namespace rs
