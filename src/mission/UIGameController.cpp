#include "mission/UIGameController.h"

#include <string>

#include "economy/KeyTable.h"
#include "mission/BoostTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "platform/ads/Advertising.h"
#include "player/FlightInput.h"
#include "player/GamePlayer_Selection.h"
#include "player/HelicopterController.h"
#include "player/HelicopterSpawners.h"
#include "player/ShowEntity.h"
#include "weapons/RocketSight.h"

namespace rs {

namespace {

constexpr int kMainMenuScene = 0;
constexpr std::string_view kFlightHudTag = "5";
constexpr std::string_view kRadarTag = "2";

// A label's entity, for showing and hiding the label.
Ref<Entity> entityOf(const Ref<Label>& label) {
  return label ? Ref<Entity>(&label->entity()) : Ref<Entity>();
}

bool shown(const Ref<Entity>& e) { return e && e->activeSelf(); }

}  // namespace

void UIGameController::awake() {
  // A mission begins with the sound running, whatever the scene before it left paused.
  if (AudioSystem* audio = services().audio) audio->setPaused(false);
  ison = false;
}

void UIGameController::start() {
  world().time().setTimeScale(1.0f);
  instance = this;
  const bool joystick = controlScheme(*this) != 0;
  show(Tilt, !joystick);
  show(Joystic, joystick);
  fillimage = 1.0f / reloadtime;
  reportBoostTable();
  heliui = world().findWithTag(kFlightHudTag);
  heli = GamePlayer_Selection::player();
  radarscreen = world().findWithTag(kRadarTag);
  Boster_data();
}

Ref<UIGameController> UIGameController::current() {
  return Ref<UIGameController>(dynamic_cast<UIGameController*>(FlightHud::instance.get()));
}

void UIGameController::PauseButton() {
  // Over an end screen there is no mission left to pause, and continuing would give time
  // back behind it.
  if (endScreen_) return;
  stopCountdown();
  enableFlight(false);
  ison = true;
  c_down = 4.0f;
  if (AudioSystem* audio = services().audio) audio->setPaused(true);
  world().time().setTimeScale(0.0f);
  show(Pause_Panel, true);
  show(heliui, false);
  if (shown(radarscreen)) {
    show(radarscreen, false);
    isradarcreen = true;
  }
  flow_ = Flow::Paused;
}

void UIGameController::ContinueButton() {
  stopCountdown();
  ison = false;
  unpauseAudioIfSoundOn();
  show(Pause_Panel, false);
  show(heliui, true);
  if (isradarcreen) {
    show(radarscreen, true);
    isradarcreen = false;
  }
  show(Abort_panel, false);
  // Back to the start panel, never straight into flight.
  world().time().setTimeScale(1.0f);
  show(Start_panel, true);
  show(instuction_panel, true);
  if (Beep) Beep->stop();
  show(entityOf(Countdown), false);
  iscountdown = false;
  flow_ = Flow::Start;
}

void UIGameController::start_paneloff() {
  show(instuction_panel, false);
  shownCount_ = -1;  // this frame's update writes the first digit
  show(entityOf(Countdown), true);
  if (Beep) Beep->play();
  iscountdown = true;
  stopCountdown();  // a second press restarts the wait rather than running two
  countdown_ = startSequence(countdown());
  flow_ = Flow::Countdown;
}

Sequence UIGameController::countdown() {
  unpauseAudioIfSoundOn();
  co_await WaitSeconds(kCountdownSeconds);
  countdown_ = 0;
  show(Start_panel, false);
  show(heliui, true);
  enableFlight(true);
  flow_ = Flow::Playing;
}

// A countdown cut short (by a pause, or the start panel coming back) must not finish on its
// own once time runs again: flight begins only from a countdown that ran its full time.
void UIGameController::stopCountdown() {
  if (!countdown_) return;
  stopSequence(countdown_);
  countdown_ = 0;
}

void UIGameController::AbortButton() {
  ison = true;
  show(Abort_panel, true);
}

void UIGameController::yes() {
  world().time().setTimeScale(1.0f);
  if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) player->Shader_Aply(0);
  unpauseAudioIfSoundOn();
  if (SceneManager* scenes = services().scenes) {
    scenes->loadScene(kMainMenuScene);
  } else {
    log("UIGameController on " + entity().name() + ": no scene manager to leave by");
  }
}

