#pragma once
// The mission's spawners. player_switch copies the chosen helicopter's template to the spawn
// point; playerswitch shows one of seven helicopters already in the scene. Both silence the
// menu music and start the chosen type's engine sound.

#include <cstdint>

#include "platform/core/Component.h"
#include "player/Main_heli.h"

namespace rs {

class player_switch : public Component {
 public:
  Ref<Entity> Gazzel, Cobra, Attack, MI17, Bomer, Apachi, Warsong;
  Ref<Entity> Plyer_position;

  static std::int32_t helicount;

  void awake() override;
  void start() override;
  // The template for a type number 1..7.
  Entity* templateFor(int type) const;
};

class playerswitch : public Component {
 public:
  Ref<Entity> Gazzel, Cobra, Attack, MI17, Bomer, Apachi, Warsong;
  AssetRef<Main_heli> seenheli;

  void awake() override;
  void start() override;
  Entity* entityFor(int type) const;
};

}  // namespace rs
