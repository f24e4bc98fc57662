#pragma once
// A screen (exchange, workshop) is open over the main menu: the menu then leaves the back key
// to it. `shop_dialog` derives from this class, so `shop_dialog::ison` is this flag.

namespace rs {

class ScreenOpen {
 public:
  static inline bool ison = false;
};

}  // namespace rs
