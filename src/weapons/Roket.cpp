#include "weapons/Roket.h"

#include "economy/Dbonus_Acast.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/Raycst_position.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {

// The aim ray's last hit, or null when there is no ray yet or it met nothing.
const HitRecord* aimHit() {
  const Raycst_position* ray = Raycst_position::instance.get();
  if (!ray || !ray->hit.collider || !ray->hit.transform) return nullptr;
  return &ray->hit;
}

// Rockets lock onto, and aim at the centre of, enemies only.
bool onEnemy(const HitRecord& hit) {
  return hit.collider->compareTag("E") || hit.collider->compareTag("E1");
}

}  // namespace

std::string Roket::contentProblem() const {
  if (!Roketi) return "Roketi (the rocket template) is not set";
  if (!BarrelEnd) return "BarrelEnd (the launch point) is not set";
  if (ismulti && !BarrelEndl) return "ismulti needs BarrelEndl (the left launch point)";
  if (!R) return "R (the rocket data) is not set";
  if (R->Speed <= 0) {
    return "the rocket data's Speed must be above 0, found " + std::to_string(R->Speed);
  }
  return {};
}

void Roket::start() {
  if (const std::string problem = contentProblem(); !problem.empty()) {
    // A launcher that cannot fly its rockets stays off rather than half working.
    log("Rockets disabled on " + entity().name() + ": " + problem);
    setEnabled(false);
    return;
  }
  instance = this;
  fillimage = R->Reload_time > 0.0f ? 1.0f / R->Reload_time : 0.0f;
  Roketlist.fill(world(), Roketi.get(), Magsize);
}

void Roket::onDestroy() { Roketlist.release(world()); }

float Roket::AngleValue(const Transform& Target, const Transform& own) {
  _Angle = rs::AngleValue(Target, own, DirectionValue);
  return _Angle;
}

void Roket::lockOn() {
  const HitRecord* hit = aimHit();
  if (!hit) {
    aim_check = false;
    return;
  }
  if (A_check != Ammocheck::bullet) return;
  const Transform& target = hit->transform->transform();
  Distanceobj = glm::length(target.position() - transform().position());
  const bool inReach =
      Distanceobj <= kLockDistance && AngleValue(target, transform()) <= kLockAngle;
  if (!inReach) {
    aim_check = false;
  } else if (onEnemy(*hit)) {
    aim_check = true;
  }
  // In reach but not an enemy (the ground, a wall): the lock keeps what it was.
}

void Roket::update() {
  lockOn();
  if (R && Count >= static_cast<float>(R->Megsize)) {
    time += Component::time().deltaTime();
    if (Megbar) Megbar->fillAmount = time * fillimage;
  }
  if (!instance) instance = this;
}

Vec3 Roket::launchDirection() const {
  if (const HitRecord* hit = aimHit()) {
    // A lock kept while the ray slid onto the ground must not send the rockets to the
    // ground's own origin: only an enemy under the ray is aimed at its centre.
    const Vec3 aim =
        aim_check && onEnemy(*hit) ? hit->transform->transform().position() : hit->point;
    return normalizedOrZero(aim - transform().position());
  }
  return BarrelEnd->transform().right();
}

void Roket::fire() {
  if (!enabled() || !R) return;
  const auto megsize = static_cast<float>(R->Megsize);
  for (std::size_t i = 0; i < Roketlist.size(); ++i) {
    if (Count >= megsize) break;  // empty: every copy is passed over
    Rigidbody* copy = Roketlist.at(i);
    if (!copy || !ProjectilePool::isFree(*copy)) continue;

    const Entity* from = BarrelEnd.get();
    if (ismulti) {
      if (count != 0) from = BarrelEndl.get();
      count = count != 0 ? 0 : 1;
    }
    const Vec3 velocity = launchDirection() * static_cast<float>(R->Speed) * 2.0f;
    ProjectilePool::launch(*copy, from->transform().position(), from->transform().rotation(),
                           velocity);
    if (Sound) Sound->play();
    Count += 1.0f;
    if (Megbar && megsize > 0.0f) Megbar->fillAmount = (megsize - Count) / megsize;
    break;
  }
  if (Count >= megsize) startSequence(Wait());
}

Sequence Roket::Wait() {
  if (Megbar) Megbar->fillAmount = 0.0f;
  time = 0.0f;
  co_await WaitSeconds(R ? R->Reload_time : 0.0f);
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) tally->Ammo_Cast += Ammo_cast;
  Count = 0.0f;
}

}  // namespace rs
