#pragma once
// The player registry on every helicopter: how everything else finds the player's entity and
// hit collider and hull, the switch between the normal and the shield look, and the two
// timed protections that use it: the bought shield and the few seconds after a revival.

#include "platform/core/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "player/HeleHitEffects.h"

namespace rs {

class GamePlayer_Selection : public Component {
 public:
  Ref<Entity> gameplayer;
  Ref<HeleHitEffects> Heli_health;
  Ref<BoxCollider> h_collider;
  AssetRef<Material> M1;  // the body's material
  AssetRef<Material> M2;  // its shader gives the shield look
  AssetRef<Shader> Old;   // M1's shader at start, given back after the shield

  static Ref<GamePlayer_Selection> instance;
  // The current registry's helicopter, or none.
  static Entity* player();

  void start() override;
  void update() override;

  static constexpr float kRevivalProtectionSeconds = 5.0f;

  // Non-zero: untouchable, shield look. Zero: hit collider on, normal look.
  void Shader_Aply(int change);
  // `amount` in percent of the hull's full hit points.
  void Repair(float amount);
  void Shield_Call();
  void wait_call();

 private:
  // Either protection that ends gives the collider and the look back, even while the other
  // still runs.
  Sequence Heli_Shield();
  Sequence waittime();
};

}  // namespace rs
