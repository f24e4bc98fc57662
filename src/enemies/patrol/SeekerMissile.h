#pragma once
// The gunship's missile seeker: it turns the missile toward the target at a limited rate, so
// a hard turn can shake it off, and holds the missile's speed along its nose. A target that
// gets farther off the nose than `seekAngle` is lost for good and the missile flies on
// straight. Bursting and the end of its flight are its warhead's business (MissileBlast).
// Each flight starts afresh: a pooled copy fired again seeks again, and takes the target
// anew when the one it had is gone.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class SeekerMissile : public Component {
 public:
  std::string targetTag = "P";
  float speed = 40.0f;       // units per second
  float turnRate = 60.0f;    // degrees per second
  float seekAngle = 80.0f;   // degrees off the nose before the target is lost
  Ref<Entity> target;        // the entity tagged `targetTag`, taken on start

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  bool lost_ = false;
};

}  // namespace rs
