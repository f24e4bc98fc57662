#include "mission/UIGameController.h"

#include <array>

#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "player/FlightInput.h"
#include "player/HelicopterController.h"
#include "player/player_switch.h"

namespace rs {

namespace {

struct BoostRow {
  std::int32_t speed;
  const char* key1;
  float duration1;
  const char* key2;
  float duration2;
};

// By helicopter type 1..7: boost speed, and the duration each boost upgrade gives.
constexpr std::array<BoostRow, 7> kBoostTable{{
    {30, "bool63", 2.0f, "bool70", 3.0f},
    {30, "bool64", 2.1f, "bool71", 3.2f},
    {30, "bool65", 2.5f, "bool72", 3.4f},
    {33, "bool66", 2.7f, "bool73", 3.6f},
    {35, "bool67", 2.9f, "bool74", 3.8f},
    {40, "bool68", 3.2f, "bool75", 4.1f},
    {40, "bool69", 3.2f, "bool76", 4.1f},
}};

void show(const Ref<Entity>& e, bool shown) {
  if (e) e->setActive(shown);
}

}  // namespace

void UIGameController::start() {
  instance = this;
  const bool joystick = controlScheme(*this) != 0;
  show(Tilt, !joystick);
  show(Joystic, joystick);
  fillimage = 1.0f / reloadtime;
  Boster_data();
}

void UIGameController::update() {
  if (!instance) instance = this;
  const float dt = Component::time().deltaTime();
  auto& state = HelicopterController::Button_press;

  if (state == HelicopterController::kBoost) {
    time += dt;
    if (fuel > time) {
      setGauge((fuel - time) / fuel);
    } else {
      state = HelicopterController::kCruise;
      startSequence(waiting());
    }
  }

  if (controlScheme(*this) != 0) {
    const float vy = joystickDeflection(*this).y;
    if (vy > kJoystickThreshold) {
      Down();
      HelicopterController::Joyspeed = 3.0f;
    } else if (vy < -kJoystickThreshold) {
      Ddown();
      HelicopterController::Joyspeed = -1.5f;
    } else {
      JoyDend();
    }
  }

  if (time > fuel) {
    Rtime += dt;
    setGauge(Rtime * fillimage);
  }
}

void UIGameController::setGauge(float fill) {
  if (megbar) megbar->fillAmount = fill;
}

void UIGameController::Boost() {
  if (time < reloadtime) HelicopterController::Button_press = HelicopterController::kBoost;
}

void UIGameController::Boster_data() {
  const int type = player_switch::helicount;
  if (type < 1 || type > static_cast<int>(kBoostTable.size())) return;
  const BoostRow& row = kBoostTable[static_cast<std::size_t>(type - 1)];
  speed = row.speed;
  const Preferences* prefs = services().prefs;
  if (prefs && prefs->getInt(row.key1, 0) == 1) {
    fuel = row.duration1;
    show(boost, true);
  } else if (prefs && prefs->getInt(row.key2, 0) == 1) {
    fuel = row.duration2;
    show(boost, true);
  } else {
    show(boost, false);
  }
}

Sequence UIGameController::waiting() {
  setGauge(0.0f);
  co_await WaitSeconds(reloadtime);
  time = 0.0f;
  Rtime = 0.0f;
}

}  // namespace rs
