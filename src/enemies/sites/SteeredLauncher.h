#pragma once
// What the two steering missile sites share: a rail, a pool of missiles made on start and
// hidden, and the one missile they steer, the last one launched. The site wakes when the
// player comes within `rangeofview`; a target within the squared `rangeOfEncounter` engages
// it. Each frame of an engagement the current missile turns its tail to the target at once
// and closes a share of the remaining way: `bulletspeed` x frame time of it.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ProjectilePool.h"

namespace rs {

class SteeredLauncher : public Component {
 public:
  Ref<Entity> berrel;  // launch rail: where a new missile starts, and how it is turned
  bool is_in_view = false;
  bool is_encounterrange = false;
  int cycle = 40;             // frames between scans
  int counter = 0;
  int rangeofCounter = 100;   // bound of the random first count
  float rangeOfEncounter = 100.0f;  // squared: 10 units
  float rangeofview = 300.0f;       // plain distance at which `body` shows
  Ref<Entity> Bullet;               // the missile template
  float bulletspeed = 1.0f;         // share of the remaining way closed per second
  int rotaionspeed = 500;
  Ref<Entity> Plyer;
  Ref<Entity> body;
  std::string Ttag = "P";
  Ref<Entity> closest;
  float delt_time_fire = 3.5f;      // seconds between launches
  Ref<Rigidbody> temrigbodybullet;  // the current missile, the only one steered
  float Nextfire = 0.0f;
  ProjectilePool Roketlist;
  int Magsize = 1;

  void start() override;
  void onDestroy() override;

  // Launches the first hidden missile of the pool from the rail; with none hidden, nothing.
  void fire();

 protected:
  // Turns and moves the current missile toward `target`; a missile back in its pool (hidden)
  // is not steered.
  void steer(const Vec3& target);
  // The current missile while it flies, or null.
  Rigidbody* flyingMissile() const;
  // Whether a launch is due at this game time; moves `Nextfire` on when it is.
  bool launchDue();

  std::vector<Entity*> scanBuffer_;
};

}  // namespace rs
