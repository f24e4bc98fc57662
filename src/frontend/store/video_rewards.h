#pragma once
// The panel shown after a rewarded video: one draw decides the reward, which is credited once
// when the panel starts. The kind comes from the advertising facade's flags: dollars, vouchers,
// else gold.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"

namespace rs {

class Label;

class video_rewards : public Component {
 public:
  std::int32_t range = 0;  // the draw, 0..49
  Ref<Label> rewardtext;

  void start() override;
  void close();

  enum class Kind { Cash, Essential, Gold };
  // The kind the current advertising facade asks for (gold with no facade).
  static Kind kindAsked();
  // Credits the reward of `range` for `kind` through the ledger and names it on the label.
  void grant(Kind kind);

  static constexpr std::int32_t kDraws = 50;  // the draw is uniform over 0..49

 private:
  void say(std::string_view text);
};

}  // namespace rs
