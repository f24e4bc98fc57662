/*
 * Publishes the spawner and scripted-flight components to the registry under string names, with
 * their fields, their named operations and, for some, a setup check. registerSpawners is the entry
 * point and passes one registry through both helpers. The strings are separate from the C++ names,
 * so renaming a member does not rename its entry.
 */
#include "enemies/spawners/RegisterSpawners.h"

#include "enemies/spawners/Alestiner.h"
#include "enemies/spawners/B52.h"
#include "enemies/spawners/DropSpawner.h"
#include "enemies/spawners/S_Check.h"
#include "enemies/spawners/SetFlyF16_Carrier.h"
#include "enemies/spawners/SetFlyFlag.h"
#include "enemies/spawners/Spawner.h"
#include "enemies/spawners/Spawner_Static.h"
#include "enemies/spawners/swapaner.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"

namespace rs {

namespace {

void registerWaveSpawners(Registry& registry) {
  registry.add<Spawner_Static>("Spawner_Static")
      .field("Obj_tospwan", &Spawner_Static::Obj_tospwan, MaxItems{64})
      .field("Spwan_transform", &Spawner_Static::Spwan_transform, MaxItems{64})
      .field("spwan_count", &Spawner_Static::spwan_count, Within{0, 1000})
      .field("Tag1", &Spawner_Static::Tag1, TagField{})
      .field("i", &Spawner_Static::i, Within{0, 1000})
      .field("time", &Spawner_Static::time)
      .field("delytime", &Spawner_Static::delytime, Within{0, 3600})
      .field("istimespwan", &Spawner_Static::istimespwan)
      .field("tag", &Spawner_Static::tag, TagField{})
      .operation("Respawn", &Spawner_Static::Respawn)
      .check(&Spawner_Static::setupProblem);
  registry.add<Spawner>("Spawner")
      .field("Objectman", &Spawner::Objectman)
      .field("timeSpawn", &Spawner::timeSpawn)
      .field("timeSpawnMax", &Spawner::timeSpawnMax, Within{-100000, 100000})
      // The population sizes the lookup buffer.
      .field("enemyCount", &Spawner::enemyCount, Within{0, 256})
      .field("radian", &Spawner::radian, Within{0, 10000})
      .check(&Spawner::setupProblem);
  // "spawner" and "Spawner" differ only in case but are two unrelated classes, from DropSpawner.h
  // and Spawner.h. A spawnTime of 0 is allowed because dropForever also waits a frame after each
  // drop.
  registry.add<spawner>("spawner")
      .field("ObjectToSpawn", &spawner::ObjectToSpawn)
      .field("spawnTime", &spawner::spawnTime, Within{0, 3600})
      .operation("dropBomb", &spawner::dropBomb);
  // The bound on i follows the longest list aa may hold: 64 items, so the last index is 63.
  registry.add<swapaner>("swapaner")
      .field("soldier", &swapaner::soldier)
      .field("aa", &swapaner::aa, MaxItems{64})
      .field("i", &swapaner::i, Within{0, 63})
      .operation("Spawn", &swapaner::Spawn)
      .check(&swapaner::setupProblem);
}

void registerScriptedFlights(Registry& registry) {
  // Given something to watch, activeFlag set beforehand sends the jets off without anyone coming
  // near, while activeFlag1 set beforehand keeps update from sending them at all.
  registry.add<SetFlyFlag>("SetFlyFlag")
      .field("mplayer", &SetFlyFlag::mplayer)
      .field("myTransform", &SetFlyFlag::myTransform)
      .field("tag", &SetFlyFlag::tag, TagField{})
      .field("activeFlag", &SetFlyFlag::activeFlag)
      .field("activeFlag1", &SetFlyFlag::activeFlag1)
      .field("f16_carrier", &SetFlyFlag::f16_carrier, MaxItems{32})
      .operation("Setstarttime", &SetFlyFlag::Setstarttime)
      .check(&SetFlyFlag::setupProblem);
  // SetFlyFlag sends its jets the message "SetStart", so that string and this operation's name
  // belong together. Values given to setFlag or rotFlag before the first frame do not last: start
  // clears both unless a take-off was already ordered.
  registry.add<SetFlyF16_Carrier>("SetFlyF16_Carrier")
      .field("setTime", &SetFlyF16_Carrier::setTime)
      .field("setFlag", &SetFlyF16_Carrier::setFlag)
      .field("point", &SetFlyF16_Carrier::point)
      .field("rotFlag", &SetFlyF16_Carrier::rotFlag)
      .operation("SetStart", &SetFlyF16_Carrier::SetStart);
  // Any a other than 0 makes pl2 the first hardpoint; after that drop switches between 0 and 2.
  registry.add<B52>("B52")
      .field("open", &B52::open)
      .field("boomb", &B52::boomb)
      .field("a", &B52::a)
      .field("pl1", &B52::pl1)
      .field("pl2", &B52::pl2);
  // The class plays nothing by itself, so a scene sets off its sounds through these operations.
  registry.add<Alestiner>("Alestiner")
      .field("bullet", &Alestiner::bullet)
      .field("messile", &Alestiner::messile)
      .field("boomb", &Alestiner::boomb)
      .operation("BBullet", &Alestiner::BBullet)
      .operation("MMesile", &Alestiner::MMesile)
      .operation("BBoomb", &Alestiner::BBoomb);
  // With none of the six slots filled, the entity is removed on its first update.
  registry.add<S_Check>("S_Check")
      .field("a1", &S_Check::a1)
      .field("a2", &S_Check::a2)
      .field("a3", &S_Check::a3)
      .field("a4", &S_Check::a4)
      .field("a5", &S_Check::a5)
      .field("a6", &S_Check::a6);
}

}  // namespace

void registerSpawners(Registry& registry) {
  registerWaveSpawners(registry);
  registerScriptedFlights(registry);
}

}  // namespace rs
