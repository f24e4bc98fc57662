/*
 * Works out the most kills a level can yield and reports each kill or escort mission that asks for
 * more. checkKillTarget gathers the mission settings under the scene roots and has killSupply
 * total the targets standing in the scene, then the templates of each wave spawner times its
 * waves; other spawners of counting targets make the supply endless. Wave templates and the
 * escorted unit enter a skip set before the scene walk, so the templates are not counted twice and
 * the escort not at all. The scene is only read; the result is what gets appended to `problems`.
 */
#include "mission/KillTargetCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "enemies/spawners/DropSpawner.h"
#include "enemies/spawners/Spawner.h"
#include "enemies/spawners/Spawner_Static.h"
#include "enemies/spawners/swapaner.h"
#include "mission/Missiion_Setting.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs {

namespace {

using Skip = std::unordered_set<const Entity*>;

// Kills the destruction of `e` and everything below it counts, leaving out `skip`.
std::int64_t killsBelow(const Entity& e, const Skip& skip) {
  // Skipping an entity skips its whole subtree, so a counting component on a child of the escort
  // is left out with it.
  if (skip.count(&e)) return 0;
  std::int64_t n = 0;
  for (const auto& c : e.components()) {
    // Active state is not asked for, so a hidden target outside `skip` still adds its kill.
    if (!c->alive()) continue;
    if (const auto* target = dynamic_cast<const Enemy_Effects*>(c.get())) {
      n += target->isKill ? 1 : 0;
    } else if (const auto* heli = dynamic_cast<const HeliEfffects*>(c.get())) {
      n += heli->isKill ? 1 : 0;
    }
  }
  for (const Entity* child : e.children()) n += killsBelow(*child, skip);
  return n;
}

template <class T>
void collect(const Entity& e, std::vector<const T*>& out) {
  for (const auto& c : e.components()) {
    if (const auto* typed = dynamic_cast<const T*>(c.get()); typed && c->alive()) {
      out.push_back(typed);
    }
  }
  for (const Entity* child : e.children()) collect(*child, out);
}

struct KillSupply {
  std::int64_t kills = 0;
  bool endless = false;
  std::vector<std::pair<std::string, std::int64_t>> sources;  // by name, in scene order

  // Equal names share one entry: two roots named Tank with 2 and 3 kills are listed as "Tank: 5".
  // Zero amounts are dropped, so `sources` is empty exactly when `kills` is 0, and checkKillTarget
  // picks its message by that.
  void add(const std::string& name, std::int64_t n) {
    if (n <= 0) return;
    kills += n;
    auto it = std::find_if(sources.begin(), sources.end(),
                           [&](const auto& s) { return s.first == name; });
    if (it == sources.end()) {
      sources.emplace_back(name, n);
    } else {
      it->second += n;
    }
  }
  std::string list() const {
    constexpr std::size_t kShown = 12;
    std::string out;
    for (std::size_t i = 0; i < sources.size() && i < kShown; ++i) {
      if (!out.empty()) out += ", ";
      out += sources[i].first + ": " + std::to_string(sources[i].second);
    }
    if (sources.size() > kShown) out += ", ...";
    return out;
  }
};

// The kills the scene can give, leaving out what the escort is (losing it loses the mission).
KillSupply killSupply(const std::vector<Entity*>& roots, const Entity* escorted) {
  std::vector<const Spawner_Static*> waves;
  std::vector<const Spawner*> populations;
  std::vector<const spawner*> drops;
  std::vector<const swapaner*> soldiers;
  for (const Entity* root : roots) {
    collect(*root, waves);
    collect(*root, populations);
    collect(*root, drops);
    collect(*root, soldiers);
  }
  // A wave spawner's templates are hidden, and are counted per wave instead.
  Skip skip;
  for (const Spawner_Static* s : waves) {
    for (const Ref<Entity>& t : s->Obj_tospwan) {
      if (t) skip.insert(t.get());
    }
  }
  if (escorted) skip.insert(escorted);

  KillSupply supply;
  for (const Entity* root : roots) supply.add(root->name(), killsBelow(*root, skip));
  const Skip none;
  for (const Spawner_Static* s : waves) {
    std::int64_t perWave = 0;
    for (const Ref<Entity>& t : s->Obj_tospwan) {
      // Counted against the empty set, since `skip` holds these same templates and would turn each
      // into 0.
      if (t) perWave += killsBelow(*t, none);
    }
    // spwan_count n sends n - 1 waves, and always the one on start.
    const std::int64_t count = std::max<std::int64_t>(1, std::int64_t{s->spwan_count} - 1);
    supply.add(s->entity().name() + " (" + std::to_string(count) + " waves)", count * perWave);
  }
  // A spawner whose product counts no kill, or that has nothing to make, leaves the supply finite.
  auto endless = [&](const Entity* made) { return made && killsBelow(*made, none) > 0; };
  for (const Spawner* s : populations) {
    if (s->enemyCount > 0.0f && endless(s->Objectman.get())) supply.endless = true;
  }
  for (const spawner* s : drops) {
    if (endless(s->ObjectToSpawn.get())) supply.endless = true;
  }
  for (const swapaner* s : soldiers) {
    if (!s->aa.empty() && endless(s->soldier.get())) supply.endless = true;
  }
  return supply;
}

}  // namespace

void checkKillTarget(const std::vector<Entity*>& roots, std::vector<SceneProblem>& problems) {
  std::vector<const Missiion_Setting*> missions;
  for (const Entity* root : roots) collect(*root, missions);
  for (const Missiion_Setting* m : missions) {
    const bool escort = !m->mission_counter && m->isothergameplayer;
    // A free flight decides nothing; a kill mission below 1 is the settings' own check.
    if ((!m->mission_counter && !escort) || m->killscount < 1) continue;
    // Totalled per mission, because only an escort mission leaves a unit out, and each may name a
    // different one.
    const KillSupply supply = killSupply(roots, escort ? m->OtherGameplayer.get() : nullptr);
    // Reaching the target exactly is enough: 8 kills satisfy a killscount of 8, while 9 is
    // reported.
    if (supply.endless || supply.kills >= m->killscount) continue;
    std::string message = "killscount " + std::to_string(m->killscount) + " is more than the " +
                          std::to_string(supply.kills) + " kills the level can give";
    if (supply.sources.empty()) {
      message += " (nothing in it counts a kill: a target's Enemy_Effects or HeliEfffects "
                 "with isKill, or a spawner of such targets)";
    } else {
      message += " (" + supply.list() + ")";
    }
    problems.push_back({m, std::move(message)});
  }
}

}  // namespace rs
