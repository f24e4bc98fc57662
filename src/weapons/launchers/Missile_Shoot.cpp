#include "weapons/launchers/Missile_Shoot.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/launchers/MissileSteering.h"

namespace rs {

namespace {
// A post set to no delay would otherwise make a missile every frame.
constexpr float kShortestDelay = 0.05f;
}  // namespace

std::string Missile_Shoot::contentProblem() const {
  if (!Missile) return "Missile (the missile template) is not set";
  return {};
}

void Missile_Shoot::start() {
  if (!Missile)
    log("Missile_Shoot on " + entity().name() + ": no missile template (Missile), it holds fire");
}

void Missile_Shoot::update() {
  time += Component::time().deltaTime();
  if (time <= Time_dely || time <= kShortestDelay) return;
  time = 0.0f;
  const Entity* source = Missile.get();
  if (!source) return;
  const Transform& from = Spwan_transfrom ? Spwan_transfrom->transform() : transform();
  launchCopy(world(), *source, from);
}

}  // namespace rs
