#pragma once
// `spawner`: drops a copy of its template from 200 units up at a random point of a fixed
// stretch of the map every `spawnTime` seconds, for as long as the level lasts.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class spawner : public Component {
 public:
  // The stretch of the map the drops fall on (x and z, upper bounds excluded), and their height.
  static constexpr int kMinX = -250;
  static constexpr int kMaxX = 80;
  static constexpr int kMinZ = -80;
  static constexpr int kMaxZ = 320;
  static constexpr float kDropHeight = 200.0f;

  Ref<Entity> ObjectToSpawn;  // the template
  float spawnTime = 2.0f;     // seconds between drops

  void start() override;

  // Drops one copy `spawnTime` seconds from now.
  void dropBomb();

 private:
  Sequence dropForever();
  Sequence dropAfterWait();
  void dropNow();
};

}  // namespace rs
