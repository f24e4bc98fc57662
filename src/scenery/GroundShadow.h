#pragma once
// Keeps a ShadowDisc under its helicopter or unit: a ray straight down finds the ground, a
// roof or the sea, and the disc lies there along the surface, smaller and fainter the higher
// the owner flies, and gone above `maxHeight`.

#include "platform/core/Component.h"
#include "scenery/SurfaceProbe.h"

namespace rs {

class ShadowDisc;

class GroundShadow : public Component {
 public:
  Ref<Entity> disc;         // the entity with the ShadowDisc (by default the first below)
  float size = 8.0f;        // diameter on the ground
  float opacity = 0.5f;     // darkness on the ground
  float maxHeight = 80.0f;  // no shadow higher above the surface than this
  float farScale = 0.5f;    // share of the size left at maxHeight
  float lift = 2.0f;        // the ray starts this far above the origin (units on the ground)
  int probeEvery = 2;       // frames between rays

  void start() override;
  void update() override;

  bool shown() const { return shown_; }

 private:
  Ref<ShadowDisc> shadow_;
  SeaLookup sea_;
  int frame_ = 0;
  bool shown_ = false;
};

}  // namespace rs
