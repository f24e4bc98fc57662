#pragma once
// The carrier's alarm: once the watched entity (the player) comes within 700 units, its jets
// take off one after the other, four seconds apart. Each jet's own SetFlyF16_Carrier flies
// the take-off and hands over to its attack AI.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class SetFlyFlag : public Component {
 public:
  static constexpr float kWakeDistance = 700.0f;
  static constexpr float kTakeOffInterval = 4.0f;  // seconds between two jets

  Ref<Entity> mplayer;      // the entity watched; when unset, the entity tagged `tag`
  Ref<Entity> myTransform;  // own entity
  std::string tag;
  bool activeFlag = false;   // the watched entity came within range; stays set
  bool activeFlag1 = false;  // the take-offs are scheduled
  std::vector<Ref<Entity>> f16_carrier;  // the jets, in take-off order

  void start() override;
  void update() override;

  // Schedules the take-off of jet `idx`: 4 s x idx from now.
  void Setstarttime(int idx);

  // Nothing to watch, or a listed jet that could not take off; "" when all is set.
  std::string setupProblem() const;

 private:
  Sequence SetFly(int idx);

  bool broken_ = false;
};

}  // namespace rs
