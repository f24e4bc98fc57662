#pragma once
// A parked carrier jet's scripted take-off: on "SetStart" its flight system comes on for a
// 4 s run down the deck, then it turns toward its climb attitude for 5 s, and then its attack
// AI takes over and this component goes. Until then the jet is parked: its flight system and
// attack AI are switched off when it wakes.

#include "platform/core/Component.h"

namespace rs {

class SetFlyF16_Carrier : public Component {
 public:
  static constexpr float kTakeOffRun = 4.0f;
  static constexpr float kClimb = 5.0f;
  static constexpr float kClimbTurnRate = 0.3f;  // slerp share per second

  float setTime = 0.0f;  // game time of the last stage change
  bool setFlag = false;  // take-off run under way
  Ref<Entity> point;     // the climb reference
  bool rotFlag = false;  // climb under way

  void awake() override;
  void start() override;
  void update() override;

  void SetStart();

 private:
  bool ordered_ = false;
};

}  // namespace rs
