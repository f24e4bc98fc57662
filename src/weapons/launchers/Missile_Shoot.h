#pragma once
// A scene's missile post that needs no target: a copy of `Missile` leaves `Spwan_transfrom`
// every `Time_dely` seconds, for ever. The missile flies itself.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class Missile_Shoot : public Component {
 public:
  Ref<Entity> Spwan_transfrom;  // launch point
  Ref<Entity> Missile;          // the missile template
  float time = 0.0f;            // seconds since the last missile
  float Time_dely = 0.0f;       // seconds between missiles

  void start() override;
  void update() override;

  std::string contentProblem() const;
};

}  // namespace rs
