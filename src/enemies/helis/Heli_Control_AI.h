#pragma once
// A gunship parked on the ground. When the player comes within `distance`, or when it is hit,
// it spools its rotors up by 0.1 of engine force per physics step and lifts off on a force
// that fades with height; at full force it flies forward at `speed`. With the player
// `maxdistance` away or more it stops, turns back toward him and flies on 4 seconds later.
// It never lands again.

#include <string>

#include "enemies/helis/RotorAI.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "player/HeliAiState.h"

namespace rs {

class Heli_Control_AI : public HeliAiState {
 public:
  static constexpr float kGroundRay = 500.0f;     // how far down it looks for the ground
  static constexpr float kLiftCeiling = 40.0f;    // no lift this far above the ground or more
  static constexpr float kSpoolPerStep = 0.1f;    // engine force gained per physics step
  static constexpr float kMainRotorFactor = 80.0f;
  static constexpr float kTailRotorFactor = 40.0f;

  Heli_Control_AI() { IsOnGround = true; }

  Ref<AudioSource> HelicopterSound;
  Ref<Rigidbody> HelicopterModel;  // the body the lift pushes
  Ref<RotorAI> MainRotorController;
  Ref<RotorAI> SubRotorController;
  float EffectiveHeight = 100.0f;  // world height at which the lift has faded to nothing
  bool IsFlying = false;
  bool IsHavring = false;          // spooling up
  bool DistanceCheck = false;      // forward flight on
  float dist = 0.0f;               // to the target, at the last step that had one
  std::string Tag = "P";
  std::string Tag1 = "E";          // leaving a contact with this counts as leaving the ground
  int maxengineforce = 40;
  float _engineForce = 0.0f;  // NOLINT(bugprone-reserved-identifier): the engine's own name
  float speed = 5.0f;
  float distance = 30.0f;          // the player this near wakes it
  float maxdistance = 60.0f;       // the player this far turns it back
  Ref<Entity> heli;                // the target
  float B_speed = 0.0f;
  float point = 0.0f;              // height above the ground at the last ray that hit

  float EngineForce() const { return _engineForce; }
  // Drives both rotors and the engine's pitch from the force.
  void setEngineForce(float value);

  void start() override;
  void fixedUpdate() override;
  void onCollisionExit(const Collision& collision) override;

  // Pushes the model up, fully at height 0 and not at all from `EffectiveHeight` up, while
  // the ground is less than 40 units below.
  void LiftProcess();
  Sequence wait();
};

}  // namespace rs
