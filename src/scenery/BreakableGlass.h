#pragma once
// A pane of glass on a trigger collider. A shot of either side, or anything heavy coming
// down on it (a falling wreck), breaks it: the pane and its collider are hidden and a burst
// of shards plays from a pool. A broken pane counts for nothing in the mission.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class BreakableGlass : public Component {
 public:
  Ref<Entity> shards;     // effect template, played from a pool
  int shardPool = 6;      // copies of the shards the pool keeps
  float breakSpeed = 6.0f;  // a body falling faster than this (units per second) breaks it

  void onTriggerEnter(Collider& other) override;
  void update() override;

  // Breaks the pane at the next frame (also callable by name from content).
  void Shatter();
  bool broken() const { return broken_; }

  // True for the tags of shots that break glass.
  static bool breaksGlass(const std::string& tag);

 private:
  bool pending_ = false;
  bool broken_ = false;
};

}  // namespace rs
