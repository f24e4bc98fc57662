#pragma once
// What the stress range holds at one moment: the turrets whose shooters are running (each
// scans on its cadence), the pooled shells in the air, and the loose bodies (crates and
// barrels: dynamic rigid bodies that are neither a pooled shell nor the player's helicopter)
// with how many of them are awake. Shared by the stress benchmark and its test.

#include <cstddef>
#include <set>
#include <vector>

#include "enemies/turrets/E_turttle.h"
#include "enemies/turrets/Enemy.h"
#include "enemies/turrets/EnemyAi.h"
#include "enemies/turrets/turttle.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ProjectilePool.h"

namespace rs::stress {

struct Census {
  std::size_t turrets = 0;   // placed turrets with a running shooter
  std::size_t shooters = 0;  // their shooter components (a twin turret has two)
  std::size_t shellsInFlight = 0;
  std::size_t bodies = 0;
  std::size_t bodiesAwake = 0;
};

inline const Entity& rootOf(const Entity& e) {
  const Entity* at = &e;
  while (at->parent()) at = at->parent();
  return *at;
}

inline std::size_t shown(const ProjectilePool& pool) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (const Rigidbody* copy = pool.at(i); copy && !ProjectilePool::isFree(*copy)) ++n;
  }
  return n;
}

inline bool running(const Component& c) { return c.started() && c.isActiveAndEnabled(); }

// Walks every component: not for a timed loop.
inline Census takeCensus(const World& world) {
  Census census;
  std::set<const Entity*> turretRoots;
  std::set<const Entity*> pooledShells;
  auto shooter = [&](const Component& c) {
    ++census.shooters;
    turretRoots.insert(&rootOf(c.entity()));
  };
  auto pooled = [&](const ProjectilePool& pool) {
    census.shellsInFlight += shown(pool);
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (const Rigidbody* copy = pool.at(i)) pooledShells.insert(&copy->entity());
    }
  };
  for (const Component* c : world.components()) {
    if (c->destroyed()) continue;
    if (const auto* t = dynamic_cast<const E_turttle*>(c)) {
      pooled(t->Roketlist);
      if (running(*c)) shooter(*c);
    } else if (const auto* a = dynamic_cast<const EnemyAi*>(c)) {
      pooled(a->Roketlist);
      if (running(*c)) shooter(*c);
    } else if (dynamic_cast<const turttle*>(c) || dynamic_cast<const Enemy*>(c)) {
      if (running(*c)) shooter(*c);
    }
  }
  for (const Component* c : world.components()) {
    const auto* body = dynamic_cast<const Rigidbody*>(c);
    if (!body || body->destroyed() || body->isKinematic || !body->isActiveAndEnabled()) continue;
    if (pooledShells.count(&body->entity()) || rootOf(body->entity()).compareTag("P")) continue;
    ++census.bodies;
    if (!body->isSleeping()) ++census.bodiesAwake;
  }
  census.turrets = turretRoots.size();
  return census;
}

}  // namespace rs::stress
