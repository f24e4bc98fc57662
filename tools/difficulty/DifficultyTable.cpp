/*
 * Builds a table of how hard each level is, and checks the curve it forms. buildDifficulty reads
 * the facts and the fleet, then walks the levels in order with a running dollar balance. That
 * balance picks the helicopter and its upgrades, routeDps and workSeconds measure it against the
 * level, and the winnings feed the next level, so no level can be computed alone. The rows then go
 * to formatTable for the Markdown and to curveProblems for the rule checks, while replaceTable
 * puts the text between the markers of a document.
 */
#include "difficulty/DifficultyTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "app/Game.h"
#include "difficulty/Facts.h"
#include "difficulty/Fleet.h"
#include "difficulty/LevelSurvey.h"
#include "economy/CurrencyController.h"
#include "frontend/assets/StoreData.h"
#include "frontend/workshop/WorkshopCatalogue.h"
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

// Counts units by kind in a vector rather than a map, so the kinds come out in the order they
// first appear: nest, wave, nest gives "nest 2, wave 1". A level without units gives "-", which
// keeps the table cell filled.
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

// The shots of `sh` that land, a second.
double landedDps(const Facts& facts, const Shooter& sh, const Helicopter& heli, double& hit) {
  auto h = heli.hullHits.find(sh.projectileTag);
  // A projectile that has no hull entry for this helicopter costs it nothing. `hit` is left as it
  // was on this path, so callers set it to 0 first.
  if (h == heli.hullHits.end()) return 0.0;
  auto a = facts.accuracy.find(sh.projectileTag);
  // A projectile with no measured accuracy counts as landing with every shot, the worst case for
  // the player.
  const double share = a == facts.accuracy.end() ? 1.0 : a->second;
  hit = h->second;
  // A hit of 10 with a share of 0.5, fired every 2 seconds, lands 10 * 0.5 / 2 = 2.5 hull points a
  // second.
  return h->second * share / sh.interval;
}

}  // namespace

double routeDps(const Facts& facts, const LevelSurvey& s, const Helicopter& heli,
                std::vector<std::string>& threats) {
  constexpr double kStep = 10.0;
  const std::vector<Vec3> route = playerRoute(s);
  std::vector<const Unit*> order;
  // Only a kill mission removes shooters along the way. In the other missions `order` stays empty,
  // so every shooter counts on the whole route.
  if (s.mission == MissionKind::Kill) order = cheapestKillSet(s);
  // Owners shot down so far. It only grows: the first leg is flown with nothing dead, and the leg
  // that leaves the first kill already has that kill's owner in the set.
  std::set<int> dead;
  double worst = 0.0;
  Vec3 worstAt = route.empty() ? Vec3{} : route.front();
  std::set<int> worstDead;
  for (std::size_t leg = 0; leg < route.size(); ++leg) {
    // Leg i runs from route point i to i + 1; route point i + 1 is the i-th kill.
    if (leg >= 1 && leg - 1 < order.size()) dead.insert(order[leg - 1]->owner);
    const Vec3 a = route[leg];
    // The last route point gets a leg of zero length, so the place of the final kill is also
    // measured with that kill's owner gone.
    const Vec3 b = leg + 1 < route.size() ? route[leg + 1] : a;
    const double len = std::hypot(b.x - a.x, b.z - a.z);
    // Rounding up keeps the samples at most kStep apart: a leg of 25 gives 3 steps and 4 samples,
    // both ends included. At least one step is needed because a zero-length leg would otherwise
    // divide by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(len / kStep)));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const Vec3 p{a.x + (b.x - a.x) * t, a.y, a.z + (b.z - a.z) * t};
      double dps = 0.0;
      for (const Shooter& sh : s.shooters) {
        // A negative owner marks a shooter tied to no placement, which no kill can silence.
        if (sh.owner >= 0 && dead.count(sh.owner)) continue;
        // Reach is compared on the ground plane; height plays no part.
        if (std::hypot(sh.position.x - p.x, sh.position.z - p.z) > sh.reach) continue;
        double hit = 0.0;
        dps += landedDps(facts, sh, heli, hit);
      }
      // The strict comparison keeps the first of equally bad points. The dead set is copied with
      // the point because `dead` goes on growing, and the pass below must see the shooters as they
      // stood here.
      if (dps > worst) {
        worst = dps;
        worstAt = p;
        worstDead = dead;
      }
    }
  }
  // A second pass over the shooters, at the worst point alone, explains the figure. It repeats the
  // tests of the first pass, so a change to either filter must be made in both or the lines no
  // longer add up to the returned sum.
  char line[200];
  for (const Shooter& sh : s.shooters) {
    if (sh.owner >= 0 && worstDead.count(sh.owner)) continue;
    const double d = std::hypot(sh.position.x - worstAt.x, sh.position.z - worstAt.z);
    if (d > sh.reach) continue;
    double hit = 0.0;
    const double dps = landedDps(facts, sh, heli, hit);
    if (dps <= 0.0) continue;
    std::snprintf(line, sizeof line,
                  "%s at (%.0f, %.0f): \"%s\" %.1f every %.2f s, reach %.0f, %.0f from the "
                  "worst point (%.0f, %.0f): %.1f landed a second",
                  sh.className.c_str(), sh.position.x, sh.position.z, sh.projectileTag.c_str(), hit,
                  sh.interval, sh.reach, d, worstAt.x, worstAt.z, dps);
    threats.push_back(line);
  }
  return worst;
}

