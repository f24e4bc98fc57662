#pragma once
// A fixed gun turret: it never turns. On each scan that finds a target within its squared
// range it fires, at most once per `delytime`: a fresh bullet from the muzzle, pushed toward
// the target and destroyed after `destroytime` seconds.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"

namespace rs {

class turttle : public Component {
 public:
  int cycle = 5;
  int counter = 0;
  int rangeofCounter = 15;
  float rangeOfEncounter = 100.0f;  // squared
  float rangeofview = 250.0f;
  std::string Ttag = "P";
  Ref<Entity> closest;
  Ref<Entity> Plyer;
  Ref<Entity> body;
  bool is_in_view = false;
  Ref<Entity> Bullet;  // copied for every shot
  float Nextfire = 0.0f;
  Ref<Entity> berrel;  // muzzle; the turret itself when unset
  float bulletspeed = 1000.0f;  // force: times the frame time
  float destroytime = 0.7f;     // seconds a bullet lives
  float delytime = 2.0f;        // seconds between shots
  Ref<Rigidbody> b;             // the last bullet
  Ref<Animation> Anim;
  Ref<ParticleSystem> s;
  Ref<AudioSource> a;

  void start() override;
  void update() override;

  Entity* ClosestObj();
  void Field_Encounter();
  void View();
  void shoot();

 private:
  std::vector<Entity*> found_;
};

}  // namespace rs
