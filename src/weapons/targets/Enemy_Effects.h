#pragma once
// The health of an enemy target that is not a helicopter, an aircraft or a soldier: bunkers,
// depots, boats and, with `issupply`, supply crates without a bar. The player's fire entering
// its trigger costs it health; below zero it dies after a short wait: a pickup, the kill, the
// wreck, the explosion and the bonus, then it goes.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "player/HitPoints.h"

namespace rs {

class Enemy_Effects : public Component, public HitPoints {
 public:
  float Maxhealth = 30.0f;      // current health
  float max_healthbar = 0.0f;   // starting health, taken on start
  float R_amount = 5.0f;        // per "M" warhead
  float B_amount = 2.0f;        // per gun bullet
  float Cm_amount = 10.0f;      // per "C" warhead and per bomb
  float Oboomb_amount = 8.0f;   // how far a bomb lowers the bar
  Ref<Image> H_Bar;
  float a = 1.0f;               // the bar's fill, lowered by every hit
  Ref<Entity> Bigexplo;         // explosion copied at death
  Ref<Entity> cash;
  Ref<Entity> repair;
  Ref<Entity> refill;
  Ref<Entity> Destoyed_object;  // wreck shown at death
  Ref<Entity> parrentobj;       // removed at death when isparent is off
  int range = 0;                // reward roll
  Vec3 offset{0.0f, 35.0f, 0.0f};
  bool isRewarded = false;
  bool isKill = false;
  bool Isdestuctible = false;   // true: no wreck
  bool issupply = false;        // a supply crate: no bar
  bool istrela = false;
  int distruction_bouns = 50;
  std::string explo_tag = "LL";
  bool isparent = true;
  int counter_for_kill = 0;     // 2 once the kill is counted

  static inline Ref<Enemy_Effects> instance;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  void TakeDemage(float amount);
  void OnGameRewards(int rang);

  float currentHitPoints() const override { return Maxhealth; }
  float fullHitPoints() const override { return max_healthbar; }

 private:
  Sequence Die();
};

}  // namespace rs
