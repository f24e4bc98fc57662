#pragma once
// Keeps up to `enemyCount` copies of one template alive around itself: while fewer entities
// carry the template's tag, it drops a fresh copy 20 units above a random spot near it every
// `timeSpawnMax` frames. The frame counter runs on while the population is full, so a gap is
// filled on the first frame after the interval.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class Spawner : public Component {
 public:
  static constexpr int kDefaultFrames = 10;  // between spawns when timeSpawnMax is 0 or less
  static constexpr float kDropHeight = 20.0f;

  Ref<Entity> Objectman;  // the template; its tag is the tag counted
  float timeSpawn = 0.0f;  // frames since the last spawn
  int timeSpawnMax = 0;    // frames between spawns
  float enemyCount = 0.0f;  // population limit
  int radian = 0;          // half-width of the random offset

  void start() override;
  void update() override;

  std::string setupProblem() const;

 private:
  void spawnOne(const Entity& source);

  std::vector<Entity*> found_;  // reused: the count runs every frame
  bool broken_ = false;
};

}  // namespace rs
