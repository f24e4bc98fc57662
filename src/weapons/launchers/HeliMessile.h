#pragma once
// The player's steered missile rack. Each press of its button fires one missile, and the
// rack steers the last one it fired onto the nearest enemy ahead of it (never one beside or
// behind it): it turns the missile toward the enemy and draws it along. With no enemy ahead
// the missile is pushed along the rack's nose instead. Each missile goes after `destroytime`,
// back into the rack's own pool.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "weapons/MissilePool.h"
#include "weapons/WeaponData.h"

namespace rs {

class HeliMessile : public Component {
 public:
  static inline Ref<HeliMessile> instance;

  AssetRef<Messile_Sobject> M;  // load size, push, homing factor and (squared) range
  Ref<Entity> closest;
  Ref<Label> M_countText;
  int M_count = 0;  // missiles shown as left
  int count = 0;    // scan counter
  int cycle = 4;    // frames between scans
  std::string Ttag = "E";
  Ref<Rigidbody> Roket;  // the last missile fired, the only one steered
  Ref<Entity> Messaile;  // the missile template
  Ref<Entity> berrel;    // launch point
  float destroytime = 3.0f;
  Ref<AudioSource> mes;  // launch sound
  int Mcount = 0;        // missiles fired
  int Rspeed = 50;       // turn rate
  Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float curDistance = 0.0f;

  void start() override;
  void update() override;
  void onDestroy() override;

  // The missile button.
  void shoot();

  // What keeps the rack from firing, or "" when nothing does.
  std::string contentProblem() const;

 private:
  void pushForward(Rigidbody& missile) const;

  MissilePool pool_;
  std::vector<Entity*> scanBuffer_;
  bool told_ = false;
};

}  // namespace rs
