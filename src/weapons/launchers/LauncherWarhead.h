#pragma once
// The warhead of the racks' and posts' missiles. It can fly itself along its nose; it bursts
// on what it meets and is put away (back into its launcher's pool, or for good when it came
// from none), and one that meets nothing bursts in the air when its lifetime is up, so no
// spent copy lingers.
// The damage is the missile collider's tag, taken by whatever it struck.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class LauncherWarhead : public Component {
 public:
  float speed = 0.0f;     // units per second along its nose; 0 leaves the flight to others
  float lifetime = 8.0f;  // seconds of scaled time in the air
  // Tags it bursts on, entered as a trigger or struck as a solid. Empty: anything solid.
  std::vector<std::string> hitTags;
  Ref<Entity> burst;          // the effect where it bursts; none: it just goes
  float burstSeconds = 3.0f;  // how long the effect shows

  void onEnable() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  void Burst();

 private:
  bool bursts(const Collider& other, bool solid) const;
  Sequence Expire(float seconds);
};

}  // namespace rs
