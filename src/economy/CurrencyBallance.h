#pragma once
// Shows the gold and dollar balances in two labels, refreshed on every balance change.

#include "economy/LedgerEvent.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace rs {

class CurrencyBallance : public Component {
 public:
  Ref<Label> blance;  // gold
  Ref<Label> cash;    // dollars

  void start() override;
  void onDestroy() override;

  void UpdateBalance();
  void OnBalanceChanged();

 private:
  LedgerEvent<>::Token subscription_ = 0;
};

}  // namespace rs
