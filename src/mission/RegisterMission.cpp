/*
 * Tells the registry which mission classes exist and under which names their fields and operations
 * are reached. registerMission is the one entry point: it passes subtitles on to their own
 * registration, then adds the boost table as an asset and the other classes as components,
 * chaining value ranges and checks where a class has them. Checks work at two levels: a component
 * check sees one instance, the scene check sees all the roots. Each registered string spells its
 * class or member exactly, odd spellings included, so a rename in C++ alone makes the two differ.
 */
#include "mission/RegisterMission.h"

#include <string>

#include "mission/BoostTable.h"
#include "mission/ControlsOverlay.h"
#include "mission/KillTargetCheck.h"
#include "mission/Missiion_Setting.h"
#include "mission/RegisterSubtitles.h"
#include "mission/UIGameController.h"
#include "mission/end/Mission_complete.h"
#include "mission/UImanager.h"
#include "mission/supplies/Refill.h"
#include "mission/supplies/groundtrigger.h"
#include "mission/supplies/tollgate.h"
#include "platform/core/Registry.h"

namespace rs {

namespace {

// A level that can never be won, or an escort with nothing to escort, is a content mistake.
// Free flights (neither a kill nor an escort mission) need neither.
std::string missionSettingsProblem(const Missiion_Setting& s) {
  // The field's range has to admit 0 for free flights, so the stricter limit depends on the
  // mission kind and sits here. With killscount 0 and no kill yet, the settings' test of kills
  // against target reads 0 >= 0, which signals a win as soon as there is a live hull.
  if (s.mission_counter && s.killscount < 1) {
    return "a kill mission needs killscount of at least 1, found " +
           std::to_string(s.killscount);
  }
  // The settings look at isothergameplayer only when mission_counter is false, hence the first
  // condition. An empty OtherGameplayer also stands for an escort that was destroyed, so an unset
  // one would lose the mission on a physics step while kills are still short.
  if (!s.mission_counter && s.isothergameplayer && !s.OtherGameplayer) {
    return "an escort with no route: isothergameplayer is set but OtherGameplayer is not";
  }
  // The empty string means no problem was found.
  return {};
}

}  // namespace

void registerMission(Registry& registry) {
  registerSubtitles(registry);
  // The three lists run in parallel by helicopter type, so a new type needs an entry in each: with
  // lengths 5, 5 and 4, rows() covers 4 types at the most.
  registry.addAsset<BoostTable>("BoostTable")
      .field("speed", &BoostTable::speed)
      .field("booster1Seconds", &BoostTable::booster1Seconds)
      .field("booster2Seconds", &BoostTable::booster2Seconds);
  // "boost" is a field and "Boost" an operation, told apart only by case. The mission settings
  // reach this class directly too: a win shows Complete_screen_button rather than calling
  // Complete_panel, while a loss calls Failed_panel, which is also offered here as an operation.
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
  // Only the names are registered; the key, button and action they resolve to stay private and are
  // filled in on start. Toggle is offered as an operation as well, so the panel does not depend on
  // the key alone.
  registry.add<ControlsOverlay>("ControlsOverlay")
      .field("panel", &ControlsOverlay::panel)
      .field("key", &ControlsOverlay::key)
      .field("gamepadButton", &ControlsOverlay::gamepadButton)
      .field("action", &ControlsOverlay::action)
      .operation("Toggle", &ControlsOverlay::Toggle);
  // Enemy_Kill_Count, missionScene, mission_counter, Isbomer, Shield_time and ShieldOn are
  // inherited through MissionSettings, so their member pointers have a base class type that
  // field() must accept. Values given for counter, Heli and ShieldOn do not last, because start()
  // sets all three. player_check does last: if it is already true, fixedUpdate neither looks for
  // the helicopter nor shows missionScene. The range of counter ends at 3, the value that win()
  // and lose() latch.
  registry.add<Missiion_Setting>("Missiion_Setting")
      .field("Enemy_Kill_Count", &Missiion_Setting::Enemy_Kill_Count, Within{0, 1000000})
      .field("killscount", &Missiion_Setting::killscount, Within{0, 1000000})
      .field("counter", &Missiion_Setting::counter, Within{0, 3})
      .field("Heli", &Missiion_Setting::Heli)
      .field("radar", &Missiion_Setting::radar)
      .field("missionScene", &Missiion_Setting::missionScene)
      .field("OtherGameplayer", &Missiion_Setting::OtherGameplayer)
      .field("mission_counter", &Missiion_Setting::mission_counter)
      .field("islevelfaield", &Missiion_Setting::islevelfaield)
      .field("isothergameplayer", &Missiion_Setting::isothergameplayer)
      .field("player_check", &Missiion_Setting::player_check)
      .field("Isbomer", &Missiion_Setting::Isbomer)
      .field("Tag", &Missiion_Setting::Tag, TagField{})
      .field("Tag2", &Missiion_Setting::Tag2, TagField{})
      .field("Shield_time", &Missiion_Setting::Shield_time, Within{0, 3600})
      .field("Refill", &Missiion_Setting::Refill)
      .field("Repair", &Missiion_Setting::Repair)
      .field("Shield", &Missiion_Setting::Shield)
      .field("ShieldOn", &Missiion_Setting::ShieldOn)
      .field("Refill_Count", &Missiion_Setting::Refill_Count)
      .field("Repair_Count", &Missiion_Setting::Repair_Count)
      .field("Shield_Count", &Missiion_Setting::Shield_Count)
      .operation("Ammo_Refill", &Missiion_Setting::Ammo_Refill)
      .operation("Heli_Repair", &Missiion_Setting::Heli_Repair)
      .operation("ShieldCall", &Missiion_Setting::ShieldCall)
      .operation("Hide_Obj", &Missiion_Setting::Hide_Obj)
      .operation("waittimecall", &Missiion_Setting::waittimecall)
      .check(&missionSettingsProblem);
  // Comparing killscount with the supply takes the whole level, which a component check cannot
  // see. The two share the work: a kill mission with killscount below 1 is reported by
  // missionSettingsProblem and passed over by this one, so it gives a single message.
  registry.addSceneCheck(&checkKillTarget);
  // This is the pickup component, not the Refill button field of the mission settings above. Its
  // check takes a const reference, so contentProblem has to stay a const method.
  registry.add<Refill>("Refill")
      .field("reward", &Refill::reward)
      .field("a", &Refill::a, Within{0, 100})
      .field("isstatrt_level", &Refill::isstatrt_level)
      .field("effect", &Refill::effect)
      .field("effectSeconds", &Refill::effectSeconds, Within{0, 60})
      .check([](const Refill& pickup) { return pickup.contentProblem(); });
  registry.add<tollgate>("tollgate").field("Gate", &tollgate::Gate);
  // Nothing to set or call by name; the entry only makes the type known to the registry.
  registry.add<groundtrigger>("groundtrigger");
  // The counter here is a separate member from the outcome latch of the mission settings and has
  // no range.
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
