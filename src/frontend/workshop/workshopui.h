#pragma once
// The workshop screen: one-time weapon, booster and reload upgrades for the helicopter the main
// menu has selected. Purchases go into the upgrade table of the preferences store; the loader
// (`helita`) copies the table into the weapon and helicopter data when the player leaves.
// The first openings (until a purchase is tried) fill the table with the start values and
// unlock the rest of the main menu ("game_start").

#include <cstdint>
#include <vector>

#include "frontend/assets/StoreData.h"
#include "frontend/workshop/WorkshopCatalogue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rs {

class workshopui : public Component {
 public:
  // Selector images, tinted `a` for the chosen one and `b` for the rest.
  Ref<Image> boost, roost, messile, Dmessile, boomb, rokt, Mg, Dmg;
  Ref<Entity> workshop;  // the screen's root, destroyed on leaving
  Color a{1.0f, 0.72f, 0.2f, 1.0f};  // highlight
  Color b = colors::white;           // normal
  ColorBlock aa, bb;                 // working copies for re-tinting the tabs
  Ref<Entity> roket, MG, DMG, M, DM, B;  // the six weapon panels
  Ref<Entity> Buy_Button, purchased;     // exactly one is shown for the current item
  Ref<Entity> wpon, eqpmnt;              // the two tab pages
  Ref<Entity> Boost, Roost;              // booster panel and reload panel
  Ref<Entity> speed, rounds;             // stat rows of the weapons tab
  std::vector<Ref<Entity>> Wheli;        // model of type k
  // Category buttons: 0 rockets, 1 gun, 2 double missile, 3 double gun, 4 missile, 5 bombs.
  std::vector<Ref<Entity>> Buttn;
  Ref<Button> weapons, equipment;        // the two tabs
  std::vector<AssetRef<workshopguns>> guns;  // entry e = item number - 1
  Ref<Label> GName, GSpeed, GRange, GRadious, Gprice, Sing, Megsize, topspeed, fuel, genratin,
      reloadspeed;
  std::int32_t count = 1;  // the item on display, 1 to 19
  Ref<Entity> Shop;        // the main menu's screen, kept for the editor's sake
  // Start values of "data0".., "bool0".., "speed0"..
  std::vector<std::int32_t> data;
  std::vector<std::int32_t> buy_bool;
  std::vector<float> M_F_speed;
  Ref<AudioSource> Upgrade;  // played on a purchase

  static inline Ref<workshopui> instance;

  void start() override;
  void update() override;
  void lateUpdate() override;

  // Tabs and category selectors.
  void Weapon();
  void Equipment();
  void R_b();
  void MG_b();
  void DMG_b();
  void Missile_b();
  void DMissile_b();
  void B_b();
  void Booster();
  void Rooster();
  void Hidden();

  // The nineteen items.
  void R1() { showItem(1); }
  void R2() { showItem(2); }
  void R3() { showItem(3); }
  void MG1() { showItem(4); }
  void MG2() { showItem(5); }
  void MG3() { showItem(6); }
  void DMG1() { showItem(7); }
  void DMG2() { showItem(8); }
  void DMG3() { showItem(9); }
  void M1() { showItem(10); }
  void M2() { showItem(11); }
  void M3() { showItem(12); }
  void DM1() { showItem(13); }
  void DM2() { showItem(14); }
  void DM3() { showItem(15); }
  void booster1() { showItem(16); }
  void booster2() { showItem(17); }
  void rooster1() { showItem(18); }
  void rooster2() { showItem(19); }

  void buy();
  void back();

  // The type whose model is shown (the first shown of `Wheli`), or -1.
  int shownType() const;

 private:
  void fillTable();
  void showModel();
  void showCategoryButtons(int k);
  void showItem(int i);
  // Tints the weapon selector images and shows one weapon panel (the rest hidden).
  void chooseWeapon(const Ref<Image>& image, const Ref<Entity>& panel);
  void applyEffects(const workshop::Item& item, int k);
  const workshopguns* asset(int i) const;

  bool leaving_ = false;
};

}  // namespace rs
