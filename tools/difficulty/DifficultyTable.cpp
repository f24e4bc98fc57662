#include "difficulty/DifficultyTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

#include "app/Game.h"
#include "difficulty/Facts.h"
#include "difficulty/Fleet.h"
#include "difficulty/LevelSurvey.h"
#include "economy/CurrencyController.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneList.h"

namespace rs {

const char* const kTableBegin = "<!-- difficulty:begin -->";
const char* const kTableEnd = "<!-- difficulty:end -->";

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The level with HUD index i is scene i + 2.
constexpr int kFirstLevelScene = 2;

const char* missionName(MissionKind k) {
  switch (k) {
    case MissionKind::Kill: return "kill";
    case MissionKind::Escort: return "escort";
    case MissionKind::Free: return "free";
  }
  return "free";
}

std::string enemyList(const LevelSurvey& s) {
  std::vector<std::pair<std::string, int>> counts;
  for (const Unit& u : s.units) {
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&u](const auto& c) { return c.first == u.kind; });
    if (it == counts.end()) {
      counts.emplace_back(u.kind, 1);
    } else {
      ++it->second;
    }
  }
  std::string out;
  for (const auto& [kind, n] : counts) {
    if (!out.empty()) out += ", ";
    out += kind + " " + std::to_string(n);
  }
  return out.empty() ? "-" : out;
}

double routeDps(const LevelSurvey& s, const Helicopter& heli, std::vector<std::string>& threats) {
  const std::vector<Vec3> route = playerRoute(s);
  double dps = 0.0;
  char line[160];
  for (const Shooter& sh : s.shooters) {
    const double d = distanceToRoute(sh.position, route);
    if (d > sh.reach) continue;
    auto hit = heli.hullHits.find(sh.projectileTag);
    if (hit == heli.hullHits.end()) continue;
    dps += hit->second / sh.interval;
    std::snprintf(line, sizeof line, "%s at (%.0f, %.0f): \"%s\" %.1f every %.2f s, reach %.0f, %.0f off the route",
                  sh.className.c_str(), sh.position.x, sh.position.z, sh.projectileTag.c_str(),
                  hit->second, sh.interval, sh.reach, d);
    threats.push_back(line);
  }
  return dps;
}

// Seconds of firing the helicopter needs for the cheapest kill set.
double workSeconds(const LevelSurvey& s, const Helicopter& heli, double& health) {
  double seconds = 0.0;
  health = 0.0;
  for (const Unit* u : cheapestKillSet(s)) {
    health += u->health;
    double rate = 0.0;
    for (const WeaponRate& w : heli.weapons) {
      auto hit = u->hits.find(w.tag);
      if (hit != u->hits.end()) rate += hit->second * w.shotsPerSecond;
    }
    if (u->health <= 0.0) continue;
    if (rate <= 0.0) return kInfinite;
    seconds += u->health / rate;
  }
  return seconds;
}

const Helicopter* bestAffordable(const std::vector<Helicopter>& fleet, long long balance) {
  const Helicopter* best = fleet.empty() ? nullptr : &fleet.front();
  for (const Helicopter& h : fleet) {
    if (h.price <= balance) best = &h;
  }
  return best;
}

std::string figure(double v) {
  if (std::isinf(v)) return "inf";
  char buf[32];
  if (v >= 100.0 || v == std::floor(v)) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.1f", v);
  }
  return buf;
}

}  // namespace

DifficultyReport buildDifficulty(const std::filesystem::path& contentDir,
                                 const std::filesystem::path& factsFile, int lastLevel) {
  const Facts facts = Facts::read(factsFile);
  Registry registry;
  registerGame(registry);
  ContentLibrary library(registry, contentDir);
  ContentErrors listErrors;
  const SceneList list = SceneList::read(library.files(), kSceneListFile, listErrors);
  if (!listErrors.empty()) throw std::runtime_error(listErrors.list().front().text());

  DifficultyReport report;
  World world(registry);
  const std::vector<Helicopter> fleet = readFleet(facts, library, world, report.problems);
  long long balance = CurrencyController::DEFAULT_CASH;
  for (int level = 1; level <= lastLevel; ++level) {
    const SceneEntry* entry = list.at(level - 1 + kFirstLevelScene);
    if (!entry || entry->file.empty()) {
      report.problems.push_back("level " + std::to_string(level) + ": not in the scene list");
      continue;
    }
    const LevelSurvey s = surveyLevel(facts, library, world, entry->file, level);
    for (const std::string& p : s.problems) {
      report.problems.push_back("level " + std::to_string(level) + ": " + p);
    }
    DifficultyRow row;
    row.level = level;
    row.map = s.map;
    row.mission = missionName(s.mission);
    row.killTarget = s.killTarget;
    row.killsHeld = static_cast<int>(
        std::count_if(s.units.begin(), s.units.end(), [](const Unit& u) { return u.countsKill; }));
    row.enemies = enemyList(s);
    for (const Unit& u : s.units) row.enemyHealth += u.health;
    row.pickups = s.pickups;
    row.levelBonus = static_cast<long long>(std::llround(s.bonusAmount * level));
    row.balance = balance;
    const Helicopter* heli = bestAffordable(fleet, balance);
    if (heli) {
      row.helicopter = heli->name;
      row.hull = heli->hull;
      row.dps = routeDps(s, *heli, row.threats);
      double health = 0.0;
      row.workSeconds = workSeconds(s, *heli, health);
      row.firepower = row.workSeconds > 0.0 && !std::isinf(row.workSeconds)
                          ? health / row.workSeconds
                          : 0.0;
      row.hullSeconds = row.dps > 0.0 ? row.hull / row.dps : kInfinite;
    }
    // Won once, by the cheapest way: the bonus of the level and of what was shot down.
    long long destruction = 0;
    for (const Unit* u : cheapestKillSet(s)) {
      destruction += std::llround(u->bonus);
      char line[120];
      std::snprintf(line, sizeof line, "%s at (%.0f, %.0f): %.0f points, bonus %.0f", u->kind.c_str(),
                    u->position.x, u->position.z, u->health, u->bonus);
      row.kills.push_back(line);
    }
    balance += row.levelBonus + destruction;
    report.rows.push_back(row);
  }
  return report;
}

