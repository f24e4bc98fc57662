#pragma once
// Floats its entity on the scene's sea: the height follows the waves under the hull's four
// points and the pitch and roll follow their slope, a little late, as a hull of some weight
// would. Only the height and the tilt are written: a boat that steers itself keeps its
// heading and its course. Drifting wrecks float the same way (`drift`); once a SinkingWreck
// of the same entity runs, the wreck goes down and buoyancy lets go of it.

#include "platform/core/Component.h"
#include "scenery/SurfaceProbe.h"
#include "platform/math/Math.h"

namespace rs {


class Buoyancy : public Component {
 public:
  // Hull points in the entity's own axes (x right, z forward); only x and z count.
  Vec3 bow{0.0f, 0.0f, 6.0f};
  Vec3 stern{0.0f, 0.0f, -6.0f};
  Vec3 port{-2.5f, 0.0f, 0.0f};
  Vec3 starboard{2.5f, 0.0f, 0.0f};
  float draft = 0.0f;     // how far the origin sits below the mean water line
  float lag = 0.35f;      // seconds the hull takes to follow the waves
  float maxTilt = 25.0f;  // degrees of pitch or roll at most
  Vec3 drift{0.0f};       // world units per second along x and z (a wreck on the current)

  void start() override;
  void update() override;

  // The pose the waves ask for now, without lag (for tests and tools).
  void surfacePose(float& height, float& pitch, float& roll) const;
  bool floating() const { return floating_; }

 private:
  bool findWater();
  bool sinking() const;

  SeaLookup sea_;
  float height_ = 0.0f;
  float pitch_ = 0.0f;
  float roll_ = 0.0f;
  bool floating_ = false;
};

}  // namespace rs
