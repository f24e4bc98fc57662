#pragma once
// The currency exchange screen: gold traded for fixed packs of dollars. While it is up the
// main menu leaves the back key to it, and audio is paused.

#include <cstdint>

#include "frontend/menu/ScreenOpen.h"
#include "platform/core/Component.h"

namespace rs {

class shop_dialog : public Component, public ScreenOpen {
 public:
  Ref<Entity> Cash;  // the exchange page with the four packs

  // The exchange screen that is up, if any: the hangar under it leaves the back key alone.
  static inline Ref<shop_dialog> showing;

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

  void Cash_100000();
  void Cash_200000();
  void Cash_400000();
  void Cash_800000();
  void Cashshop();
  void Back();
  void callback();

  // The exchange page: shown when the screen was opened with page 2.
  static constexpr std::int32_t kExchangePage = 2;

 private:
  void exchange(std::int32_t gold, std::int32_t dollars);
  void pauseAudio(bool paused) const;

  bool closing_ = false;
  bool screenUnder_ = false;  // another screen was open when this one came up
};

}  // namespace rs