double workSeconds(const LevelSurvey& s, const Helicopter& heli, double& health) {
  std::vector<const Unit*> kills = cheapestKillSet(s);
  std::vector<double> left;
  health = 0.0;
  for (const Unit* u : kills) {
    health += u->health;
    left.push_back(u->health);
  }
  // Sorts indices instead of the kills themselves, so that `kills` and `left` stay in step. The
  // order is fixed by full health before any missile flies and is not renewed as targets weaken.
  std::vector<std::size_t> toughest(kills.size());
  for (std::size_t i = 0; i < toughest.size(); ++i) toughest[i] = i;
  std::stable_sort(toughest.begin(), toughest.end(),
                   [&left](std::size_t a, std::size_t b) { return left[a] > left[b]; });
  int missiles = heli.missiles;
  // Each round spends at most one missile on each target still standing. With 3 missiles of 50
  // against 100 and 60, the first round leaves 50 and 10, the second finishes the first target,
  // and the guns must still remove 10. The cap on rounds ends the loop when the missiles hurt none
  // of the targets and their number stops falling.
  for (int round = 0; missiles > 0 && round < heli.missiles; ++round) {
    for (std::size_t i : toughest) {
      if (missiles <= 0 || left[i] <= 0.0) continue;
      auto hit = kills[i]->hits.find(heli.missileTag);
      if (hit == kills[i]->hits.end() || hit->second <= 0.0) continue;
      left[i] = std::max(0.0, left[i] - hit->second);
      --missiles;
    }
  }
  double seconds = 0.0;
  for (std::size_t i = 0; i < kills.size(); ++i) {
    if (left[i] <= 0.0) continue;
    // All guns are taken to fire at once, so their rates add up; a gun whose tag does not hurt
    // this target adds nothing.
    double rate = 0.0;
    for (const WeaponRate& w : heli.weapons) {
      auto hit = kills[i]->hits.find(w.tag);
      if (hit != kills[i]->hits.end()) rate += hit->second * w.shotsPerSecond();
    }
    // A single kill that the guns cannot finish makes the whole set impossible, whatever the
    // others take.
    if (rate <= 0.0) return kInfinite;
    seconds += left[i] / rate;
  }
  // Targets are worked through one after another, so their times add up. An empty kill set, or one
  // the missiles finish alone, gives 0.
  return seconds;
}

