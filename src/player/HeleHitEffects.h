#pragma once
// A helicopter's hull: its hit points, the damage enemy fire does to it by the tag of what
// hits it, the HUD's health bar and hit flash, and what its death does. The player's
// helicopter carries one; so do an enemy helicopter, an aircraft of the flight package, an
// escorted unit whose loss fails the mission, and props that break.

#include <cstdint>
#include <string>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Animation.h"
#include "platform/ui/Image.h"
#include "player/HeliAiState.h"
#include "player/Helicopter_data.h"
#include "player/HitPoints.h"

namespace rs {

class HeleHitEffects : public Component, public HitPoints {
 public:
  float Maxhealth = 0.0f;  // the current hit points, whatever the name says
  AssetRef<Helicopter_data> h;  // the player's full hit points come from its Health
  float R_amount = 8.0f;   // a rocket
  float B_amount = 5.0f;   // a bullet
  float C_amount = 15.0f;  // a shell; a big shell ("sb") costs twice as much
  Ref<Image> H_Bar;        // the HUD's health bar
  float a = 1.0f;          // the share the bar shows
  float Maxdata = 0.0f;    // full hit points
  float repairdata = 0.0f;  // hit points the latest repair gave back

  static inline Ref<HeleHitEffects> instance;  // the current hull

  bool IsGameplayer = true;
  bool isbomer = false;
  bool isparent = false;       // an escorted unit: losing it fails the mission
  bool isdistructible = false;  // shows a wreck when it dies
  bool ishealth = true;        // drives a health bar
  Ref<Entity> Bigexplo;        // the explosion copied at death
  Ref<Entity> distroyed_obj;   // the wreck
  std::string explo_tag = "LL";
  Ref<Entity> waterimapct;     // the splash of a wreck falling into the sea
  Ref<Entity> ParentObj;       // what an escorted unit's death removes
  float Health_percentage = 100.0f;
  Ref<AttackAI> Controller;
  Ref<FlightSystem> Flight;
  Ref<Animation> Destruction;  // the death roll of a helicopter
  Ref<HeliAiState> heliAI;
  std::int32_t isheli = 0;     // 1: a flight-package aircraft, 2: an AI helicopter

  // How the bar reads the hull: healthy, hurt (30 < % < 50), nearly gone (0 < % <= 30).
  static constexpr Color kHealthyBar{0.18f, 0.85f, 0.25f, 1.0f};
  static constexpr Color kHurtBar{1.0f, 0.84f, 0.1f, 1.0f};
  static constexpr Color kCriticalBar{0.92f, 0.12f, 0.1f, 1.0f};
  static constexpr float kHitFlashSeconds = 1.5f;
  static constexpr float kExplosionSeconds = 4.0f;
  static constexpr float kSplashSeconds = 3.0f;

  void start() override;
  void update() override;
  void onDisable() override;
  void onCollisionEnter(const Collision& collision) override;

  void TakeDemage(float amount);
  void Die();
  // `amount` is a share of the full hit points, in percent.
  void Repair(float amount);
  // Back to full after a revival.
  void healthdata();

  float currentHitPoints() const override { return Maxhealth; }
  float fullHitPoints() const override { return Maxdata; }

 private:
  Sequence HitFlash();
  void updatePercentage();
  void paintBar(const Color& color, float fill);
  // Copies `effect` where the hull is, removes the copy after `seconds`, removes the hull.
  void blowUp(const Ref<Entity>& effect, float seconds);
  int flashes_ = 0;  // hit flashes showing now
};

}  // namespace rs
