/*
 * Keeps two labels in step with the ledger: the texts are written once at start and again on each
 * balance event, until onDestroy ends the subscription.
 */
#include "economy/CurrencyBallance.h"

#include <string>

#include "economy/CurrencyController.h"

namespace rs {

void CurrencyBallance::start() {
  // Events announce later changes only, so the opening balances are drawn here.
  UpdateBalance();
  // The handle, not `this`: a subscriber that outlived its component would do nothing.
  subscription_ =
      CurrencyController::onBalanceChanged.subscribe([self = Ref<CurrencyBallance>(this)] {
        if (self) self->OnBalanceChanged();
      });
}

void CurrencyBallance::onDestroy() {
  CurrencyController::onBalanceChanged.unsubscribe(subscription_);
  subscription_ = 0;
}

void CurrencyBallance::UpdateBalance() {
  // Either label may be unset; it is then skipped.
  if (Label* gold = blance.get()) gold->text = std::to_string(CurrencyController::GetBalance());
  if (Label* dollars = cash.get()) dollars->text = std::to_string(CurrencyController::GetCash());
}

void CurrencyBallance::OnBalanceChanged() { UpdateBalance(); }

}  // namespace rs