namespace {

// The last helicopter in fleet order that the balance covers wins, so the order of the fleet
// decides what is best, not the price. The first one is the fallback even when the balance does
// not cover it; null means an empty fleet. The result points into `fleet`, which lets the caller
// work out its index.
const Helicopter* bestAffordable(const std::vector<Helicopter>& fleet, long long balance) {
  const Helicopter* best = fleet.empty() ? nullptr : &fleet.front();
  for (const Helicopter& h : fleet) {
    if (h.price <= balance) best = &h;
  }
  return best;
}

// `heli` with the workshop items the dollars left after buying it pay for, in the facts'
// order; an item its type is not offered, or one paid in gold, is passed over.
Helicopter upgraded(const Facts& facts, ContentLibrary& library, Helicopter heli, int type,
                    long long dollars) {
  for (const UpgradeFacts& up : facts.upgrades) {
    const workshop::Item* item = nullptr;
    for (int count = 1; count <= workshop::kItems; ++count) {
      // The facts name an item by its show operation, so the catalogue, numbered from 1, is
      // searched for the matching one.
      if (workshop::item(count)->show == up.show) item = workshop::item(count);
    }
    const auto asset = library.find<workshopguns>(up.asset);
    if (!item || !asset || !workshop::offered(*item, type) ||
        item->currency != workshop::Currency::Dollars) {
      continue;
    }
    const long long price = workshop::price(*item, asset->price, type);
    // An item that is too dear is skipped without ending the shopping. With 500 dollars and prices
    // of 300, 400 and 150, the first and third are bought and 50 is left.
    if (price > dollars) continue;
    dollars -= price;
    heli.upgrades.push_back(up.show);
    for (const workshop::Effect& e : workshop::effectsOf(item->line)) {
      // Item levels count from 1 and the array from 0. `type` must be the helicopter's index in
      // the fleet, as the values differ by type.
      const int value = e.byType[type][item->level - 1];
      if (e.change == workshop::Change::AddInt && e.group == facts.guided.magazineGroup) {
        heli.missiles += value;
      }
      // One effect can touch several guns, since it is matched by group number: magazine sizes are
      // added to, reload times are replaced. `heli` is a copy, so the fleet keeps its plain values
      // for the next level.
      for (WeaponRate& w : heli.weapons) {
        auto wf = facts.weapons.find(w.component);
        if (wf == facts.weapons.end()) continue;
        if (e.change == workshop::Change::AddInt && e.group == wf->second.magazineGroup) {
          w.magazine += value;
        } else if (e.change == workshop::Change::SetInt && e.group == wf->second.reloadGroup) {
          w.reload = value;
        }
      }
    }
  }
  return heli;
}

// Whole numbers and values from 100 up print without decimals, the rest with one: 12 gives "12",
// 12.34 gives "12.3" and 250.7 gives "251". Infinity is handled first because it would also pass
// the size test.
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
  // What the player has earned by the start of the level. Purchases are never taken off it: each
  // level chooses a helicopter and upgrades afresh from the full sum.
  long long balance = CurrencyController::DEFAULT_CASH;
  for (int level = 1; level <= lastLevel; ++level) {
    const SceneEntry* entry = list.at(level - 1 + kFirstLevelScene);
    if (!entry || entry->file.empty()) {
      // A level that is not in the list gets a problem line and no row, and the balance passes to
      // the next level unchanged.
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
    // The bonus grows with the level number: an amount of 100 pays 300 on level 3.
    row.levelBonus = static_cast<long long>(std::llround(s.bonusAmount * level));
    // Recorded before this level's winnings are added, since they can only be spent from the next
    // level on.
    row.balance = balance;
    const Helicopter* bought = bestAffordable(fleet, balance);
    if (bought) {
      // The position in the fleet doubles as the workshop's helicopter type, so the fleet must
      // keep the order the workshop's type tables use.
      const int type = static_cast<int>(bought - fleet.data());
      const Helicopter heli = upgraded(facts, library, *bought, type, balance - bought->price);
      row.helicopter = heli.name;
      for (const std::string& u : heli.upgrades) row.helicopter += " " + u;
      // The repair vouchers put hull back once it is worn down.
      row.hull = heli.hull * (1.0 + facts.repairVouchers * facts.repairPercent / 100.0);
      row.dps = routeDps(facts, s, heli, row.threats);
      double health = 0.0;
      row.workSeconds = workSeconds(s, heli, health);
      // Average points removed a second, missiles included in the effect. Zero stands for both no
      // work and impossible work, which avoids a division by zero.
      row.firepower = row.workSeconds > 0.0 && !std::isinf(row.workSeconds)
                          ? health / row.workSeconds
                          : 0.0;
      row.hullSeconds = row.dps > 0.0 ? row.hull / row.dps : kInfinite;
    }
    // Won once, by the cheapest way: the bonus of the level and of what was shot down.
    long long destruction = 0;
    for (const Unit* u : cheapestKillSet(s)) {
      // Each bonus is rounded on its own before it is added, so the balance stays in whole
      // dollars.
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

std::string shooterLines(const std::filesystem::path& contentDir,
                         const std::filesystem::path& factsFile, const std::string& file,
                         const std::string& heliName) {
  const Facts facts = Facts::read(factsFile);
  Registry registry;
  registerGame(registry);
  ContentLibrary library(registry, contentDir);
  World world(registry);
  std::vector<std::string> problems;
  const std::vector<Helicopter> fleet = readFleet(facts, library, world, problems);
  auto heli = std::find_if(fleet.begin(), fleet.end(),
                           [&heliName](const Helicopter& h) { return h.name == heliName; });
  if (heli == fleet.end()) throw std::runtime_error("no helicopter " + heliName);
  // The survey needs no real level number here, so 0 is passed. The helicopter is the plain one
  // from the fleet, without workshop items.
  const LevelSurvey s = surveyLevel(facts, library, world, file, 0);
  std::string out;
  char line[256];
  for (const Shooter& sh : s.shooters) {
    // The raw cost of one hit, before any accuracy share. A projectile that does not hurt this
    // helicopter is still listed, with a hit of 0.
    auto hit = heli->hullHits.find(sh.projectileTag);
    std::snprintf(line, sizeof line,
                  "{\"class\": \"%s\", \"x\": %.2f, \"z\": %.2f, \"reach\": %.2f, "
                  "\"interval\": %.3f, \"tag\": \"%s\", \"hit\": %.2f}\n",
                  sh.className.c_str(), sh.position.x, sh.position.z, sh.reach, sh.interval,
                  sh.projectileTag.c_str(), hit == heli->hullHits.end() ? 0.0 : hit->second);
    out += line;
  }
  return out;
}

std::string formatTable(const std::vector<DifficultyRow>& rows) {
  std::string out =
      "| level | map | mission | kills | enemies | enemy HP | DPS at worst point | pickups | "
      "level bonus | dollars | helicopter (hull, firepower) | hull s | work s |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const DifficultyRow& r : rows) {
    // The cells must follow the order of the header above. Every row ends in a line break, which
    // replaceTable relies on to keep the end marker on its own line.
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

// With 40 seconds of work, fire of 5 a second scores 200, and no fire at all scores 40 because the
// rate is raised to 1.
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
    // Free levels are not judged themselves, but they remain the previous row for the level after
    // them.
    if (r.mission == "free") continue;
    // A shortage of kills does not end the checks, so one level can produce several lines.
    if (r.killTarget > r.killsHeld) {
      out.push_back(name + ": needs " + std::to_string(r.killTarget) + " kills but holds " +
                    std::to_string(r.killsHeld));
    }
    // Without a finite, positive work time neither the hull margin nor the score means anything,
    // so the level's remaining checks are skipped.
    if (std::isinf(r.workSeconds) || r.workSeconds <= 0.0) {
      out.push_back(name + ": no work to do with the " + r.helicopter + " (work s " +
                    figure(r.workSeconds) + ")");
      continue;
    }
    // With a margin of 1.5, work of 20 seconds needs a hull that lasts at least 30. Infinite hull
    // seconds pass.
    if (r.hullSeconds < rules.hullMargin * r.workSeconds) {
      std::snprintf(buf, sizeof buf,
                    "%s: not winnable with the %s: hull lasts %s s, the work takes %s s "
                    "(needs %.1fx)",
                    name.c_str(), r.helicopter.c_str(), figure(r.hullSeconds).c_str(),
                    figure(r.workSeconds).c_str(), rules.hullMargin);
      out.push_back(buf);
    }
    if (i == 0) continue;
    // The neighbour is the row before, not the level number less one, since missing levels have no
    // row; the messages therefore print its own number.
    const DifficultyRow& prev = rows[i - 1];
    const double before = difficultyScore(prev), now = difficultyScore(r);
    // A previous score of zero or infinity gives no usable ratio, so there is nothing to compare
    // with.
    if (before <= 0.0 || std::isinf(before)) continue;
    // With the default rules and a previous score of 100, anything from 75 to 160 passes.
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
  // The first occurrence of each marker counts. On failure `out` is left untouched and only
  // `error` is set.
  if (b == std::string::npos || e == std::string::npos || e < b) {
    error = "no " + begin + " ... " + end + " lines";
    return false;
  }
  const std::size_t bodyStart = b + begin.size();
  // Both markers are kept, so the same document can be updated again. The old body goes
  // completely, including the line break after the begin marker, which is why one is added back.
  out = document.substr(0, bodyStart) + "\n" + table + document.substr(e);
  return true;
}

}  // namespace rs
