#include "frontend/store/storeUI.h"

#include <string>

#include "economy/CurrencyController.h"
#include "economy/KeyTable.h"
#include "economy/PrefKeys.h"
#include "frontend/menu/HeliRoster.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/menu/ScreenOpen.h"
#include "frontend/menu/ScreenSpawner.h"
#include "frontend/BackKey.h"
#include "frontend/store/shop_dialog.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCanvas.h"
#include "sound/Sound.h"

namespace rs {

namespace {

// One aircraft of the hangar, in the order of `hhh`.
struct Aircraft {
  Ref<Entity> storeUI::*display;
  Ref<Entity> storeUI::*selector;
  int clip;                  // sound bank clip played when it is shown
  std::string_view key;      // ownership key
  std::int32_t ownedValue;   // the key's value once owned
};

constexpr std::array<Aircraft, storeUI::kAircraft> kHangar{{
    {&storeUI::H1, &storeUI::h1, 0, PrefKeys::Heli1, 1},
    {&storeUI::H2, &storeUI::h2, 1, PrefKeys::Heli2, 2},
    {&storeUI::H3, &storeUI::h3, 1, PrefKeys::Heli3, 3},
    {&storeUI::H4, &storeUI::h4, 2, PrefKeys::Heli4, 4},
    {&storeUI::H5, &storeUI::h5, 4, PrefKeys::Heli5, 5},
    {&storeUI::H6, &storeUI::h6, 3, PrefKeys::Heli6, 6},
    {&storeUI::H7, &storeUI::h7, 3, PrefKeys::Heli7, 7},
    {&storeUI::F16, &storeUI::f16, 9, PrefKeys::F16, 9},
    {&storeUI::WW2, &storeUI::ww2, 10, PrefKeys::WW2, 8},
    {&storeUI::Chinook, &storeUI::chinook, 11, PrefKeys::Chinook, 10},
}};

// What check() shows once each aircraft is found owned: the next in the selling order. After
// the seventh helicopter come the display aircraft; -1 shows nothing new.
constexpr std::array<int, storeUI::kAircraft> kShownWhenOwned{1, 2, 3, 4, 5, 6, 8, 9, 7, -1};

void setText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void storeUI::start() {
  ScreenOpen::ison = true;
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainoff();
  count = readInt(PrefKeys::count);
  check();
  const int shown = shownEntry(false);
  if (shown >= 0) playClip(kHangar[static_cast<std::size_t>(shown)].clip);
}

void storeUI::update() {
  // Under the exchange the hangar's widgets sleep: its keys must not buy or browse unseen.
  if (UiCanvas* canvas = getComponent<UiCanvas>()) canvas->setEnabled(!shop_dialog::showing);
}

void storeUI::lateUpdate() {
  // The back key leaves the hangar, unless the exchange is up over it: that one takes it.
  if (leaving_ || shop_dialog::showing) return;
  if (backKeyPressed(services().input)) back();
}

void storeUI::GB() { show(0); }
void storeUI::ATB() { show(1); }
void storeUI::MIB() { show(2); }
void storeUI::BB() { show(3); }
void storeUI::CB() { show(4); }
void storeUI::AB() { show(5); }
void storeUI::APB() { show(6); }
void storeUI::F_16() { show(7); }
void storeUI::WW_2() { show(8); }
void storeUI::Chinook_button() { show(9); }

void storeUI::show(int entry) {
  const Aircraft& aircraft = kHangar[static_cast<std::size_t>(entry)];
  Button* buy = Buy_button.get();
  if (entry < kHelicopters) {
    if (buy) buy->interactable = true;
    playClip(aircraft.clip);
  } else {
    playClip(aircraft.clip);
    if (buy) buy->interactable = false;
  }
  if (static_cast<std::size_t>(entry) < hhh.size()) {
    if (const Player* p = hhh[static_cast<std::size_t>(entry)].get()) {
      setText(Hname, p->assetName);
      setText(HP, std::to_string(p->HP));
      setText(Trunrate, std::to_string(p->trunrate));
      setText(speed, std::to_string(p->speed));
      setText(price, std::to_string(p->price));
      setText(Desicrption, p->description);
    }
  }
  for (int e = 0; e < kAircraft; ++e) {
    if (Entity* d = display(e)) d->setActive(e == entry);
  }
}

void storeUI::check() {
  checkDisplays();
  if (HeliRoster* roster = HeliRoster::instance.get()) roster->hide();
}

void storeUI::checkDisplays() {
  for (int e = 0; e < kAircraft; ++e) {
    const Aircraft& aircraft = kHangar[static_cast<std::size_t>(e)];
    if (readInt(aircraft.key) != aircraft.ownedValue) continue;
    if (Entity* s = selector(e)) s->setActive(false);
    if (Entity* d = display(e)) d->setActive(false);
    if (const int next = kShownWhenOwned[static_cast<std::size_t>(e)]; next >= 0) show(next);
  }
}

void storeUI::Buy() {
  HeliRoster* roster = HeliRoster::instance.get();
  auto refresh = [&] {
    check();
    if (roster) roster->chk();
  };
  const int e = shownEntry(true);
  if (e < 0) {
    if (shownEntry(false) >= 0) {
      if (Button* buy = Buy_button.get()) buy->interactable = false;
    }
    refresh();
    return;
  }
  const Player* aircraft =
      static_cast<std::size_t>(e) < hhh.size() ? hhh[static_cast<std::size_t>(e)].get() : nullptr;
  if (!aircraft) {
    log("hangar: no data for the aircraft shown");
    refresh();
    return;
  }
  if (CurrencyController::GetCash() < aircraft->price) {
    if (ScreenSpawner* spawner = ScreenSpawner::instance.get()) spawner->Shop(2);
    refresh();
    return;
  }
  {
    // The debit and the ownership keys are saved in one transaction, and the keys are written
    // only once the ledger took the money: a helicopter is never owned unpaid, nor paid and
    // lost.
    const CurrencyController::Batch purchase;
    if (!CurrencyController::DebitCash(aircraft->price)) {
      log("hangar: the purchase was refused");
      refresh();
      return;
    }
    count += 1;
    if (Preferences* prefs = services().prefs) {
      prefs->setInt(keys::numbered(keys::kSlot, e + 2), count);
      prefs->setInt(PrefKeys::count, count);
      prefs->setInt(keys::numbered(keys::kHeli, e + 1), e + 1);
    }
  }
  if (Preferences* prefs = services().prefs) prefs->flush();
  if (roster) roster->startRoutine();
  back();
  // The menu is back up and shows the new helicopter: the refresh must not hide its models.
  checkDisplays();
  if (roster) roster->chk();
}

void storeUI::back() {
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainon();
  if (HeliRoster* roster = HeliRoster::instance.get()) roster->strtcheck();
  if (leaving_) return;
  leaving_ = true;
  ScreenOpen::ison = false;
  Entity* root = Store.get();
  world().destroy(root ? *root : entity());
}

int storeUI::shownEntry(bool sellableOnly) const {
  const int last = sellableOnly ? kHelicopters : kAircraft;
  for (int e = 0; e < last; ++e) {
    if (const Entity* d = display(e); d && d->activeSelf()) return e;
  }
  return -1;
}

Entity* storeUI::display(int entry) const {
  return (this->*kHangar[static_cast<std::size_t>(entry)].display).get();
}

Entity* storeUI::selector(int entry) const {
  return (this->*kHangar[static_cast<std::size_t>(entry)].selector).get();
}

void storeUI::playClip(int clip) const {
  if (Sound* sound = Sound::Instance.get()) sound->Play(clip);
}

std::int32_t storeUI::readInt(std::string_view key) const {
  const Preferences* prefs = services().prefs;
  return prefs ? prefs->getInt(key, 0) : 0;
}

}  // namespace rs
