#include "weapons/launchers/Multi_M_S.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/launchers/MissileSteering.h"

namespace rs {

std::string Multi_M_S::contentProblem() const {
  if (!Roketi) return "Roketi (the missile template) is not set";
  if (!berrelR || !berrelL) return "berrelR and berrelL (the launch points) must both be set";
  return {};
}

void Multi_M_S::start() {
  isshoot = 0;
  showCount(M_countText, M_count);
  if (const std::string problem = contentProblem(); !problem.empty()) {
    log("Multi_M_S on " + entity().name() + ": " + problem + "; it holds fire");
    return;
  }
  Roketlist.fill(world(), Roketi.get(), Mes_count);
}

void Multi_M_S::onDestroy() { Roketlist.release(world()); }

void Multi_M_S::update() {
  if (isshoot == 1) shoot();
}

void Multi_M_S::launch(Rigidbody& missile, const Ref<Entity>& rail, const Vec3& push) {
  const Transform& at = rail->transform();
  ProjectilePool::launch(missile, at.position(), at.rotation(), Vec3(0.0f));
  missile.setAngularVelocity(Vec3(0.0f));
  missile.addForce(push);
}

void Multi_M_S::shoot() {
  if (Mcount >= Megsize) return;
  if (!berrelR || !berrelL) return;  // told on start
  const Vec3 push = berrelR->transform().right() * Mspeed;
  bool launched = false;
  for (std::size_t i = 0; i < Roketlist.size() && ccount < Mes_count; ++i) {
    Rigidbody* right = Roketlist.at(i);
    if (!right || !ProjectilePool::isFree(*right)) continue;
    launch(*right, berrelR, push);
    // Its partner goes along when there is one and it is not in the air already: a missile
    // in flight is not snatched back to the rail.
    if (i + 1 < Roketlist.size()) {
      if (Rigidbody* left = Roketlist.at(i + 1); left && ProjectilePool::isFree(*left)) {
        launch(*left, berrelL, push);
      }
    }
    ++ccount;
    launched = true;
  }
  ccount = 0;
  // A press that found no missile on the rails spends nothing.
  if (!launched) return;
  --M_count;
  ++Mcount;
  showCount(M_countText, M_count);
}

}  // namespace rs
