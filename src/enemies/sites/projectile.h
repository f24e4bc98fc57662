#pragma once
// A rocket battery: while the player is within `rangeOfEncounter` (a plain distance) it
// fires a rocket straight along its own heading every `delytime` seconds and swings that
// heading round to the player about the vertical. Each rocket is a fresh copy of `Bullet`
// that goes after `destroytime` seconds. The player and the visible body (tagged "b") are
// found on start; with no player then, the battery never engages.

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

class projectile : public Component {
 public:
  Ref<Entity> berrel;  // where rockets leave, and how they are turned
  bool is_in_view = false;
  bool is_encounterrange = false;
  int cycle = 15;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 100.0f;  // firing distance, not squared
  float rangeofview = 500.0f;
  Ref<Entity> Bullet;
  float Nextfire = 0.0f;
  float bulletspeed = 1500.0f;  // times the smoothed frame time: the rocket's speed
  float destroytime = 7.0f;     // seconds a rocket lives
  float delytime = 2.0f;        // seconds between rockets
  Ref<Entity> Plyer;
  Ref<Entity> body;
  Ref<Rigidbody> b;  // the last rocket

  void start() override;
  void update() override;

  void shoot();

 private:
  // The entity tagged "b" under this battery, else the scene's first.
  Entity* findBody() const;
  void turnToward(const Vec3& target);
};

}  // namespace rs
