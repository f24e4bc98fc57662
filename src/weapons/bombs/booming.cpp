#include "weapons/bombs/booming.h"

#include <algorithm>
#include <string>

#include "economy/Dbonus_Acast.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/MissionSettings.h"
#include "player/ShowEntity.h"

namespace rs {

namespace {
constexpr LayerMask kAimMask = layerBit(kDefaultLayer);
}  // namespace

void booming::start() {
  // A bay that cannot drop anything stays out of the mission: no bomb button that charges
  // for nothing, no supplies that refill it.
  if (!Messaile || !berrel) {
    log("Bomb bay '" + entity().name() + "' disabled: " +
        (Messaile ? std::string("no release point (berrel)") : std::string("no bomb (Messaile)")));
    setEnabled(false);
    return;
  }
  armed_ = true;
  claimBomberMission();
  M_count = Megsize;
  showCount();
  instance = this;
  Roketlist.fill(world(), Messaile.get(), bcount);
}

void booming::onDestroy() { Roketlist.release(world()); }

void booming::claimBomberMission() {
  if (missionTold_ || !MissionSettings::instance) return;
  MissionSettings::instance->Isbomer = true;
  missionTold_ = true;
}

void booming::update() {
  // The mission settings may start after the helicopter: tell them once they are there.
  claimBomberMission();

  hit = HitRecord{};
  if (PhysicsWorld* physics = services().physics) {
    if (auto found = physics->raycast(transform().position(), transform().forward(), kAimLength,
                                      kAimMask)) {
      hit.collider = found->collider;
      hit.transform = found->entity;
      hit.point = found->point;
      hit.distance = found->distance;
    }
  }
  // The marker lies flat on the ground whatever the helicopter's attitude.
  if (hit.collider && Aim) Aim->transform().setPositionAndRotation(hit.point, Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void booming::shoot() {
  if (!armed_ || Mcount >= Megsize || !Istrue) return;
  // While time stands still (paused, an end panel up) the bay holds: a press would hang a
  // bomb in the air and charge for it.
  if (Component::time().timeScale() <= 0.0f) return;

  release();
  Mcount += 1;
  M_count -= 1;
  showCount();
  if (Mcount >= Megsize) {
    if (AA) AA->transform().setLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    show(Aim, false);
  }
  startSequence(Cooldown());
}

void booming::release() {
  for (std::size_t i = 0; i < Roketlist.size() && Istrue; ++i) {
    Rigidbody* copy = Roketlist.at(i);
    if (!copy || !ProjectilePool::isFree(*copy)) continue;
    Istrue = false;
    Entity& bomb = copy->entity();
    bomb.transform().setPosition(berrel->transform().position());
    bomb.setActive(true);
    Boom = copy;
    // A nudge toward the marker, scaled by the frame: the bomb leaves almost at rest and
    // falls. With no ground under the ray the point is the world's origin.
    const Vec3 toward = normalizedOrZero(hit.point - transform().position());
    copy->setVelocity(toward * Component::time().deltaTime() * Bspeed);
  }
}

Sequence booming::Cooldown() {
  if (!instance) instance = this;
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) tally->Ammo_Cast += Ammo_cast;
  co_await WaitSeconds(kReleaseInterval);
  Istrue = true;
}

void booming::Data_reload() {
  Mcount = 0;
  M_count = Megsize;
  showCount();
}

void booming::Refilling(std::int32_t amount) {
  // Only the count rises: the label keeps its number and the released count is left alone,
  // so the bombs that can still be dropped do not change.
  M_count = std::min(M_count + amount, Megsize);
}

void booming::showCount() {
  if (M_countText) M_countText->text = std::to_string(M_count);
}

}  // namespace rs
