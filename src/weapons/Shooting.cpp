/*
 * Turns a held button into repeated fire() calls. Down() and Up() only set isshoot and schedule
 * Show(); update() does the firing.
 */
#include "weapons/Shooting.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "player/ShowEntity.h"
#include "weapons/Roket.h"

namespace rs {

namespace {
constexpr float kShowDelay = 0.1f;
}  // namespace

void Shooting::start() { isshoot = 0; }

void Shooting::update() {
  if (isshoot == 1) Shoot();
}

void Shooting::Shoot() {
  const double now = time().time();
  if (now < Nextfire) return;
  // Firerate 2 gives one attempt per second, 4 one every half second.
  Nextfire = static_cast<float>(now + 2.0 / Firerate);
  if (Roket* launcher = f.get()) launcher->fire();
}

void Shooting::Down() {
  const Roket* launcher = f.get();
  const bool loaded =
      launcher && launcher->R && launcher->Count < static_cast<float>(launcher->R->Megsize);
  if (loaded && isbullet) invoke("Show", kShowDelay);
  isshoot = 1;
}

void Shooting::Up() {
  if (isbullet) invoke("Show", kShowDelay);
  isshoot = 0;
}

void Shooting::Show() {
  show(BulletShell, isshoot == 1);
  // A quick tap can leave two calls waiting; the first already shows the current state.
  cancelInvoke();
}

}  // namespace rs
