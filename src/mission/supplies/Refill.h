#pragma once
// A supply pickup: flown through by the player's helicopter it gives gold, dollars, a repair
// or missiles, by the tag of its `reward` child and its roll `a`, says so on the HUD for a
// second, sparkles and goes. Anything else passing through leaves it in place.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "weapons/targets/Pickup.h"

namespace rs {

class Refill : public Component, public Pickup {
 public:
  // The reward child's tags. The pickup reads any other tag as missiles, but content only
  // ever means these four: another is a typo.
  static constexpr std::string_view kGoldTag = "11";
  static constexpr std::string_view kDollarsTag = "22";
  static constexpr std::string_view kRepairTag = "33";
  static constexpr std::string_view kMissilesTag = "44";

  Ref<Entity> reward;           // its tag says what the pickup gives
  std::int32_t a = 0;           // the roll that sets how much
  bool isstatrt_level = false;  // placed at the level's start: always the roll of 10
  Ref<Entity> effect;           // the collection sparkle and chime (a template)
  float effectSeconds = 1.5f;

  static constexpr std::int32_t kStartRoll = 10;
  static constexpr std::int32_t kRollMin = 11;  // a dropped pickup rolls 11 to 49
  static constexpr std::int32_t kRollEnd = 50;

  enum class Kind { Gold, Dollars, Repair, Missiles };
  struct Reward {
    Kind kind = Kind::Missiles;
    std::int32_t amount = 0;  // gold, dollars, repair percent or missiles
    std::int32_t bombs = 0;   // bombs besides the missiles, on a bomber
    const char* message = "";
  };
  // What a pickup with that reward tag and roll gives; `bomber` when the helicopter carries
  // bombs.
  static Reward rewardFor(std::string_view tag, std::int32_t roll, bool bomber);

  void start() override;
  void onTriggerEnter(Collider& other) override;

  // A reward child missing, or one whose tag is none of the four; "" when all is well.
  std::string contentProblem() const;

 private:
  void give(const Reward& r) const;
  bool collected_ = false;  // one helicopter, one reward, even if two contacts come at once
};

}  // namespace rs