std::string formatTable(const std::vector<DifficultyRow>& rows) {
  std::string out =
      "| level | map | mission | kills | enemies | enemy HP | DPS near route | pickups | "
      "level bonus | dollars | helicopter (hull, firepower) | hull s | work s |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const DifficultyRow& r : rows) {
    out += "| " + std::to_string(r.level) + " | " + r.map + " | " + r.mission + " | " +
           std::to_string(r.killTarget) + " of " + std::to_string(r.killsHeld) + " | " +
           r.enemies + " | " + figure(r.enemyHealth) + " | " + figure(r.dps) + " | " +
           std::to_string(r.pickups) + " | " + std::to_string(r.levelBonus) + " | " +
           std::to_string(r.balance) + " | " + r.helicopter + " (" + figure(r.hull) + ", " +
           figure(r.firepower) + ") | " + figure(r.hullSeconds) + " | " +
           figure(r.workSeconds) + " |\n";
  }
  return out;
}

double difficultyScore(const DifficultyRow& row) {
  // Hull points spent while the work is done; a level nothing reaches still asks its work.
  return row.workSeconds * std::max(row.dps, 1.0);
}

std::vector<std::string> curveProblems(const std::vector<DifficultyRow>& rows,
                                       const CurveRules& rules) {
  std::vector<std::string> out;
  char buf[256];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DifficultyRow& r = rows[i];
    const std::string name = "level " + std::to_string(r.level);
    if (r.mission == "free") continue;
    if (r.killTarget > r.killsHeld) {
      out.push_back(name + ": needs " + std::to_string(r.killTarget) + " kills but holds " +
                    std::to_string(r.killsHeld));
    }
    if (std::isinf(r.workSeconds) || r.workSeconds <= 0.0) {
      out.push_back(name + ": no work to do with the " + r.helicopter + " (work s " +
                    figure(r.workSeconds) + ")");
      continue;
    }
    if (r.hullSeconds < rules.hullMargin * r.workSeconds) {
      std::snprintf(buf, sizeof buf,
                    "%s: not winnable with the %s: hull lasts %s s, the work takes %s s "
                    "(needs %.1fx)",
                    name.c_str(), r.helicopter.c_str(), figure(r.hullSeconds).c_str(),
                    figure(r.workSeconds).c_str(), rules.hullMargin);
      out.push_back(buf);
    }
    if (i == 0) continue;
    const DifficultyRow& prev = rows[i - 1];
    const double before = difficultyScore(prev), now = difficultyScore(r);
    if (before <= 0.0 || std::isinf(before)) continue;
    if (now > rules.maxRise * before) {
      std::snprintf(buf, sizeof buf,
                    "%s: a spike: score %s is %.2fx level %d's %s (at most %.2fx)",
                    name.c_str(), figure(now).c_str(), now / before, prev.level,
                    figure(before).c_str(), rules.maxRise);
      out.push_back(buf);
    } else if (now < rules.minRatio * before) {
      std::snprintf(buf, sizeof buf,
                    "%s: a drop: score %s is %.2fx level %d's %s (at least %.2fx)",
                    name.c_str(), figure(now).c_str(), now / before, prev.level,
                    figure(before).c_str(), rules.minRatio);
      out.push_back(buf);
    }
  }
  return out;
}

bool replaceTable(const std::string& document, const std::string& table, std::string& out,
                  std::string& error) {
  const std::string begin = kTableBegin, end = kTableEnd;
  const std::size_t b = document.find(begin);
  const std::size_t e = document.find(end);
  if (b == std::string::npos || e == std::string::npos || e < b) {
    error = "no " + begin + " ... " + end + " lines";
    return false;
  }
  const std::size_t bodyStart = b + begin.size();
  out = document.substr(0, bodyStart) + "\n" + table + document.substr(e);
  return true;
}

}  // namespace rs
