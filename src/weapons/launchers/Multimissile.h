#pragma once
// The player's twin steered rack: each press fires a missile from `berrel` and, half a second
// later, a second one from `berrel1`, and the rack steers the last one from each launch point
// onto the nearest enemy in range, wherever it lies. With no enemy in range the missiles are
// pushed along the rack's nose instead. The first missile goes after `destroytime`; the
// second is left to its own components. Both come from the rack's own pool and go back to it.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "weapons/MissilePool.h"
#include "weapons/WeaponData.h"

namespace rs {

class Multimissile : public Component {
 public:
  static constexpr float kSecondLaunchDelay = 0.5f;  // seconds between the two launches

  static inline Ref<Multimissile> instance;

  Ref<Entity> closest;
  Ref<Label> M_countText;
  int M_count = 10;  // missiles shown as left; the data's load size replaces it on start
  int count = 0;     // scan counter
  int cycle = 4;     // frames between scans
  std::string Ttag = "E";
  Ref<Entity> crosshair;  // hidden on start
  Ref<Rigidbody> Roket;   // the last missile from `berrel`
  Ref<Rigidbody> Roket1;  // the last missile from `berrel1`
  Ref<Entity> Messaile;   // the missile template
  Ref<Entity> berrel;
  Ref<Entity> berrel1;
  bool isinrange = false;  // kept for the scene
  float destroytime = 3.0f;
  Ref<AudioSource> mes;               // launch sound
  Ref<Entity> Crosshair_postionplus;  // kept for the scene
  int Mcount = 0;                     // presses that fired
  int Rspeed = 500;                   // turn rate
  Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  AssetRef<Messile_Sobject> m;  // load size, push, homing factor and (squared) range

  void start() override;
  void update() override;
  void onDestroy() override;

  // The missile button.
  void shoot();

  std::string contentProblem() const;

 private:
  void pushForward(Rigidbody& missile) const;
  Sequence SecondLaunch();

  MissilePool pool_;
  std::vector<Entity*> scanBuffer_;
  bool told_ = false;
};

}  // namespace rs
