#pragma once
// The player's pair rack. It keeps a pool of `Mes_count` hidden missiles; each press of its
// button launches the free ones two at a time, the one from `berrelR` and the next from
// `berrelL`, both pushed along `berrelR`'s right axis. The missiles fly themselves and go
// back to the pool. `Megsize` presses empty the rack.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class Multi_M_S : public Component {
 public:
  Ref<Entity> closest;  // kept for the scene
  Ref<Label> M_countText;
  int M_count = 10;      // presses shown as left
  float Mspeed = 10.0f;  // the push each missile gets
  Ref<AudioSource> mes;  // kept for the scene
  int Megsize = 10;      // presses per load
  int Mes_count = 4;     // pool size; even, since missiles leave in pairs
  int Mcount = 0;        // presses that launched
  Ref<Entity> Roketi;    // the missile template
  ProjectilePool Roketlist;
  Ref<Entity> berrelR;
  Ref<Entity> berrelL;
  int isshoot = 0;  // 1 fires every frame; the button is the usual way
  int ccount = 0;   // pairs launched in the current press

  void start() override;
  void update() override;
  void onDestroy() override;

  // The missile button.
  void shoot();

  std::string contentProblem() const;

 private:
  void launch(Rigidbody& missile, const Ref<Entity>& rail, const Vec3& push);
};

}  // namespace rs
