#pragma once
// The aircraft flight package's attack AI: it flies its aircraft's flight system with axis
// and turn values, at a steady height: at its target when it has one, otherwise round a
// circle beside the point where it started. Other components only enable and disable it.

#include "aircraft/FlightSystem.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace rs {

class AttackAI : public Component {
 public:
  Ref<FlightSystem> flight;  // the flight system it drives; the own entity's when unset
  Ref<Entity> target;        // what it flies at; none: it circles
  float height = 0.0f;       // height it holds; 0: the height it starts at
  float circleRadius = 90.0f;

  void start() override;
  void update() override;

  // Where the circle it flies without a target is centred.
  const Vec3& circleCentre() const { return centre_; }

 private:
  // The heading it wants, level: toward the target, or along its circle.
  Vec3 wantedHeading() const;

  Vec3 centre_{0.0f};
};

}  // namespace rs
