#pragma once
// The health of an enemy helicopter or aircraft. Killed, it gives its bonus, loses its AI
// (and its rotors, or its flight system with gravity switched on) and falls; the pickup and
// the kill follow at the crash: an explosion on the ground, a splash in the sea.

#include <string>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Animation.h"
#include "platform/ui/Image.h"
#include "player/HeliAiState.h"
#include "player/HitPoints.h"

namespace rs {

class HeliEfffects : public Component, public HitPoints {
 public:
  float Maxhealth = 30.0f;
  float max_healthbar = 0.0f;
  float R_amount = 5.0f;
  float B_amount = 2.0f;
  float Cm_amount = 10.0f;
  float Oboomb_amount = 8.0f;
  Ref<Image> H_Bar;
  float a = 1.0f;
  Ref<Entity> Bigexplo;        // explosion copied at a ground crash
  Ref<Entity> cash;
  Ref<Entity> repair;
  Ref<Entity> refill;
  Ref<Entity> D_particle;      // smoke shown at death
  Ref<Entity> water;           // splash copied at a sea crash
  int range = 0;
  int call_counter = 0;        // 5 once the death has started
  bool isRewarded = false;
  bool isKill = false;
  Ref<HeliAiState> Controller;
  Ref<Component> Main;         // the rotors
  Ref<Component> Rare;
  Ref<AttackAI> attackAI;      // an aircraft's flight package
  Ref<FlightSystem> flightSystem;
  Ref<Animation> Anim;         // played at death
  Vec3 offset{0.0f, 50.0f, 0.0f};
  int distruction_bouns = 100;
  bool ishelicopter = true;
  std::string expliontag = "LL";

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  void TakeDemage(float amount);
  void OnGameRewards(int rang);
  void Disable();

  float currentHitPoints() const override { return Maxhealth; }
  float fullHitPoints() const override { return max_healthbar; }

 private:
  Sequence Die();
  // Without an AI a helicopter is never landed.
  bool onGround() const;
  void crash(Entity* effect, float seconds);
};

}  // namespace rs
