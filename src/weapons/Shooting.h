#pragma once
// The rocket button: while it is held the launcher fires at a steady rate, and the pods'
// firing effect shows shortly after the press and goes again shortly after the release.

#include "platform/core/Component.h"

namespace rs {

class Roket;

class Shooting : public Component {
 public:
  Ref<Roket> f;              // the launcher it drives
  Ref<Entity> BulletShell;   // firing effect shown while the button is held
  float Nextfire = 0.0f;     // game time of the earliest next attempt
  float Firerate = 2.0f;     // attempts every 2 / Firerate seconds
  int isshoot = 0;           // 1 while the button is held
  bool isbullet = false;     // the firing effect is used

  void start() override;
  void update() override;

  void Shoot();
  // The button's press and release.
  void Down();
  void Up();
  // Invoked by name shortly after a press or a release.
  void Show();
};

}  // namespace rs
