#pragma once
// The mission settings of a level: what kind of mission it is (kills or escort), how many
// kills it needs, the outcome decided each physics step, the mission-area trigger, and the
// three supply buttons (refill, repair, shield). The hull and the weapons see it through its
// base, MissionSettings.

#include <cstdint>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/MissionSettings.h"

namespace rs {

class HeleHitEffects;

class Missiion_Setting : public MissionSettings {
 public:
  std::int32_t killscount = 0;  // kills needed to win
  std::int32_t counter = 0;     // the outcome latch: 3 once an outcome was signalled
  Ref<Entity> Heli;             // the player helicopter, once it exists
  Ref<Entity> radar;            // hidden with the game for the end screen
  Ref<Entity> OtherGameplayer;  // the escorted unit of an escort mission
  bool islevelfaield = false;   // lost in a way that rules out a revival
  bool isothergameplayer = false;  // an escort mission (when mission_counter is false)
  bool player_check = false;    // the mission scene entity has been shown
  std::string Tag = "E";        // destroyed at the mission-area trigger
  std::string Tag2 = "E1";      // fails the mission at the trigger
  Ref<Button> Refill;
  Ref<Button> Repair;
  Ref<Button> Shield;
  Ref<Label> Refill_Count;
  Ref<Label> Repair_Count;
  Ref<Label> Shield_Count;

  static Ref<Missiion_Setting> current();

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  void Ammo_Refill();
  void Heli_Repair();
  void ShieldCall();
  // The end screen hides the game: the player's hit collider off, the audio paused, the
  // radar hidden.
  void Hide_Obj();
  // The revival's protection (the end screen's paid resume).
  void waittimecall();

  // What the latch holds: the physics step signalled a win, or a loss (for the run report).
  bool wonMission() const { return outcome_ == Outcome::Won; }
  bool lostMission() const { return outcome_ == Outcome::Lost; }

  // The hull whose hit points decide the outcome: the player's, once a player is registered.
  static HeleHitEffects* playerHull();

 private:
  enum class Outcome { Running, Won, Lost };

  bool latched() const { return counter > 0; }
  void win();
  void holdEscortThere();
  void lose(bool stopWaves);
  void stopSpawner();
  void showMissionComplete();
  static void showFailure();
  static void showCount(const Ref<Label>& label, std::int32_t count);
  static void refuse(const Ref<Button>& button);
  static void spent(const Ref<Button>& button, const Ref<Label>& label, std::int32_t left);

  Outcome outcome_ = Outcome::Running;
};

}  // namespace rs
