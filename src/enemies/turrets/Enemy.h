#pragma once
// A gun turret that turns toward its target and, while one is in range, fires a fresh bullet
// every `delytime` seconds. A twin turret carries one per barrel. No sound or recoil; the
// bullet removes itself.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace rs {

class Enemy : public Component {
 public:
  float rangeOfEncounter = 100.0f;  // squared
  float rangeofview = 500.0f;
  int cycle = 15;
  int counter = 0;
  int rangeofCounter = 15;
  std::string Ttag = "P";
  Ref<Entity> closest;
  Ref<Entity> Plyer;
  Ref<Entity> body;
  bool is_in_view = false;
  Ref<Entity> Bullet;
  float Nextfire = 0.0f;
  Vec3 direction{0.0f};
  Quat targetRotaion{1.0f, 0.0f, 0.0f, 0.0f};
  Quat targetRotaion1{1.0f, 0.0f, 0.0f, 0.0f};
  Ref<Entity> berrel;
  float bulletspeed = 1500.0f;  // force: times the smoothed frame time
  float delytime = 2.0f;
  Ref<Rigidbody> b;
  float distance = 0.0f;
  bool is_encounterrange = false;

  void update() override;
  void start() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  void shoot();

 private:
  std::vector<Entity*> found_;
};

}  // namespace rs
