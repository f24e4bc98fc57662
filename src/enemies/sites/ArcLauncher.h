#pragma once
// A battery that lobs missiles onto marked points of the map: while the player is within
// `range` it fires a fresh copy of `shot` from the muzzle every `interval` seconds of game
// time; each copy's own arc (projectilemissile) picks its mark and flies there. A copy left
// after `shotLifetime` seconds is removed, so a missile that could not fly does not linger.

#include "platform/core/Component.h"

namespace rs {

class ArcLauncher : public Component {
 public:
  Ref<Entity> shot;            // the missile template, with a projectilemissile
  Ref<Entity> muzzle;          // where missiles leave; the battery itself when unset
  float interval = 6.0f;       // seconds between launches
  float range = 400.0f;        // how near the player must be, plain distance
  float shotLifetime = 30.0f;  // seconds before a copy still about is removed
  Ref<Entity> Plyer;

  void start() override;
  void update() override;

  // Fires one missile now; false when the battery cannot (no usable template).
  bool Launch();

 private:
  bool ready_ = false;
  double nextLaunch_ = 0.0;
};

}  // namespace rs
