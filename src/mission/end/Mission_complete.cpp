#include "mission/end/Mission_complete.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "economy/CurrencyController.h"
#include "economy/Data.h"
#include "economy/Dbonus_Acast.h"
#include "mission/Missiion_Setting.h"
#include "mission/UIGameController.h"
#include "platform/ads/Advertising.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneManager.h"
#include "player/GamePlayer_Selection.h"
#include "player/HeleHitEffects.h"
#include "player/ShowEntity.h"
#include "weapons/Magazines.h"

namespace rs {

namespace {

// The decimal number into the label, reusing its text's storage (labels are written every
// frame while the panel is up).
void writeNumber(const Ref<Label>& label, std::int32_t value) {
  Label* l = label.get();
  if (!l) return;
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  l->text.assign(digits, end);
}

// The player's hull: the registry's, else the current hull when it is the player's (enemy
// helicopters keep hulls too, and take the registration when the player's is gone).
HeleHitEffects* playerHull() {
  if (const GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) {
    if (HeleHitEffects* hull = player->Heli_health.get()) return hull;
  }
  HeleHitEffects* current = HeleHitEffects::instance.get();
  return current && current->IsGameplayer ? current : nullptr;
}

void pauseAudio(const Component& c, bool paused) {
  if (AudioSystem* audio = c.services().audio) audio->setPaused(paused);
}

}  // namespace

void Mission_complete::awake() {
  if (Missiion_Setting* settings = Missiion_Setting::current().get()) settings->Hide_Obj();
}

void Mission_complete::start() {
  // One transaction for the whole settlement: the money and the finished flag are saved
  // together or not at all.
  const CurrencyController::Batch settlement;
  GamePlayer_Selection* player = GamePlayer_Selection::instance.get();
  if (player) {
    if (BoxCollider* hull = player->h_collider.get()) hull->setEnabled(false);
    player->Shader_Aply(0);
  }
  world().time().setTimeScale(0.0f);
  Total = 0;
  Missiion_Setting* settings = Missiion_Setting::current().get();
  if (settings) settings->Hide_Obj();
  const HeleHitEffects* hull = HeleHitEffects::instance.get();
  if (hull && hull->isparent && settings) settings->islevelfaield = true;
  settle();
  Data_upload();
  counter = 0;
}

void Mission_complete::settle() {
  Dbonus_Acast* tally = Dbonus_Acast::instance.get();
  if (ismissioncomplete) {
    if (tally) {
      tally->level_index = hudLevelIndex();
      tally->LevelBonus();
    }
    return;
  }
  if (tally) tally->Mission_failed_cast();
  const Missiion_Setting* settings = Missiion_Setting::current().get();
  if (settings && settings->islevelfaield) {
    show(videobutton, false);  // the gold button keeps the template's visibility
    return;
  }
  // A wreck that is gone (a free flight blows the helicopter up) has nothing to revive.
  const bool revivable = playerHull() != nullptr;
  show(videobutton, revivable);
  show(goldbutton, revivable && CurrencyController::GetBalance() >= kRevivalGold);
}

void Mission_complete::Data_upload() {
  const Dbonus_Acast* tally = Dbonus_Acast::instance.get();
  if (ismissioncomplete) Data::SaveData(hudLevelIndex() + 1, true);
  if (!tally) return;
  writeNumber(Kill_text, tally->Distruction_bonus);
  writeNumber(Ammo_text, tally->Ammo_Cast);
  if (ismissioncomplete) writeNumber(Mission_text, tally->levelbouns);
}

void Mission_complete::update() {
  if (counter <= 2) {
    ++counter;
    Data_upload();
  }
  writeNumber(Total_text, Total);
  const Dbonus_Acast* tally = Dbonus_Acast::instance.get();
  const std::int64_t gap = std::int64_t{tally ? tally->Total : 0} - Total;
  // The fine step never passes the settled figure, so a total that is not a multiple of the
  // step still comes to rest on it.
  if (gap > 0) {
    Total += static_cast<std::int32_t>(gap > kCoarseStep - 1 ? kCoarseStep
                                                             : std::min<std::int64_t>(kFineStep, gap));
  } else if (gap < 0) {
    Total -= static_cast<std::int32_t>(gap < -(kCoarseStep - 1)
                                           ? kCoarseStep
                                           : std::min<std::int64_t>(kFineStep, -gap));
  }
}

void Mission_complete::onDestroy() {
  Advertising* facade = videoFacade_.get();
  if (!facade) return;
  std::erase_if(facade->onVideoFinished,
                [this](const OperationBinding& b) { return b.target.get() == &entity(); });
  videoFacade_ = nullptr;
}

std::int32_t Mission_complete::hudLevelIndex() const {
  const UIGameController* hud = UIGameController::current().get();
  return hud ? hud->level_index : 0;
}

int Mission_complete::activeScene() const {
  const SceneManager* scenes = services().scenes;
  return scenes ? scenes->activeSceneIndex() : 0;
}

void Mission_complete::leaveFor(int loadingTarget, int sceneWithoutTally) {
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) {
    tally->Reset_button();
    tally->Loading(loadingTarget);
  } else if (SceneManager* scenes = services().scenes) {
    // The loading scene, which starts time again, is passed by.
    world().time().setTimeScale(1.0f);
    scenes->loadScene(sceneWithoutTally);
  } else {
    log("Mission_complete: no scene manager");
  }
}

void Mission_complete::NextScene() {
  world().time().setTimeScale(1.0f);
  leaveFor(hudLevelIndex() + 2, activeScene() + 1);
}

void Mission_complete::MainMenu() {
  world().time().setTimeScale(1.0f);
  leaveFor(-1, 0);
  world().destroy(*this);
}

void Mission_complete::Restart_level() {
  // Time stays stopped: the loading scene starts it again.
  leaveFor(hudLevelIndex() + 1, activeScene());
  world().destroy(entity());
}

void Mission_complete::Resume_level(int a) {
  HeleHitEffects* hull = playerHull();
  if (!hull) {
    log("nothing to revive");
    return;
  }
  if (!CurrencyController::DebitBalance(a)) {
    log("not enough gold");
    return;
  }
  pauseAudio(*this, true);
  hull->healthdata();
  if (GuidedLauncher* missiles = GuidedLauncher::instance.get()) missiles->Data_reload();
  if (hull->isbomer) {
    if (BombBay* bombs = BombBay::instance.get()) bombs->Data_reload();
  }
  Missiion_Setting* settings = Missiion_Setting::current().get();
  if (settings) {
    show(settings->radar, true);
    // The mission goes on: it can be won, or lost, again.
    settings->counter = 0;
  }
  world().time().setTimeScale(1.0f);
  if (settings) settings->waittimecall();
  world().destroy(entity());
}

void Mission_complete::ShowVideo() {
  Advertising* facade = Advertising::instance.get();
  if (!facade) {
    log("Mission_complete: no video to show");
    return;
  }
  if (videoFacade_.get() != facade) {
    facade->onVideoFinished.push_back(
        OperationBinding{Ref<Entity>(&entity()), "Mission_complete", "Resume_level", Argument(0)});
    videoFacade_ = facade;
  }
  facade->ShowRewardedVideo();
}

}  // namespace rs