void UIGameController::Complete_panel() {
  if (Advertising* ads = Advertising::instance.get()) ads->ShowInterstitial();
  spawnEndScreen(Mission_complete_panel, "Mission_complete_panel");
  show(Complete_screen_button, false);
}

void UIGameController::spawnEndScreen(const Ref<Entity>& panel, const char* field) {
  if (!panel) {
    log("UIGameController on " + entity().name() + ": no " + field + " to show");
    return;
  }
  Entity& copy = world().instantiate(*panel);
  copy.setActive(true);
  endScreen_ = &copy;
}

UIGameController::Flow UIGameController::flow() const {
  return ison ? Flow::Paused : flow_;
}

std::string_view UIGameController::flowName(Flow flow) {
  switch (flow) {
    case Flow::Start: return "start";
    case Flow::Countdown: return "countdown";
    case Flow::Playing: return "playing";
    case Flow::Paused: return "paused";
  }
  return "start";
}

bool UIGameController::pauseAsked() const {
  const Input* input = services().input;
  if (!input) return false;
  return input->actionUp(Action::Pause) || input->focusLost();
}

void UIGameController::enableFlight(bool enabled) {
  Entity* helicopter = heli.get();
  if (!helicopter) return;
  if (auto* flight = helicopter->getComponent<HelicopterController>()) flight->setEnabled(enabled);
}

void UIGameController::unpauseAudioIfSoundOn() {
  AudioSystem* audio = services().audio;
  const Preferences* prefs = services().prefs;
  // "sound" 0 is sound on; an absent key reads as on.
  if (audio && (!prefs || prefs->getInt(keys::sound, 0) == 0)) audio->setPaused(false);
}

void UIGameController::Text_hiding() { startSequence(hideMessage()); }

Sequence UIGameController::hideMessage() {
  co_await WaitSeconds(1.0f);
  if (mesg) show(Ref<Entity>(&mesg->entity()), false);
}

void UIGameController::Failed_panel() { spawnEndScreen(Mission_fail_panel, "Mission_fail_panel"); }

void UIGameController::reportBoostTable() const {
  const std::string where = "UIGameController on " + entity().name() + ": ";
  if (!boostTable) {
    log(where + "no boostTable set; the boost is not set up");
  } else if (std::string problem = boostTable->problem(); !problem.empty()) {
    log(where + problem);
  }
}

void UIGameController::update() {
  const float dt = Component::time().deltaTime();
  auto& state = HelicopterController::Button_press;

  if (iscountdown && c_down > 0.0f) {
    c_down -= dt;
    const int whole = static_cast<int>(c_down);  // truncated towards zero
    if (Countdown && whole != shownCount_) {
      shownCount_ = whole;
      Countdown->text = std::to_string(whole);  // a digit or two: no heap
    }
  }

  if (!instance) instance = this;

  const RocketSight* rockets = RocketSight::instance.get();
  const bool locked = rockets && rockets->aim_check;
  if (image && image->activeSelf() != locked) image->setActive(locked);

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

  // The helicopter registers a frame or more after the HUD starts: this brings up the start
  // panel. Once an end screen stands the player is gone for good, and the screen keeps time
  // stopped.
  if ((!heli || !heliui) && !endScreen_) {
    heliui = world().findWithTag(kFlightHudTag);
    heli = GamePlayer_Selection::player();
    ContinueButton();
  }
  if (!radarscreen) radarscreen = world().findWithTag(kRadarTag);
  if (pauseAsked()) PauseButton();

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
