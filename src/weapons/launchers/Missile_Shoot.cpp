/*
 * Launches pooled missiles on a repeating timer, with no target and no steering afterwards.
 */
#include "weapons/launchers/Missile_Shoot.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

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
  if (const Entity* source = Missile.get()) {
    pool_.fill(*this, *source);
  } else {
    log("Missile_Shoot on " + entity().name() + ": no missile template (Missile), it holds fire");
  }
}

void Missile_Shoot::onDestroy() { pool_.release(); }

void Missile_Shoot::update() {
  // The member time hides the inherited clock function, hence the qualified call.
  time += Component::time().deltaTime();
  // Both limits must be passed: a Time_dely of 0 still waits more than 0.05 s.
  if (time <= Time_dely || time <= kShortestDelay) return;
  // Starts from zero, so the overshoot of a long frame is not carried into the next wait.
  time = 0.0f;
  const Entity* source = Missile.get();
  if (!source) return;
  const Transform& from = Spwan_transfrom ? Spwan_transfrom->transform() : transform();
  pool_.launch(*this, *source, from);
}

}  // namespace rs
