#include "mission/RegisterMission.h"

#include "mission/BoostTable.h"
#include "mission/ControlsOverlay.h"
#include "mission/Missiion_Setting.h"
#include "mission/UIGameController.h"
#include "mission/end/Mission_complete.h"
#include "mission/UImanager.h"
#include "platform/core/Registry.h"

namespace rs {

void registerMission(Registry& registry) {
  registry.addAsset<BoostTable>("BoostTable")
      .field("speed", &BoostTable::speed)
      .field("booster1Seconds", &BoostTable::booster1Seconds)
      .field("booster2Seconds", &BoostTable::booster2Seconds);
  registry.add<UIGameController>("UIGameController")
      .field("heli", &UIGameController::heli)
      .field("Pause_Panel", &UIGameController::Pause_Panel)
      .field("Complete_screen_button", &UIGameController::Complete_screen_button)
      .field("Mission_complete_panel", &UIGameController::Mission_complete_panel)
      .field("Mission_fail_panel", &UIGameController::Mission_fail_panel)
      .field("Abort_panel", &UIGameController::Abort_panel)
      .field("Start_panel", &UIGameController::Start_panel)
      .field("heliui", &UIGameController::heliui)
      .field("radarscreen", &UIGameController::radarscreen)
      .field("boost", &UIGameController::boost)
      .field("Joystic", &UIGameController::Joystic)
      .field("Tilt", &UIGameController::Tilt)
      .field("time", &UIGameController::time)
      .field("Rtime", &UIGameController::Rtime)
      .field("fillimage", &UIGameController::fillimage)
      .field("fuel", &UIGameController::fuel)
      .field("reloadtime", &UIGameController::reloadtime)
      .field("boostTable", &UIGameController::boostTable)
      .field("image", &UIGameController::image)
      .field("instuction_panel", &UIGameController::instuction_panel)
      .field("megbar", &UIGameController::megbar)
      .field("hit_image", &UIGameController::hit_image)
      .field("ison", &UIGameController::ison)
      .field("iscountdown", &UIGameController::iscountdown)
      .field("isradarcreen", &UIGameController::isradarcreen)
      .field("mesg", &UIGameController::mesg)
      .field("Countdown", &UIGameController::Countdown)
      .field("c_down", &UIGameController::c_down)
      .field("Beep", &UIGameController::Beep)
      .field("max", &UIGameController::max)
      .field("min", &UIGameController::min)
      .field("level_index", &UIGameController::level_index, Within{0, 1000})
      .operation("Down", &UIGameController::Down)
      .operation("FUp", &UIGameController::FUp)
      .operation("Ddown", &UIGameController::Ddown)
      .operation("BUp", &UIGameController::BUp)
      .operation("JoyDend", &UIGameController::JoyDend)
      .operation("Boost", &UIGameController::Boost)
      .operation("Boster_data", &UIGameController::Boster_data)
      .operation("PauseButton", &UIGameController::PauseButton)
      .operation("ContinueButton", &UIGameController::ContinueButton)
      .operation("AbortButton", &UIGameController::AbortButton)
      .operation("yes", &UIGameController::yes)
      .operation("start_paneloff", &UIGameController::start_paneloff)
      .operation("Complete_panel", &UIGameController::Complete_panel)
      .operation("Failed_panel", &UIGameController::Failed_panel)
      .operation("Text_hiding", &UIGameController::Text_hiding);
  registry.add<UImanager>("UImanager")
      .field("easyAirToAir", &UImanager::easyAirToAir)
      .field("easyRocketMisile", &UImanager::easyRocketMisile)
      .field("MediumAirToAir", &UImanager::MediumAirToAir)
      .field("MediumRocketMisile", &UImanager::MediumRocketMisile)
      .field("hardAirToAir", &UImanager::hardAirToAir)
      .field("hardRocketMisile", &UImanager::hardRocketMisile);
  registry.add<ControlsOverlay>("ControlsOverlay")
      .field("panel", &ControlsOverlay::panel)
      .field("key", &ControlsOverlay::key)
      .field("gamepadButton", &ControlsOverlay::gamepadButton)
      .operation("Toggle", &ControlsOverlay::Toggle);
  registry.add<Missiion_Setting>("Missiion_Setting")
      .field("Enemy_Kill_Count", &Missiion_Setting::Enemy_Kill_Count, Within{0, 1000000})
      .field("killscount", &Missiion_Setting::killscount, Within{0, 1000000})
      .field("mission_counter", &Missiion_Setting::mission_counter)
      .field("isothergameplayer", &Missiion_Setting::isothergameplayer)
      .field("Shield_time", &Missiion_Setting::Shield_time, Within{0, 3600})
      .field("ShieldOn", &Missiion_Setting::ShieldOn)
      .field("Isbomer", &Missiion_Setting::Isbomer);
  registry.add<Mission_complete>("Mission_complete")
      .field("Kill_text", &Mission_complete::Kill_text)
      .field("Ammo_text", &Mission_complete::Ammo_text)
      .field("Mission_text", &Mission_complete::Mission_text)
      .field("Total_text", &Mission_complete::Total_text)
      .field("Total", &Mission_complete::Total)
      .field("counter", &Mission_complete::counter)
      .field("ismissioncomplete", &Mission_complete::ismissioncomplete)
      .field("videobutton", &Mission_complete::videobutton)
      .field("goldbutton", &Mission_complete::goldbutton)
      .operation("Data_upload", &Mission_complete::Data_upload)
      .operation("NextScene", &Mission_complete::NextScene)
      .operation("MainMenu", &Mission_complete::MainMenu)
      .operation("Restart_level", &Mission_complete::Restart_level)
      .operation("Resume_level", &Mission_complete::Resume_level)
      .operation("ShowVideo", &Mission_complete::ShowVideo);
}

}  // namespace rs
