// The sea levels 1 to 3 as shipped: each is a kill mission that the targets it places can
// win, each asks a little more than the one before and brings a new kind of ground enemy,
// and each has something to collect.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "enemies/sites/ArcLauncher.h"
#include "enemies/sites/E_AirMissile.h"
#include "enemies/turrets/turttle.h"
#include "enemies/vehicles/Move.h"
#include "mission/Missiion_Setting.h"
#include "mission/supplies/Refill.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs {
namespace {

struct LevelCount {
  int killscount = 0;
  int killTargets = 0;   // targets whose destruction counts a kill
  int startPickups = 0;  // pickups placed for the start
  bool killMission = false;
  std::set<std::string> shooters;  // the kinds of ground enemy that fire at the player
};

LevelCount count(const std::string& file) {
  Registry registry;
  registerGame(registry);
  ContentLibrary library(registry, RS_CONTENT_DIR);
  World world(registry);
  ContentSet set;
  ContentErrors errors;
  SceneBuilder builder(world, library, set, errors);
  builder.buildScene(file, 0);
  builder.finish(false);
  // The content check proper is the shipped-content test's; models, clips and sprites have no
  // library here, so only the entities and their fields are looked at.
  (void)errors;

  LevelCount c;
  std::vector<Entity*> all;
  world.allEntities(all);
  for (Entity* e : all) {
    if (e->scene() != 0 || e->name() == "templates") continue;
    bool prototype = false;  // a template copied at run time, not a placed entity
    for (Entity* up = e->parent(); up; up = up->parent()) prototype |= up->name() == "templates";
    if (prototype) continue;
    if (const auto* s = e->getComponent<Missiion_Setting>()) {
      c.killscount = s->killscount;
      c.killMission = s->mission_counter;
    }
    if (const auto* t = e->getComponent<Enemy_Effects>(); t && t->isKill) ++c.killTargets;
    if (const auto* t = e->getComponent<HeliEfffects>(); t && t->isKill) ++c.killTargets;
    if (const auto* p = e->getComponent<Refill>(); p && p->isstatrt_level) ++c.startPickups;
    if (e->getComponent<turttle>()) c.shooters.insert("gun nest");
    if (const auto* m = e->getComponent<Move>()) c.shooters.insert(m->S_Drive ? "jeep" : "gunboat");
    if (e->getComponent<E_AirMissile>()) c.shooters.insert("SAM site");
    if (e->getComponent<ArcLauncher>()) c.shooters.insert("coastal battery");
  }
  return c;
}

TEST(ShippedLevels, TheSeaLevelsCanBeWonAndGrowHarder) {
  int previous = 0;
  std::size_t kinds = 0;
  for (const char* file : {"levels/Level01.json", "levels/Level02.json", "levels/Level03.json"}) {
    SCOPED_TRACE(file);
    const LevelCount c = count(file);
    EXPECT_TRUE(c.killMission);
    EXPECT_GE(c.killscount, 1);
    EXPECT_GE(c.killTargets, c.killscount);
    EXPECT_GT(c.killscount, previous);
    EXPECT_GE(c.startPickups, 1);
    EXPECT_GT(c.shooters.size(), kinds);
    previous = c.killscount;
    kinds = c.shooters.size();
  }
  // The last of the three brings the first missile site.
  EXPECT_EQ(count("levels/Level03.json").shooters.count("SAM site"), 1u);
}

}  // namespace
}  // namespace rs
