#pragma once
// An enemy missile post. Its launcher body shows while the player is within `rangeofview`;
// with the player inside the squared `rangeOfEncounter` it fires a missile every `delytime`
// seconds and steers the last one onto him, tail first. A missile whose target left range
// drifts off to the post's left. Each missile goes after `destroytime` seconds, back into
// the post's own pool.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/MissilePool.h"

namespace rs {

class Messail : public Component {
 public:
  static constexpr float kDriftForce = 50.0f;  // sideways push of a missile that lost its target

  Ref<Entity> berrel;  // launch point
  bool is_in_view = false;
  bool is_encounterrange = false;
  int cycle = 40;
  int counter = 0;
  int rangeofCounter = 100;         // bound of the random first count
  float rangeOfEncounter = 100.0f;  // squared: 10 units
  float rangeofview = 300.0f;       // plain distance at which `body` shows
  Ref<Entity> Bullet;               // the missile template
  float Nextfire = 0.0f;
  float bulletspeed = 1.0f;  // share of the remaining way closed per second
  float destroytime = 0.5f;
  float delytime = 2.0f;   // seconds between missiles
  int rotaionspeed = 250;  // turn rate
  Ref<Entity> Plyer;
  Ref<Rigidbody> b;  // the last missile, the only one steered
  Ref<Entity> body;  // the visible launcher
  std::string Ttag = "P";
  Ref<Entity> closest;

  void start() override;
  void update() override;
  void onDestroy() override;

  void shoot();

  // What keeps the post from firing, or "" when nothing does.
  std::string contentProblem() const;

 private:
  MissilePool pool_;
  std::vector<Entity*> scanBuffer_;
  bool told_ = false;
};

}  // namespace rs
