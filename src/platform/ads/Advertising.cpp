#include "platform/ads/Advertising.h"

namespace rs {

void Advertising::ShowRewardedVideo() {}
void Advertising::ShowInterstitial() {}
void Advertising::ShowBanner() {}
void Advertising::HideBanner() {}
void Advertising::CloseCard() {}
bool Advertising::cardShowing() const { return false; }

}  // namespace rs
