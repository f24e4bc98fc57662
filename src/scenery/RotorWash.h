#pragma once
// The downwash of a hovering helicopter: within `height` of the sea a ring of spray rises
// under it, over sand, grass or snow a ring of dust in the ground's own colour, the more the
// lower it hovers. Streets, concrete and bare rock give nothing, nor do roofs and decks.
// Each wash makes its two emitters once, on start; flying only moves them and sets how much
// they send out.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "scenery/SurfaceProbe.h"
#include "platform/math/Math.h"

namespace rs {

class ParticleSystem;

enum class WashKind : int { None, Spray, Dust };

class RotorWash : public Component {
 public:
  float height = 25.0f;  // no wash higher above the surface than this
  float radius = 7.0f;   // of the ring under the rotor
  float rate = 90.0f;    // particles per second at the lowest hover
  Ref<Entity> spray;     // effect templates with a ParticleSystem; the wash emits through it
  Ref<Entity> dust;

  void start() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

  WashKind kind() const { return kind_; }
  float strength() const { return strength_; }  // 0 (none) to 1 (on the surface)
  const Color& dustColor() const { return dustColor_; }

 private:
  struct Emitter {
    Ref<Entity> entity;
    Ref<ParticleSystem> particles;
    float baseSpeed = 0.0f;
    Color startColor;
    Color endColor;
  };
  void make(Emitter& emitter, const Ref<Entity>& source);
  void emit(Emitter& emitter, const Vec3& centre, float dt);

  Emitter spray_;
  Emitter dust_;
  SeaLookup sea_;
  WashKind kind_ = WashKind::None;
  float strength_ = 0.0f;
  Color dustColor_{0.8f, 0.7f, 0.5f, 1.0f};
  float debt_ = 0.0f;
  float angle_ = 0.0f;
};

}  // namespace rs
