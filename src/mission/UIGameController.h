#pragma once
// The mission HUD. Here: the flight buttons, the joystick mapping, the boost (its figures from
// the content's boost table) with its gauge and recharge, the control-scheme groups, and the
// level's tuning values (height limits, level number) that the flight reads. The start panel,
// countdown and pause flow build on it. What the player's parts read from it (the boost speed,
// the height limits, the pause flag, the current HUD) and the flight buttons are declared in
// its base, FlightHud.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "player/FlightHud.h"

namespace rs {

class BoostTable;

class UIGameController : public FlightHud {
 public:
  Ref<Entity> heli;
  Ref<Entity> heliui;
  Ref<Entity> boost;
  Ref<Entity> Joystic;
  Ref<Entity> Tilt;
  float time = 0.0f;          // boost seconds used since the last recharge
  float Rtime = 0.0f;         // recharge seconds elapsed, for the gauge
  float fillimage = 0.0f;
  float fuel = 0.0f;          // boost duration of the current type
  float reloadtime = 6.0f;
  AssetRef<BoostTable> boostTable;  // boost speed and durations by helicopter type
  Ref<Image> megbar;
  std::int32_t level_index = 0;
  Ref<Entity> Mission_fail_panel;  // template of the failure screen

  void start() override;
  void update() override;

  void Boost();
  void Boster_data() override;
  void Failed_panel() override;
  Sequence waiting();

  // The joystick mapping's threshold: deflections beyond it press forward or backward.
  static constexpr float kJoystickThreshold = 0.4f;

 private:
  void setGauge(float fill);
  // Logs a missing or incomplete boost table once, when the HUD starts.
  void reportBoostTable() const;
};

}  // namespace rs
