#include "mission/UIGameController.h"

#include <string>

#include "economy/KeyTable.h"
#include "mission/BoostTable.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "player/FlightInput.h"
#include "player/HelicopterController.h"
#include "player/HelicopterSpawners.h"
#include "player/ShowEntity.h"

namespace rs {

void UIGameController::start() {
  instance = this;
  const bool joystick = controlScheme(*this) != 0;
  show(Tilt, !joystick);
  show(Joystic, joystick);
  fillimage = 1.0f / reloadtime;
  reportBoostTable();
  Boster_data();
}

Ref<UIGameController> UIGameController::current() {
  return Ref<UIGameController>(dynamic_cast<UIGameController*>(FlightHud::instance.get()));
}

void UIGameController::PauseButton() {}
void UIGameController::ContinueButton() {}
void UIGameController::AbortButton() {}
void UIGameController::yes() {}
void UIGameController::start_paneloff() {}
void UIGameController::Complete_panel() {}

void UIGameController::Text_hiding() { startSequence(hideMessage()); }

Sequence UIGameController::hideMessage() {
  co_await WaitSeconds(1.0f);
  if (mesg) show(Ref<Entity>(&mesg->entity()), false);
}

void UIGameController::Failed_panel() {
  if (!Mission_fail_panel) {
    log("UIGameController on " + entity().name() + ": no Mission_fail_panel to show");
    return;
  }
  world().instantiate(*Mission_fail_panel);
}

void UIGameController::reportBoostTable() const {
  const std::string where = "UIGameController on " + entity().name() + ": ";
  if (!boostTable) {
    log(where + "no boostTable set; the boost is not set up");
  } else if (std::string problem = boostTable->problem(); !problem.empty()) {
    log(where + problem);
  }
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
  const BoostTable* table = boostTable.get();
  const int type = player_switch::helicount;
  if (!table || type < 1 || type > static_cast<int>(table->rows())) return;
  const auto row = static_cast<std::size_t>(type - 1);
  const int k = type - 1;  // the helicopter index of the upgrade keys
  speed = table->speed[row];
  const Preferences* prefs = services().prefs;
  if (prefs && prefs->getInt(keys::boolKey(keys::booster1Flag(k)), 0) == 1) {
    fuel = table->booster1Seconds[row];
    show(boost, true);
  } else if (prefs && prefs->getInt(keys::boolKey(keys::booster2Flag(k)), 0) == 1) {
    fuel = table->booster2Seconds[row];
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
