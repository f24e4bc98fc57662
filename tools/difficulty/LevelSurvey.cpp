/*
 * Turns one built scene into plain figures and derives the player's path from them. surveyLevel
 * works in a set order: spawners first, to learn which entities are copied or stay hidden, then
 * the placed components for units, shooters, pickups and mission, then the spawned copies, and
 * last the escort's way. The result holds copied values and no entity pointers, so it stays usable
 * after the world is cleared. The kill set and route functions need no world and measure distance
 * in the x-z plane.
 */
#include "difficulty/LevelSurvey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "difficulty/FieldAccess.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"

namespace rs {

namespace {

constexpr const char* kPrototypeHolder = "templates";

// Only a parentless entity with the holder's name marks its tree as prototypes; one of the same
// name deeper in a scene does not.
bool isPrototype(const Entity& e) {
  for (const Entity* up = &e; up; up = up->parent()) {
    if (up->name() == kPrototypeHolder && !up->parent()) return true;
  }
  return false;
}

const Entity& rootOf(const Entity& e) {
  const Entity* r = &e;
  while (r->parent()) r = r->parent();
  return *r;
}

// An entity counts as under itself, so the tops match along with their descendants.
bool under(const Entity& e, const std::set<const Entity*>& tops) {
  for (const Entity* up = &e; up; up = up->parent()) {
    if (tops.count(up)) return true;
  }
  return false;
}

// Named after the placement root, so a part deep in a tree gets its placement's kind. A name the
// facts do not list falls back to itself, trimmed and in lower case.
std::string kindOf(const Facts& facts, const Entity& e) {
  std::string name = rootOf(e).name();
  // "Gun Nest 2" is a gun nest.
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  while (end > 0 && name[end - 1] == ' ') --end;
  // A name of digits alone would trim to nothing, so it is kept whole.
  if (end > 0) name.resize(end);
  if (auto it = facts.kinds.find(name); it != facts.kinds.end()) return it->second;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// Gives "?" when the file cannot be read and "-" when it is not valid JSON or names no map.
// Otherwise folder and extension go: "maps/Desert.json" becomes "Desert".
std::string mapOf(ContentLibrary& library, const std::string& file) {
  std::string text, error;
  if (!library.files().read(file, text, error)) return "?";
  // With exceptions off, a parse error yields a discarded value, which is_object() turns down on
  // the next line. The last argument lets comments in the file pass.
  const auto j = nlohmann::json::parse(text, nullptr, false, true);
  if (!j.is_object() || !j.contains("map") || !j["map"].is_string()) return "-";
  std::string map = j["map"].get<std::string>();
  if (auto slash = map.rfind('/'); slash != std::string::npos) map.erase(0, slash + 1);
  if (map.size() > 5 && map.compare(map.size() - 5, 5, ".json") == 0) map.resize(map.size() - 5);
  return map;
}

// The unit a health component stands for, or false when it is not an enemy that counts.
bool readUnit(const Facts& facts, const HealthFacts& hf, Component& c, Unit& unit) {
  // The defaults keep a unit whose field is missing: supply and scenery then read 0, enemy reads
  // 1. When one of these tests fails, unit has not been touched yet.
  if (!hf.supply.empty() && numberField(c, hf.supply).value_or(0.0) != 0.0) return false;
  if (!hf.enemy.empty() && numberField(c, hf.enemy).value_or(1.0) == 0.0) return false;
  if (!hf.scenery.empty() && numberField(c, hf.scenery).value_or(0.0) != 0.0) return false;
  // A missing kill field reads 1, so the unit counts unless the facts rule out its whole class or
  // the field says 0.
  unit.countsKill = hf.counts && (hf.kill.empty() || numberField(c, hf.kill).value_or(1.0) != 0.0);
  unit.kind = kindOf(facts, c.entity());
  unit.health = numberField(c, hf.health).value_or(0.0);
  unit.bonus = hf.bonus.empty() ? hf.fixedBonus : numberField(c, hf.bonus).value_or(0.0);
  unit.position = c.entity().transform().position();
  for (const auto& [tag, field] : hf.hits) unit.hits[tag] = numberField(c, field).value_or(0.0);
  return true;
}

// Adds a shooter only when it has both a projectile and a positive interval; otherwise the gap
// goes to the problems. A component without a target tag is taken to aim at the player.
void readShooter(const Facts& facts, const ShooterFacts& sf, Component& c, int owner,
                 LevelSurvey& out) {
  // A friend's gun, aimed at the enemy, costs the player nothing.
  const std::string_view aimsAt = stringField(c, facts.shooterTargetField);
  if (!aimsAt.empty() && aimsAt != facts.playerTag) return;
  Shooter s;
  s.className = c.componentClass()->name();
  s.position = c.entity().transform().position();
  s.interval = numberField(c, sf.interval).value_or(0.0);
  if (!sf.range.empty()) {
    const double r = numberField(c, sf.range).value_or(0.0);
    // A stored square of 2500 gives a reach of 50. A negative value is raised to 0 first, since
    // its root would be NaN.
    s.reach = sf.squared ? std::sqrt(std::max(0.0, r)) : r;
  } else {
    s.reach = sf.reach;
  }
  Entity* shot = entityField(c, sf.projectile);
  if (!shot) {
    out.problems.push_back(c.entity().name() + ": " + s.className + " has no " + sf.projectile);
    return;
  }
  s.projectileTag = shot->tag();
  s.owner = owner;
  if (s.interval <= 0.0) {
    out.problems.push_back(c.entity().name() + ": " + s.className + " fires with no interval");
    return;
  }
  out.shooters.push_back(s);
}

// Parents come before their children in the output, and an inactive entity cuts off everything
// below it.
void collectActiveDescendants(const Entity& e, std::vector<Vec3>& out) {
  for (const Entity* child : e.children()) {
    if (!child->activeSelf()) continue;
    out.push_back(child->transform().position());
    collectActiveDescendants(*child, out);
  }
}

// The escorted unit's own way, as the first of its movers that has one lays it out.
std::vector<Vec3> escortWay(const Facts& facts, const std::vector<Entity*>& all, Entity& unit) {
  // The unit's own position is the first point, so a way longer than one point means some mover
  // supplied a route.
  std::vector<Vec3> way{unit.transform().position()};
  std::vector<Component*> parts;
  std::vector<Entity*> stack{&unit};
  while (!stack.empty()) {
    Entity* e = stack.back();
    stack.pop_back();
    // The unit's own components come first. Children follow from last to first, because the stack
    // hands back the newest entry; this order decides which mover wins below.
    for (const auto& c : e->components()) parts.push_back(c.get());
    for (Entity* child : e->children()) stack.push_back(child);
  }
  for (Component* c : parts) {
    auto it = facts.routes.find(c->componentClass()->name());
    if (it == facts.routes.end()) continue;
    const RouteFacts& rf = it->second;
    std::vector<Entity*> points;
    // The facts give one of three sources, tried in this order: a separate route entity whose
    // components hold the points, a point list on the mover itself, or the active descendants of
    // the first entity with the loop tag.
    if (!rf.route.empty()) {
      if (Entity* route = componentEntityField(*c, rf.route)) {
        for (const auto& rc : route->components()) {
          auto pts = entitiesField(*rc, rf.points);
          points.insert(points.end(), pts.begin(), pts.end());
        }
      }
    } else if (!rf.points.empty()) {
      points = entitiesField(*c, rf.points);
    } else if (!rf.loopTag.empty()) {
      const std::string_view tag = stringField(*c, rf.loopTag);
      for (Entity* e : all) {
        if (!tag.empty() && e->tag() == tag && !isPrototype(*e)) {
          collectActiveDescendants(*e, way);
          break;
        }
      }
    }
    for (Entity* p : points) way.push_back(p->transform().position());
    // A mover that yielded no points leaves only the start, and the search goes on to the next
    // one.
    if (way.size() > 1) break;
  }
  return way;
}

// Height is left out, so a unit straight above another is at distance 0.
double levelDistance(const Vec3& a, const Vec3& b) {
  const double dx = a.x - b.x;
  const double dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

LevelSurvey surveyLevel(const Facts& facts, ContentLibrary& library, World& world,
                        const std::string& file, int level) {
  LevelSurvey out;
  out.level = level;
  out.map = mapOf(library, file);
  {
    ContentSet set;
    ContentErrors errors;  // the content check reports these; here they only leave gaps
    SceneBuilder builder(world, library, set, errors);
    builder.buildScene(file, 0);
    builder.finish(false);
  }
  std::vector<Entity*> all;
  world.allEntities(all);
  std::vector<Entity*> placed;
  std::map<const Entity*, int> owners;  // placement roots, numbered as met
  for (Entity* e : all) {
    if (isPrototype(*e)) continue;
    placed.push_back(e);
    // A root already in the map keeps its number, so the numbers run 0, 1, 2 without gaps, and
    // parts of one placement share an owner.
    owners.emplace(&rootOf(*e), static_cast<int>(owners.size()));
  }
  auto ownerOf = [&owners](const Entity& e) {
    auto it = owners.find(&rootOf(e));
    return it == owners.end() ? -1 : it->second;
  };

  // Spawners first: what they copy is counted once per copy, not where it waits hidden.
  std::set<const Entity*> spawned;
  std::set<const Entity*> idle;
  std::vector<std::pair<Entity*, int>> spawnerTemplates;
  for (Entity* e : placed) {
    for (const auto& c : e->components()) {
      auto it = facts.spawners.find(c->componentClass()->name());
      if (it == facts.spawners.end()) continue;
      const SpawnerFacts& sf = it->second;
      int copies = 1;
      if (!sf.waves.empty()) {
        // Five waves give 4 copies, and a missing or small number still gives 1. A count field is
        // taken as it is, so a missing or negative count gives no copies.
        copies = std::max(1, static_cast<int>(numberField(*c, sf.waves).value_or(0.0)) - 1);
      } else if (!sf.count.empty()) {
        copies = std::max(0, static_cast<int>(numberField(*c, sf.count).value_or(0.0)));
      }
      for (Entity* t : entitiesField(*c, sf.templates)) {
        spawned.insert(t);
        spawnerTemplates.emplace_back(t, copies);
      }
      // A hidden unit the spawner keeps but does not copy never comes.
      for (Entity* child : e->children()) {
        // Tested after this component's templates have entered spawned; otherwise its own hidden
        // templates would be marked idle.
        if (!child->activeSelf() && !spawned.count(child)) idle.insert(child);
      }
    }
  }

  bool missionFound = false;
  Entity* escorted = nullptr;
  Vec3 missionArea{};
  for (Entity* e : placed) {
    if (under(*e, idle)) continue;
    for (const auto& cp : e->components()) {
      Component& c = *cp;
      const std::string& cls = c.componentClass()->name();
      // Units below a spawner's template are left to the later loop, which adds one per copy;
      // taking them here too would count them twice.
      if (auto h = facts.health.find(cls); h != facts.health.end() && !under(*e, spawned)) {
        Unit u;
        if (readUnit(facts, h->second, c, u)) {
          u.owner = ownerOf(*e);
          out.units.push_back(u);
        } else if (!h->second.supply.empty() &&
                   numberField(c, h->second.supply).value_or(0.0) != 0.0) {
          ++out.pickups;  // a crate shot for what it holds
        }
      }
      if (auto s = facts.shooters.find(cls); s != facts.shooters.end()) {
        readShooter(facts, s->second, c, ownerOf(*e), out);
      }
      if (cls == facts.pickup) ++out.pickups;
      if (cls == facts.playerStart) out.start = e->transform().position();
      if (cls == facts.bonusComponent) {
        out.bonusAmount = numberField(c, facts.bonusAmount).value_or(0.0);
      }
      // The first mission component met decides. Its kill flag is tested before the escort flag,
      // and with neither set the mission stays Free.
      if (cls == facts.missionComponent && !missionFound) {
        missionFound = true;
        missionArea = e->transform().position();
        out.killTarget = static_cast<int>(numberField(c, facts.missionTarget).value_or(0.0));
        if (numberField(c, facts.missionKill).value_or(0.0) != 0.0) {
          out.mission = MissionKind::Kill;
        } else if (numberField(c, facts.missionEscort).value_or(0.0) != 0.0) {
          out.mission = MissionKind::Escort;
          escorted = entityField(c, facts.missionEscorted);
        }
      }
    }
  }
  // Walks each template's subtree. All copies share the template's position and keep owner -1, as
  // they belong to no placement. A template listed by two spawners is walked for both.
  for (const auto& [t, copies] : spawnerTemplates) {
    std::vector<Entity*> stack{t};
    while (!stack.empty()) {
      Entity* e = stack.back();
      stack.pop_back();
      for (Entity* child : e->children()) stack.push_back(child);
      for (const auto& c : e->components()) {
        auto h = facts.health.find(c->componentClass()->name());
        Unit u;
        if (h == facts.health.end() || !readUnit(facts, h->second, *c, u)) continue;
        u.kind = "wave";
        for (int i = 0; i < copies; ++i) out.units.push_back(u);
      }
    }
  }
  if (!missionFound) out.problems.push_back("no " + facts.missionComponent);
  if (out.mission == MissionKind::Escort) {
    if (escorted) {
      out.escortRoute = escortWay(facts, placed, *escorted);
      // The area ends the route even when no mover had a way, so an escort route has at least two
      // points.
      out.escortRoute.push_back(missionArea);
    } else {
      out.problems.push_back("an escort with nothing to escort");
    }
  }
  world.clear();
  return out;
}

// The pointers lead into survey.units, so the survey must outlive the result and its units must
// not be added to or removed meanwhile.
std::vector<const Unit*> cheapestKillSet(const LevelSurvey& survey) {
  std::vector<const Unit*> byHealth;
  for (const Unit& u : survey.units) {
    if (u.countsKill) byHealth.push_back(&u);
  }
  // Stable, so units of equal health keep their survey order and the same level gives the same
  // set.
  std::stable_sort(byHealth.begin(), byHealth.end(),
                   [](const Unit* a, const Unit* b) { return a->health < b->health; });
  // A target of 5 with 3 countable units gives 3, and a negative target gives none.
  const std::size_t n = std::min<std::size_t>(byHealth.size(),
                                              static_cast<std::size_t>(std::max(0, survey.killTarget)));
  byHealth.resize(n);
  // Flown nearest first from wherever the helicopter is.
  std::vector<const Unit*> order;
  Vec3 at = survey.start;
  while (!byHealth.empty()) {
    auto next = std::min_element(byHealth.begin(), byHealth.end(), [&at](const Unit* a, const Unit* b) {
      return levelDistance(a->position, at) < levelDistance(b->position, at);
    });
    // Position and pointer are both taken before the erase, which invalidates next.
    at = (*next)->position;
    order.push_back(*next);
    byHealth.erase(next);
  }
  return order;
}

// A Free mission also takes the kill set path; with a kill target of 0 its route is the start
// alone.
std::vector<Vec3> playerRoute(const LevelSurvey& survey) {
  std::vector<Vec3> route{survey.start};
  if (survey.mission == MissionKind::Escort) {
    route.insert(route.end(), survey.escortRoute.begin(), survey.escortRoute.end());
    return route;
  }
  for (const Unit* u : cheapestKillSet(survey)) route.push_back(u->position);
  return route;
}

// An empty route is infinitely far, so no finite reach covers it.
double distanceToRoute(const Vec3& p, const std::vector<Vec3>& route) {
  if (route.empty()) return std::numeric_limits<double>::infinity();
  double best = levelDistance(p, route.front());
  for (std::size_t i = 1; i < route.size(); ++i) {
    const double ax = route[i - 1].x, az = route[i - 1].z;
    const double dx = route[i].x - ax, dz = route[i].z - az;
    const double len2 = dx * dx + dz * dz;
    // The point is projected onto the leg and clamped to its ends. For a leg from (0,0) to (10,0),
    // the point (4,3) gives t = 0.4 and distance 3, while (13,4) gives 1.3, clamped to 1, and
    // distance 5. A leg of no length uses t = 0 to avoid dividing by zero.
    double t = len2 > 0.0 ? ((p.x - ax) * dx + (p.z - az) * dz) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double cx = ax + t * dx - p.x, cz = az + t * dz - p.z;
    best = std::min(best, std::sqrt(cx * cx + cz * cz));
  }
  return best;
}

}  // namespace rs
