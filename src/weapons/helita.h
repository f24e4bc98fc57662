#pragma once
// The loader: copies the workshop's upgrade table from the preferences store into the shared
// weapon and helicopter data when a level starts (and when the player leaves the workshop).
// Index k numbers the seven player helicopters: Gazzel, Warsong, Bomer, Cobra, MI17, Attack,
// Apachi. `Bulluet` entry 2k is helicopter k's gun data, 2k + 1 its rocket data.

#include <vector>

#include "platform/core/Component.h"
#include "player/Helicopter_data.h"
#include "weapons/WeaponData.h"

namespace rs {

class Preferences;

class helita : public Component {
 public:
  std::vector<AssetRef<B_R_Sobject>> Bulluet;   // 14
  std::vector<AssetRef<Helicopter_data>> Heli;  // 7
  std::vector<AssetRef<Messile_Sobject>> Messile;  // 7

  static inline Ref<helita> instance;

  void start() override;
  void update() override;

  // Gun, rocket and missile data from the table.
  void bullet();
  // Helicopter data from the table.
  void heli();
};

}  // namespace rs
