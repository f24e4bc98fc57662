/*
 * Runs the workshop screen, from choosing the helicopter model to charging for an upgrade. The
 * model left active in `Wheli` is the only record of the type, and prices, offers and purchases
 * all read it back through shownType(), so showModel() has to run before an item is shown. The
 * tabs and categories switch panels, showItem() stores the item number in `count`, and buy() sells
 * whatever `count` names. Upgrades, purchase flags and the table's defaults live in the
 * preferences, not in this component.
 */
#include "frontend/workshop/workshopui.h"

#include <string>

#include "economy/CurrencyController.h"
#include "economy/KeyTable.h"
#include "frontend/BackKey.h"
#include "frontend/menu/HeliRoster.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/menu/ScreenOpen.h"
#include "frontend/menu/ScreenSpawner.h"
#include "frontend/store/shop_dialog.h"
#include "platform/core/Entity.h"
#include "platform/core/NumberText.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/UiCanvas.h"
#include "player/ShowEntity.h"
#include "sound/Sound.h"
#include "weapons/helita.h"

namespace rs {

namespace {

using workshop::Currency;
using workshop::Item;

// The engine clip of each helicopter type, played when its model comes up.
constexpr int kTypeClip[workshop::kTypes] = {0, 1, 1, 2, 4, 3, 3};

// Category buttons.
enum : std::size_t {
  // These values index `Buttn`, so their order must match the list set in the content. The last
  // one is the number of buttons and bounds the loop in Hidden().
  kRocketsButton,
  kGunButton,
  kDoubleMissileButton,
  kDoubleGunButton,
  kMissileButton,
  kBombsButton,
  kCategoryButtons
};

void setText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void tint(const Ref<Image>& image, const Color& color) {
  if (image) image->color = color;
}

// Starts from the tab's current colours, so its other states keep theirs and only the normal
// colour changes. `copy` is overwritten each time and carries nothing over.
void setNormalColor(Button* tab, ColorBlock& copy, const Color& color) {
  if (!tab) return;
  copy = tab->colors();
  copy.normalColor = color;
  tab->setColors(copy);
}

void showAt(const std::vector<Ref<Entity>>& list, std::size_t index, bool shown) {
  if (index < list.size()) show(list[index], shown);
}

}  // namespace

void workshopui::start() {
  if (!instance) instance = this;
  ScreenOpen::ison = true;
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainoff();
  const Preferences* prefs = services().prefs;
  // fillTable() does not set this key, so the defaults are written again at each opening until
  // buy() stores 2. Filling the table after that would wipe bought upgrades.
  if (prefs && prefs->getInt(keys::checkiing1, 0) == 0) fillTable();
  showModel();
  Weapon();
}

void workshopui::update() {
  if (!instance) instance = this;
  // Under the exchange the workshop's widgets sleep: its keys must not buy unseen.
  if (UiCanvas* canvas = getComponent<UiCanvas>()) canvas->setEnabled(!shop_dialog::showing);
}

// After the frame, so that the main menu, which looks at the back key in its own after-frame
// hook, still sees this screen open and leaves the key to it.
void workshopui::lateUpdate() {
  if (leaving_ || shop_dialog::showing) return;  // the exchange over it takes the key
  if (backKeyPressed(services().input)) back();
}

// The position in each list is the number in its key: data[44] is stored under data number 44,
// which is group 6 of type 2 (7 x 6 + 2).
void workshopui::fillTable() {
  Preferences* prefs = services().prefs;
  if (!prefs) return;
  prefs->setInt(keys::game_start, 1);
  for (std::size_t i = 0; i < data.size(); ++i) {
    prefs->setInt(keys::numbered(keys::kData, static_cast<int>(i)), data[i]);
  }
  prefs->flush();
  for (std::size_t i = 0; i < M_F_speed.size(); ++i) {
    prefs->setFloat(keys::speedKey(static_cast<int>(i)), M_F_speed[i]);
  }
  prefs->flush();
  for (std::size_t i = 0; i < buy_bool.size(); ++i) {
    prefs->setInt(keys::boolKey(static_cast<int>(i)), buy_bool[i]);
  }
  prefs->flush();
}

// Roster codes 2 to 8 become types 0 to 6: code 5 gives k = 3, shows Wheli[3] and plays clip 2.
// With no roster the code is 0 and k is -2, so no model is shown and no clip plays.
void workshopui::showModel() {
  const HeliRoster* roster = HeliRoster::instance.get();
  const int code = roster ? roster->selectedCode() : 0;
  const int k = code - 2;
  for (std::size_t i = 0; i < Wheli.size(); ++i) show(Wheli[i], static_cast<int>(i) == k);
  const bool known = k >= 0 && k < workshop::kTypes;
  if (known) {
    if (Sound* sound = Sound::Instance.get()) sound->Play(kTypeClip[k]);
  }
  // A known type without a model counts as no type here too, in agreement with shownType(), which
  // would return -1 for it.
  const bool hasModel =
      known && static_cast<std::size_t>(k) < Wheli.size() && Wheli[static_cast<std::size_t>(k)];
  showCategoryButtons(hasModel ? k : -1);
}

// The branches mirror `offeredTo` in the catalogue: guns for types 0 to 3, double guns for 4 to 6,
// missiles for all but 5. Change both together, or a category opens on items that its type cannot
// buy.
void workshopui::showCategoryButtons(int k) {
  Hidden();
  if (k < 0) return;
  showAt(Buttn, kRocketsButton, true);
  if (k <= 3) {
    showAt(Buttn, kGunButton, true);
    showAt(Buttn, kMissileButton, true);
  } else if (k == 4 || k == 6) {
    showAt(Buttn, kDoubleGunButton, true);
    showAt(Buttn, kMissileButton, true);
  } else {  // the Attack: double missiles and a double gun
    showAt(Buttn, kDoubleMissileButton, true);
    showAt(Buttn, kDoubleGunButton, true);
  }
}

void workshopui::Hidden() {
  for (std::size_t i = 0; i < kCategoryButtons; ++i) showAt(Buttn, i, false);
}

// Finds the first active model among at most seven entries; -1 means none, and then nothing is
// offered or sold.
int workshopui::shownType() const {
  const std::size_t n = Wheli.size() < workshop::kTypes ? Wheli.size() : workshop::kTypes;
  for (std::size_t k = 0; k < n; ++k) {
    if (Wheli[k] && Wheli[k]->activeSelf()) return static_cast<int>(k);
  }
  return -1;
}

void workshopui::Weapon() {
  // Rooster() writes other units into these two captions, so they are put back on the way to the
  // weapons.
  setText(genratin, "km/hr");
  setText(reloadspeed, "per pack");
  show(rounds, true);
  show(speed, true);
  setNormalColor(weapons.get(), aa, a);
  setNormalColor(equipment.get(), bb, b);
  show(eqpmnt, false);
  show(wpon, true);
  show(Boost, false);
  show(Roost, false);
  R_b();
}

void workshopui::Equipment() {
  show(rounds, false);
  show(speed, false);
  setNormalColor(equipment.get(), aa, a);
  setNormalColor(weapons.get(), bb, b);
  show(eqpmnt, true);
  show(wpon, false);
  for (const Ref<Entity>* panel : {&roket, &MG, &DMG, &M, &DM, &B}) show(*panel, false);
  Booster();
}

// Matches by the address of the member, not by what it refers to. Callers must pass this
// component's own fields; a copy would match nothing, leaving every image in the unselected colour
// and every panel closed.
void workshopui::chooseWeapon(const Ref<Image>& image, const Ref<Entity>& panel) {
  for (const Ref<Image>* other : {&rokt, &Mg, &Dmg, &messile, &Dmessile, &boomb}) {
    tint(*other, other == &image ? a : b);
  }
  for (const Ref<Entity>* other : {&roket, &MG, &DMG, &M, &DM, &B}) {
    show(*other, other == &panel);
  }
}

void workshopui::R_b() {
  chooseWeapon(rokt, roket);
  R1();
}
void workshopui::MG_b() {
  chooseWeapon(Mg, MG);
  MG1();
}
void workshopui::DMG_b() {
  chooseWeapon(Dmg, DMG);
  DMG1();
}
void workshopui::Missile_b() {
  chooseWeapon(messile, M);
  M1();
}
void workshopui::DMissile_b() {
  chooseWeapon(Dmessile, DM);
  DM1();
}
void workshopui::B_b() { chooseWeapon(boomb, B); }

void workshopui::Booster() {
  tint(boost, a);
  tint(roost, b);
  setText(topspeed, "Top Speed");
  setText(fuel, "Boost Fuel");
  setText(genratin, "km/hr");
  setText(reloadspeed, "per pack");
  show(Boost, true);
  show(Roost, false);
  booster1();
}

// The four captions are shared with Booster(), so each of the two sets them all; one left out
// would keep the other's text.
void workshopui::Rooster() {
  tint(boost, b);
  tint(roost, a);
  setText(topspeed, "Realod Speed");
  setText(fuel, "Genration");
  setText(genratin, "th");
  setText(reloadspeed, "p/m");
  show(Roost, true);
  show(Boost, false);
  rooster1();
}

// Item 0 wraps to a huge index in the cast, which is why `i >= 1` is tested as well. The result is
// null for a number past the list.
const workshopguns* workshopui::asset(int i) const {
  const auto e = static_cast<std::size_t>(i - 1);
  return i >= 1 && e < guns.size() ? guns[e].get() : nullptr;
}

void workshopui::showItem(int i) {
  const Item* it = workshop::item(i);
  if (!it) return;
  // Set before the asset is looked up, so buy() refers to the item last asked for even when it has
  // no data, and then refuses it.
  count = i;
  const workshopguns* gun = asset(i);
  if (gun) {
    setText(GName, gun->Gun_Name);
    switch (it->stats) {
      case workshop::Stats::Weapon:
        setText(GSpeed, std::to_string(gun->Speed));
        setText(GRadious, std::to_string(gun->Demage_Redious));
        setText(GRange, numberText(gun->Range));
        setText(Megsize, std::to_string(gun->GNO));
        break;
      case workshop::Stats::Equipment:
        setText(GSpeed, numberText(gun->Range));
        setText(Megsize, std::to_string(gun->Demage_Redious));
        break;
      case workshop::Stats::Booster2:
        setText(GSpeed, numberText(gun->Range));
        break;
    }
  }
  setText(Sing, it->currency == Currency::Dollars ? "$" : "Gold");
  const int base = gun ? gun->price : 0;
  if (it->basePriceFirst) setText(Gprice, std::to_string(base));
  const int k = shownType();
  if (!gun || !workshop::offered(*it, k)) return;
  // The price grows with the type: with a base of 3000, R2 (step 1000) costs 3000 + 1000 x 2 =
  // 5000 for type 2.
  setText(Gprice, std::to_string(workshop::price(*it, base, k)));
  const Preferences* prefs = services().prefs;
  const bool bought = prefs && prefs->getInt(keys::boolKey(workshop::flagNumber(*it, k)), 0) == 1;
  show(Buy_Button, !bought);
  show(purchased, bought);
}

// Sells the item in `count` to the type on show. Each early return comes before any upgrade,
// purchase flag or balance is changed.
void workshopui::buy() {
  Preferences* prefs = services().prefs;
  if (!prefs) return;
  // Written before any test, so even a refused press stops start() from refilling the table. It
  // has to be stored by the time an upgrade is, or the next opening would overwrite that upgrade.
  prefs->setInt(keys::checkiing1, 2);
  prefs->flush();
  const int k = shownType();
  const Item* it = workshop::item(count);
  const workshopguns* gun = asset(count);
  if (k < 0 || !it || !gun || !workshop::offered(*it, k)) return;
  const std::string flag = keys::boolKey(workshop::flagNumber(*it, k));
  // The button is hidden once bought, but a second press in the same frame (key and click)
  // must not pay twice for a one-time upgrade.
  if (prefs->getInt(flag, 0) == 1) return;

  // Price and balance are compared in 64 bits, so a large base plus step x k cannot overflow
  // before the test.
  const long long cost = workshop::price(*it, gun->price, k);
  const bool dollars = it->currency == Currency::Dollars;
  const long long balance =
      dollars ? CurrencyController::GetCash() : CurrencyController::GetBalance();
  // A balance equal to the price is enough. Too few dollars opens the exchange page; too little
  // gold just ends the purchase.
  if (balance < cost) {
    if (dollars) {
      if (ScreenSpawner* spawner = ScreenSpawner::instance.get()) spawner->Shop(2);
      prefs->flush();
    }
    return;
  }

  show(Buy_Button, false);
  show(purchased, true);
  if (!workshop::silent(*it, k) && Upgrade) Upgrade->Play();

  applyEffects(*it, k);
  if (it->line == workshop::Line::Booster1 || it->line == workshop::Line::Booster2) {
    // The two boosters of a type are exclusive: the one bought is the one fitted.
    const bool first = it->line == workshop::Line::Booster1;
    // Both flags are written together: booster 2 for type 3 sets its own flag to 1 and clears
    // booster 1's, so showItem() offers booster 1 for sale again.
    prefs->setInt(keys::boolKey(keys::booster1Flag(k)), first ? 1 : 0);
    prefs->setInt(keys::boolKey(keys::booster2Flag(k)), first ? 0 : 1);
  } else {
    prefs->setInt(flag, 1);
  }
  prefs->flush();

  const auto debit = static_cast<std::int32_t>(cost);
  if (dollars) {
    CurrencyController::DebitCash(debit);
  } else {
    CurrencyController::DebitBalance(debit);
  }
  prefs->flush();
}

void workshopui::applyEffects(const Item& it, int k) {
  if (Preferences* prefs = services().prefs) workshop::applyEffects(*prefs, it, k);
}

// `leaving_` lets the body run once, even if the key and a button both ask in one frame.
void workshopui::back() {
  if (leaving_) return;
  leaving_ = true;
  ScreenOpen::ison = false;
  if (helita* loader = helita::instance.get()) {
    loader->bullet();
    loader->heli();
  }
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainon();
  // `workshop` is the member holding the screen's root here, not the namespace; when it is unset,
  // the component's own entity is destroyed instead.
  world().destroy(workshop ? *workshop : entity());
}

}  // namespace rs
