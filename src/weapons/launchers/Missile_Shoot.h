#pragma once
// A scene's missile post that needs no target: a copy of `Missile` leaves `Spwan_transfrom`
// every `Time_dely` seconds, for ever. The missile flies itself; the copies are the post's
// own pool, back in it when they burst.

#include <string>

#include "platform/core/Component.h"
#include "weapons/MissilePool.h"

namespace rs {

class Missile_Shoot : public Component {
 public:
  Ref<Entity> Spwan_transfrom;  // launch point
  Ref<Entity> Missile;          // the missile template
  float time = 0.0f;            // seconds since the last missile
  float Time_dely = 0.0f;       // seconds between missiles

  void start() override;
  void update() override;
  void onDestroy() override;

  std::string contentProblem() const;

 private:
  MissilePool pool_;
};

}  // namespace rs
