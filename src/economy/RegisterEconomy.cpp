#include "economy/RegisterEconomy.h"

#include "economy/CurrencyBallance.h"
#include "platform/core/Registry.h"

namespace rs {

void registerEconomy(Registry& registry) {
  registry.add<CurrencyBallance>("CurrencyBallance")
      .field("blance", &CurrencyBallance::blance)
      .field("cash", &CurrencyBallance::cash)
      .operation("UpdateBalance", &CurrencyBallance::UpdateBalance)
      .operation("OnBalanceChanged", &CurrencyBallance::OnBalanceChanged);
}

}  // namespace rs
