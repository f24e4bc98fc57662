#include "mission/Missiion_Setting.h"

#include <string>

#include "economy/CurrencyController.h"
#include "enemies/WaveCounter.h"
#include "enemies/vehicles/PatrolMoveController.h"
#include "mission/ContactEntity.h"
#include "mission/UIGameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "player/GamePlayer_Selection.h"
#include "player/HeleHitEffects.h"
#include "player/ShowEntity.h"
#include "weapons/Magazines.h"

namespace rs {

namespace {

constexpr std::int32_t kLatched = 3;
// Below this the hull counts as gone for a win; at 0 or less it is lost.
constexpr float kAliveHitPoints = 0.01f;
// A repair is worth buying only below this share of the full hull.
constexpr float kRepairBelowPercent = 95.0f;
constexpr float kFullRepairPercent = 100.0f;

}  // namespace

Ref<Missiion_Setting> Missiion_Setting::current() {
  return Ref<Missiion_Setting>(dynamic_cast<Missiion_Setting*>(MissionSettings::instance.get()));
}

HeleHitEffects* Missiion_Setting::playerHull() {
  // An enemy helicopter that starts later takes over the current-hull registration; its
  // death must not decide the player's mission, so the player's own hull comes first.
  if (const GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) {
    if (HeleHitEffects* hull = player->Heli_health.get()) return hull;
  }
  return HeleHitEffects::instance.get();
}

void Missiion_Setting::start() {
  if (CurrencyController::GetRefill() <= 0) refuse(Refill);
  if (CurrencyController::GetRepair() <= 0) refuse(Repair);
  if (CurrencyController::GetShield() <= 0) refuse(Shield);
  ShieldOn = true;
  showCount(Refill_Count, CurrencyController::GetRefill());
  showCount(Repair_Count, CurrencyController::GetRepair());
  showCount(Shield_Count, CurrencyController::GetShield());
  counter = 0;
  outcome_ = Outcome::Running;
  Heli = GamePlayer_Selection::player();
  instance = this;
}

void Missiion_Setting::update() {
  // Targets and the hull find the settings through `instance`: take it back when it is empty.
  if (!instance) instance = this;
}

void Missiion_Setting::fixedUpdate() {
  if (!Heli && !player_check) {
    const GamePlayer_Selection* player = GamePlayer_Selection::instance.get();
    if (player && player->isActiveAndEnabled()) Heli = player->gameplayer;
  } else if (Heli && !player_check) {
    player_check = true;
    show(missionScene, true);
  }
  if (!instance) instance = this;

  const HeleHitEffects* hull = playerHull();
  if (!hull) return;  // no helicopter yet: nothing to decide
  const float H = hull->Maxhealth;
  const std::int32_t K = Enemy_Kill_Count;
  const std::int32_t N = killscount;

  if (mission_counter) {
    if (H >= kAliveHitPoints && K >= N && !latched()) {
      win();
    } else if (H <= 0.0f && K < N && !latched()) {
      lose(false);
    }
  } else if (isothergameplayer) {
    if (H >= kAliveHitPoints && K >= N && !latched() && OtherGameplayer) {
      win();
    } else if (H <= 0.0f && K < N && !latched()) {
      lose(false);
    } else if (K < N && !OtherGameplayer && !latched()) {
      lose(true);
    }
  }
}

void Missiion_Setting::onTriggerEnter(Collider& other) {
  if (enteredBy(other, GamePlayer_Selection::player()) && Enemy_Kill_Count >= killscount) {
    showMissionComplete();
  }
  if (enteredBy(other, OtherGameplayer.get())) {
    // An escort that got there is a win for good: it stops there, and a hit on it afterwards
    // must not turn the shown mission-complete button into a loss.
    if (isothergameplayer && !latched()) {
      win();
      holdEscortThere();
    } else {
      showMissionComplete();
    }
  }
  if (other.compareTag(Tag2)) {
    islevelfaield = true;
    showFailure();
  }
  if (other.compareTag(Tag)) world().destroy(other.entity());
}

void Missiion_Setting::holdEscortThere() {
  Entity* unit = OtherGameplayer.get();
  if (!unit) return;
  if (auto* mover = unit->getComponent<PatrolMoveController>()) mover->setEnabled(false);
}

void Missiion_Setting::win() {
  counter = kLatched;
  outcome_ = Outcome::Won;
  showMissionComplete();
  stopSpawner();
}

void Missiion_Setting::lose(bool stopWaves) {
  counter = kLatched;
  outcome_ = Outcome::Lost;
  // A hull that dies opens the failure screen itself and stops time, yet the physics steps
  // already due in that frame still run: a second screen would settle the loss twice.
  if (time().timeScale() > 0.0f) showFailure();
  if (stopWaves) stopSpawner();
}

void Missiion_Setting::stopSpawner() {
  if (WaveCounter* spawner = getComponent<WaveCounter>()) spawner->stopSpawning();
}

void Missiion_Setting::showMissionComplete() {
  if (UIGameController* hud = UIGameController::current().get()) {
    show(hud->Complete_screen_button, true);
  }
}

void Missiion_Setting::showFailure() {
  if (UIGameController* hud = UIGameController::current().get()) hud->Failed_panel();
}

void Missiion_Setting::showCount(const Ref<Label>& label, std::int32_t count) {
  if (Label* l = label.get()) l->text = std::to_string(count);
}

void Missiion_Setting::spent(const Ref<Button>& button, const Ref<Label>& label,
                             std::int32_t left) {
  showCount(label, left);
  // The last one used: the button greys out now rather than on the next press.
  if (left <= 0) refuse(button);
}

void Missiion_Setting::refuse(const Ref<Button>& button) {
  if (Button* b = button.get()) b->interactable = false;
}

void Missiion_Setting::Ammo_Refill() {
  if (CurrencyController::GetRefill() <= 0) {
    refuse(Refill);
    return;
  }
  GuidedLauncher* missiles = GuidedLauncher::instance.get();
  // Nothing fired since the last reload: a refill would buy nothing.
  if (!missiles || missiles->m_count <= 0) return;
  if (Isbomer) {
    if (BombBay* bombs = BombBay::instance.get(); bombs && bombs->Mcount >= 1) bombs->Data_reload();
  }
  missiles->Data_reload();
  CurrencyController::DebitRefill(1);
  spent(Refill, Refill_Count, CurrencyController::GetRefill());
}

void Missiion_Setting::Heli_Repair() {
  if (CurrencyController::GetRepair() <= 0) {
    refuse(Repair);
    return;
  }
  const HeleHitEffects* hull = playerHull();
  GamePlayer_Selection* player = GamePlayer_Selection::instance.get();
  if (!hull || !player || hull->Health_percentage >= kRepairBelowPercent) return;
  player->Repair(kFullRepairPercent);
  CurrencyController::DebitRepair(1);
  spent(Repair, Repair_Count, CurrencyController::GetRepair());
}

void Missiion_Setting::ShieldCall() {
  if (CurrencyController::GetShield() <= 0) {
    refuse(Shield);
    return;
  }
  if (!ShieldOn) return;  // one is running
  GamePlayer_Selection* player = GamePlayer_Selection::instance.get();
  if (!player) return;  // no helicopter to shield: nothing spent
  ShieldOn = false;
  player->Shield_Call();
  CurrencyController::DebitShieldr(1);
  spent(Shield, Shield_Count, CurrencyController::GetShield());
}

void Missiion_Setting::Hide_Obj() {
  if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) {
    if (BoxCollider* hull = player->h_collider.get()) hull->setEnabled(false);
  }
  if (AudioSystem* audio = services().audio) audio->setPaused(true);
  show(radar, false);
}

void Missiion_Setting::waittimecall() {
  if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) player->wait_call();
}

}  // namespace rs
