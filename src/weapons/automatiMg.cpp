/*
 * Each frame this advances the reload bar, rescans for a target when the counter is due, turns the
 * gun and fires while the button is held. A shot takes a free pooled copy and raises b_count;
 * reaching the magazine size starts Wait(), which zeroes b_count after the reload. That count
 * links the steps: while it is full, no copy launches and update() fills the bar.
 */
#include "weapons/automatiMg.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kTargetTurnRate = 50.0f;
constexpr float kAimPointTurnRate = 5.0f;
}  // namespace

void automatiMg::start() {
  // Bar fill per second: a Reload_time of 2 gives 0.5, so the bar is half full after one second. A
  // zero time or missing asset gives 0 rather than a division by zero.
  fillimage = bullet && bullet->Reload_time > 0.0f ? 1.0f / bullet->Reload_time : 0.0f;
  counter = firstScanCount(random(), rangeofCounter);
  Roketlist.fill(world(), Bullet.get(), Magsize);
}

void automatiMg::onDestroy() { Roketlist.release(world()); }

void automatiMg::update() {
  const float dt = Component::time().deltaTime();
  const auto megsize = static_cast<float>(bullet ? bullet->Megsize : 0);

  // Magazine empty: the bar refills over the reload.
  if (bullet && b_count >= megsize) {
    time += dt;
    if (Megbar) Megbar->fillAmount = time * fillimage;
  }

  if (scanDue(counter, cycle)) {
    closest = ClosestObj(world(), {Ttag, transform().position(), rangeOfEncounter}, scanBuffer_);
    is_encounterrange = static_cast<bool>(closest);
  }

  // A target turns the gun quickly; back to the aim point it drifts slowly.
  Entity* aim = is_encounterrange && closest ? closest.get() : F_direction.get();
  if (aim) {
    // The slerp covers dt * rate of the remaining turn: in a 0.02 s frame that is all of it for a
    // target, but a tenth for the aim point.
    const float rate = aim == closest.get() ? kTargetTurnRate : kAimPointTurnRate;
    direction = aim->transform().position() - transform().position();
    targetRotaion = lookRotation(direction);
    transform().setRotation(slerp(transform().rotation(), targetRotaion, dt * rate));
  }

  if (isshooting && bullet && b_count <= megsize) fire();
}

void automatiMg::fire() {
  const double now = Component::time().time();
  if (now < Nextfire) return;
  // The interval passes even when no copy is free below.
  Nextfire = static_cast<float>(now + delytime);
  if (!bullet) return;
  const auto megsize = static_cast<float>(bullet->Megsize);

  for (std::size_t i = 0; i < Roketlist.size(); ++i) {
    Rigidbody* copy = Roketlist.at(i);
    if (b_count < megsize && copy && ProjectilePool::isFree(*copy)) {
      const Entity* target = closest ? closest.get() : F_direction.get();
      const Vec3 from = transform().position();
      const Vec3 heading =
          target ? normalizedOrZero(target->transform().position() - from) : transform().forward();
      const Entity& muzzle = berrel ? *berrel : entity();
      ProjectilePool::launch(*copy, muzzle.transform().position(), muzzle.transform().rotation(),
                             heading * static_cast<float>(bullet->Speed) * 2.0f);
      if (Sound) Sound->play();
      b_count += 1.0f;
      break;
    }
    // The bar only catches up when a shot passes over a copy still in flight.
    if (Megbar && megsize > 0.0f) Megbar->fillAmount = (megsize - b_count) / megsize;
  }

  if (b_count >= megsize) startSequence(Wait());
}

Sequence automatiMg::Wait() {
  if (Megbar) Megbar->fillAmount = 0.0f;
  // Zeroed before the wait because update() adds to it from here on. b_count stays full until the
  // wait ends, which holds back shots during the reload.
  time = 0.0f;
  co_await WaitSeconds(bullet ? bullet->Reload_time : 0.0f);
  b_count = 0.0f;
}

}  // namespace rs
