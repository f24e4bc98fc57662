#pragma once
// The weapon panels by difficulty: each frame the easy, medium or hard pair is shown, as the
// class-wide flags say, and the other four are hidden. With no flag set the panels stay as
// the scene has them.

#include "platform/core/Component.h"

namespace rs {

class UImanager : public Component {
 public:
  static inline bool erocket = false;
  static inline bool Mrocket = false;
  static inline bool Hrocket = false;

  Ref<Entity> easyAirToAir;
  Ref<Entity> easyRocketMisile;
  Ref<Entity> MediumAirToAir;
  Ref<Entity> MediumRocketMisile;
  Ref<Entity> hardAirToAir;
  Ref<Entity> hardRocketMisile;

  void update() override;

 private:
  void showPairs(bool easy, bool medium, bool hard);
};

}  // namespace rs
