#pragma once
// The mission HUD: the start panel with its countdown, pause and continue, the abort
// confirmation, the pickups' message label, the rocket crosshair, the radar during pause, the
// mission-complete button and the end screens; the flight buttons, the joystick mapping and
// the boost (its figures from the content's boost table) with its gauge and recharge; and the
// level's tuning values (height limits, level number). What the player's parts read from it
// (the boost speed, the height limits, the pause flag, the current HUD) and the flight
// buttons are declared in its base, FlightHud.

#include <cstdint>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/FlightHud.h"

namespace rs {

class BoostTable;

class UIGameController : public FlightHud {
 public:
  Ref<Entity> heli;
  Ref<Entity> Pause_Panel;
  Ref<Entity> Complete_screen_button;  // shown when the mission is won
  Ref<Entity> Mission_complete_panel;  // templates of the two end screens
  Ref<Entity> Mission_fail_panel;
  Ref<Entity> Abort_panel;
  Ref<Entity> Start_panel;
  Ref<Entity> heliui;       // the in-flight HUD group (tag "5")
  Ref<Entity> radarscreen;  // the radar picture (tag "2")
  Ref<Entity> boost;
  Ref<Entity> Joystic;
  Ref<Entity> Tilt;
  float time = 0.0f;          // boost seconds used since the last recharge
  float Rtime = 0.0f;         // recharge seconds elapsed, for the gauge
  float fillimage = 0.0f;
  float fuel = 0.0f;          // boost duration of the current type
  float reloadtime = 6.0f;
  AssetRef<BoostTable> boostTable;  // boost speed and durations by helicopter type
  Ref<Entity> image;             // the rocket crosshair
  Ref<Entity> instuction_panel;  // the instructions inside the start panel
  Ref<Image> megbar;
  bool iscountdown = false;
  bool isradarcreen = false;     // the radar was up when the game was paused
  Ref<Label> mesg;               // the pickups' message label
  Ref<Label> Countdown;
  float c_down = 4.0f;           // the countdown's value in seconds
  Ref<AudioSource> Beep;
  std::int32_t level_index = 0;  // 0 for level 1

  void awake() override;
  void start() override;
  void update() override;

  static Ref<UIGameController> current();

  void Boost();
  void Boster_data() override;
  void Failed_panel() override;
  Sequence waiting();

  void PauseButton();
  void ContinueButton();
  void AbortButton();
  void yes();
  void start_paneloff();
  void Complete_panel();
  // Hides the message label one second (of game time) after a pickup showed it.
  void Text_hiding();

  // The joystick mapping's threshold: deflections beyond it press forward or backward.
  static constexpr float kJoystickThreshold = 0.4f;
  // How long the start button's countdown runs, in seconds of game time.
  static constexpr float kCountdownSeconds = 3.0f;

  // Where the screen flow stands; the abort confirmation counts as paused.
  enum class Flow { Start, Countdown, Playing, Paused };
  Flow flow() const;
  static std::string_view flowName(Flow flow);

 private:
  Sequence countdown();
  void stopCountdown();
  Sequence hideMessage();
  // Escape (the back key), P, the pad's Start button, or the window losing the focus.
  bool pauseAsked() const;
  void enableFlight(bool enabled);
  void unpauseAudioIfSoundOn();
  void spawnEndScreen(const Ref<Entity>& panel, const char* field);
  void setGauge(float fill);
  // Logs a missing or incomplete boost table once, when the HUD starts.
  void reportBoostTable() const;

  SequenceId countdown_ = 0;  // the start button's countdown, while it runs
  int shownCount_ = -1;       // the whole seconds the countdown label shows
  Ref<Entity> endScreen_;     // the end screen this HUD put up, while it stands
  Flow flow_ = Flow::Start;
};

}  // namespace rs
