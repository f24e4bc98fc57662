#pragma once
// A lobbed missile. On start it picks one of the entities named in `target` at random and
// works out the arc that tops out `hight` above it; after `Waittime` seconds it flies that
// arc and bursts (a copy of `Explo`) when it comes back down to the target's height. It is
// made for one flight and goes with its burst.
//
// A missile that cannot fly says so once and stays where it is: gravity that does not pull
// down (`gravity` must be negative), no listed name that matches an entity, or an arc whose
// top lies below the target.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class projectilemissile : public Component {
 public:
  std::vector<std::string> target{4};  // names of the entities it may be sent at
  float hight = 16.0f;                 // top of the arc above the target
  float gravity = 9.8f;                // signed vertical pull: a working missile needs < 0
  float Waittime = 0.0f;               // seconds before it moves
  Vec3 position{0.0f};
  Vec3 dest{0.0f};
  Vec3 Velocity{0.0f};
  float time = 0.0f;       // seconds since start
  float deltaTime = 0.0f;  // last frame time
  int range = 0;           // index of the chosen name
  Ref<Entity> Explo;       // the burst; the scene's explosion ("LL") when unset

  void start() override;
  void update() override;

  // Whether it found its target and an arc onto it.
  bool flying() const { return ready_; }

 private:
  // The index in `target` of a random listed name, or -1 when none is listed.
  int pickName();
  void burst();

  bool ready_ = false;
};

}  // namespace rs
