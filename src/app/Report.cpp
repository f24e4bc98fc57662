#include "app/Report.h"
#include "app/MenuReport.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/CurrencyController.h"
#include "economy/Data.h"
#include "economy/Dbonus_Acast.h"
#include "mission/Missiion_Setting.h"
#include "mission/end/Mission_complete.h"
#include "mission/UIGameController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "player/FlightHud.h"
#include "player/HitPoints.h"
#include "player/MissionSettings.h"

namespace rs {

namespace {

using Json = nlohmann::ordered_json;

// Rounded so that a difference far below what a player could see does not change the file.
double tidy(double v) {
  const double r = std::round(v * 1e5) / 1e5;
  return r == 0.0 ? 0.0 : r;  // no "-0.0"
}

Json triple(const Vec3& v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }

// The first component of the entity that keeps hit points: the hull, a target's health.
const HitPoints* hitPointsOf(const Entity& e) {
  for (const auto& c : e.components()) {
    if (const auto* health = dynamic_cast<const HitPoints*>(c.get())) return health;
  }
  return nullptr;
}

// complete or failed while an end panel is up, paused while the HUD's pause (or abort)
// panel holds time still, running otherwise.
const char* missionState(World& world) {
  std::vector<Entity*> all;
  world.allEntities(all);
  for (const Entity* e : all) {
    if (!e->activeInHierarchy()) continue;
    if (const auto* panel = e->getComponent<Mission_complete>(); panel && !panel->destroyed()) {
      return panel->ismissioncomplete ? "complete" : "failed";
    }
  }
  const FlightHud* hud = FlightHud::instance.get();
  if (world.time().timeScale() == 0.0f && hud && hud->ison) return "paused";
  return "running";
}

// The five balances as the ledger reads them.
Json balanceSummary() {
  return {{"gold", CurrencyController::GetBalance()},
          {"dollars", CurrencyController::GetCash()},
          {"repair", CurrencyController::GetRepair()},
          {"refill", CurrencyController::GetRefill()},
          {"shield", CurrencyController::GetShield()}};
}

// What the mission has earned and spent, its kills and its outcome; null where the scene has
// none.
Json missionSummary(World& world) {
  Json mission;
  mission["state"] = missionState(world);
  if (const Dbonus_Acast* tally = Dbonus_Acast::instance.get()) {
    mission["tally"] = {{"Distruction_bonus", tally->Distruction_bonus},
                        {"Ammo_Cast", tally->Ammo_Cast},
                        {"levelbouns", tally->levelbouns},
                        {"Total", tally->Total}};
  } else {
    mission["tally"] = nullptr;
  }
  if (const MissionSettings* settings = MissionSettings::instance.get()) {
    Json kills;
    kills["Enemy_Kill_Count"] = settings->Enemy_Kill_Count;
    const auto* full = dynamic_cast<const Missiion_Setting*>(settings);
    kills["killscount"] = full ? Json(full->killscount) : Json(nullptr);
    mission["kills"] = std::move(kills);
  } else {
    mission["kills"] = nullptr;
  }
  mission["balances"] = balanceSummary();
  mission["finished"] = Data::FinishedLevels();
  // Where the HUD's screen flow stands: start, countdown, playing or paused.
  const Ref<UIGameController> hud = UIGameController::current();
  mission["hud"] = hud ? Json(std::string(UIGameController::flowName(hud->flow()))) : Json(nullptr);
  // The outcome latch: whether the physics step has signalled a win or a loss, and a loss
  // that rules out a revival.
  if (const Missiion_Setting* settings = Missiion_Setting::current().get()) {
    mission["outcome"] = {{"counter", settings->counter},
                          {"won", settings->wonMission()},
                          {"lost", settings->lostMission()},
                          {"islevelfaield", settings->islevelfaield}};
  } else {
    mission["outcome"] = nullptr;
  }
  return mission;
}

}  // namespace

std::string buildReport(World& world, const RunSummary& summary) {
  Json report;
  report["frames"] = world.time().frameCount();
  report["game_time"] = tidy(world.time().time());
  report["time_scale"] = tidy(world.time().timeScale());
  report["scene"] = summary.scene;
  if (summary.replay) {
    const ReplaySummary& r = *summary.replay;
    report["replay"] = {{"file", r.file},
                        {"events", r.events},
                        {"truncated", r.truncated},
                        {"ended_at", r.endedAt}};
  }
  report["mission"] = missionSummary(world);
  report["menu"] = menuSummary(world);
  Json entities = Json::array();
  std::vector<Entity*> all;
  world.allEntities(all);
  for (Entity* e : all) {
    Json item;
    item["name"] = e->name();
    item["tag"] = e->tag();
    item["layer"] = e->layer();
    item["active"] = e->activeInHierarchy();
    item["position"] = triple(e->transform().position());
    item["euler"] = triple(e->transform().eulerAngles());
    if (const HitPoints* health = hitPointsOf(*e)) {
      item["health"] = {{"current", tidy(health->currentHitPoints())},
                        {"full", tidy(health->fullHitPoints())}};
    }
    entities.push_back(std::move(item));
  }
  report["entities"] = std::move(entities);
  Json log = Json::array();
  for (const std::string& line : world.log().lines()) log.push_back(line);
  report["log"] = std::move(log);
  Json prefs = Json::object();
  for (const ReportPref& p : summary.prefs) {
    std::visit([&](const auto& v) { prefs[p.key] = v; }, p.value);
  }
  report["prefs"] = std::move(prefs);
  if (const auto& bot = summary.bot) {
    Json levels = Json::array();
    for (const ReportBotLevel& l : *bot) {
      levels.push_back({{"level", l.level},
                        {"outcome", l.outcome},
                        {"seconds", tidy(std::round(l.seconds * 100.0) / 100.0)},
                        {"hull", tidy(std::round(l.hull * 1000.0) / 1000.0)}});
    }
    report["bot"] = {{"levels", std::move(levels)}};
  }
  // Invalid UTF-8 in a name or log line is replaced rather than aborting the report.
  return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool writeReport(const std::string& path, const std::string& report, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write report file '" + path + "'";
    return false;
  }
  out << report;
  out.flush();
  if (!out) {
    error = "writing report file '" + path + "' failed (disk full?)";
    return false;
  }
  return true;
}

}  // namespace rs
