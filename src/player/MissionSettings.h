#pragma once
// The mission settings as the player's hull and the weapons see them. The mission settings
// (`Missiion_Setting`) sit in the mission folder above and derive from this class, so
// `Missiion_Setting::instance`, its kill count, its shield fields and its mission scene entity
// are the ones here.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class MissionSettings : public Component {
 public:
  static inline Ref<MissionSettings> instance;  // the current mission settings

  std::int32_t Enemy_Kill_Count = 0;  // kills so far; each destroyed target adds one
  bool mission_counter = true;        // a kill mission (false: escort or free flight)
  static constexpr float kShieldSeconds = 30.0f;
  float Shield_time = kShieldSeconds;  // seconds a shield lasts
  bool ShieldOn = true;               // a shield may be started (false while one runs)
  bool Isbomer = false;               // the helicopter of this mission carries bombs
  Ref<Entity> missionScene;           // the mission's scene entity, shown once the player flies
};

}  // namespace rs
