/*
 * Trades gold for dollar packs on a screen laid over the menu or another open screen. While up, it
 * registers itself as the one showing, pauses audio and holds the shared open flag. Back()
 * restores the flag, audio and time scale and then destroys the entity, and onDestroy() drops the
 * registration. The pack operations go through exchange(), which tests the gold before it touches
 * the ledger.
 */
#include "frontend/store/shop_dialog.h"

#include "economy/CurrencyController.h"
#include "frontend/BackKey.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/menu/ScreenSpawner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void shop_dialog::awake() { showing = this; }

void shop_dialog::start() {
  // Read before the flag is overwritten: over the hangar it is already true, and Back() must
  // return it to true, not false.
  screenUnder_ = ison;
  ison = true;
  pauseAudio(true);
  if (ScreenSpawner::counter == kExchangePage) {
    if (Entity* page = Cash.get()) page->setActive(true);
  }
}

void shop_dialog::lateUpdate() {
  if (!closing_ && backKeyPressed(services().input)) Back();
}

void shop_dialog::onDestroy() {
  // A newer screen may have taken the registration in its awake(), so only the current holder
  // clears it.
  if (showing.get() == this) showing = nullptr;
}

void shop_dialog::Cash_100000() { exchange(200, 100000); }
void shop_dialog::Cash_200000() { exchange(300, 200000); }
void shop_dialog::Cash_400000() { exchange(450, 400000); }
void shop_dialog::Cash_800000() { exchange(650, 800000); }

void shop_dialog::exchange(std::int32_t gold, std::int32_t dollars) {
  if (CurrencyController::GetBalance() < gold) {
    log("not enough gold");
    return;
  }
  // Both sides of the trade are saved together: a game closed between them keeps neither.
  const CurrencyController::Batch trade;
  CurrencyController::CreditCash(dollars);
  CurrencyController::DebitBalance(gold);
}

void shop_dialog::Cashshop() {
  if (Entity* page = Cash.get()) page->setActive(true);
  pauseAudio(true);
  world().time().setTimeScale(0.0f);
}

void shop_dialog::Back() {
  // A hangar or workshop under the exchange is still open and keeps the back key.
  ison = screenUnder_;
  pauseAudio(false);
  world().time().setTimeScale(1.0f);
  if (closing_) return;
  closing_ = true;
  world().destroy(entity());
}

void shop_dialog::callback() {
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->Rewardvideocallback();
}

void shop_dialog::pauseAudio(bool paused) const {
  if (AudioSystem* audio = services().audio) audio->setPaused(paused);
}

}  // namespace rs
