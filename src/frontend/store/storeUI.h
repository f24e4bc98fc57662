#pragma once
// The hangar store: one aircraft at a time with its figures, the seven helicopters sold for
// dollars in a fixed order (always the one after the highest owned), and three aircraft on
// display only. Ownership lives in the store keys; the main menu rebuilds its list from them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/assets/StoreData.h"
#include "platform/core/Component.h"

namespace rs {

class Button;
class Label;
class Main_heli;

class storeUI : public Component {
 public:
  std::vector<AssetRef<Player>> hhh;  // the ten aircraft, in the order of the show operations
  Ref<Label> Hname;
  Ref<Label> speed;
  Ref<Label> HP;
  Ref<Label> Trunrate;
  Ref<Label> Desicrption;
  Ref<Label> price;
  // Each aircraft's display (model and panel); exactly one is shown.
  Ref<Entity> H1, H2, H3, H4, H5, H6, H7, F16, WW2, Chinook;
  // Each aircraft's selector; hidden once the aircraft is owned.
  Ref<Entity> h1, h2, h3, h4, h5, h6, h7, f16, ww2, chinook;
  AssetRef<Main_heli> main;  // kept for content; not read
  Ref<Button> Buy_button;
  std::int32_t count = 0;  // copy of the store key "count"
  Ref<Entity> Store;       // the screen's root, destroyed on leaving

  void start() override;
  void update() override;
  void lateUpdate() override;

  // The show operations, bound to the selectors.
  void GB();
  void ATB();
  void MIB();
  void BB();
  void CB();
  void AB();
  void APB();
  void F_16();
  void WW_2();
  void Chinook_button();

  void check();
  void Buy();
  void back();

  static constexpr int kAircraft = 10;
  static constexpr int kHelicopters = 7;  // entries 0..6 are for sale

 private:
  // Hides what is owned and shows the next offer; check() also hides the menu's models.
  void checkDisplays();
  void show(int entry);
  void playClip(int clip) const;
  // The shown display's entry, or -1; `sellableOnly` looks at the seven helicopters only.
  int shownEntry(bool sellableOnly) const;
  Entity* display(int entry) const;
  Entity* selector(int entry) const;
  std::int32_t readInt(std::string_view key) const;

  bool leaving_ = false;
};

}  // namespace rs
