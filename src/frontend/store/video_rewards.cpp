#include "frontend/store/video_rewards.h"

#include "economy/CurrencyController.h"
#include "platform/ads/Advertising.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"

namespace rs {

namespace {

// Dollar rewards by the draw: the label names a smaller sum than the one credited; the
// difference is a bonus the player finds in the balance.
struct CashRow {
  std::int32_t lastDraw;
  std::string_view text;
  std::int32_t credited;
};
constexpr CashRow kCashRows[] = {
    {20, "200 Game dollar", 200},
    {35, "300 Game dollar", 400},
    {45, "400 Game dollar", 600},
    {49, "500 Game dollar", 1000},
};

}  // namespace

void video_rewards::start() {
  range = random().range(0, kDraws);
  grant(kindAsked());
}

video_rewards::Kind video_rewards::kindAsked() {
  const Advertising* ads = Advertising::instance.get();
  if (ads && ads->iscash) return Kind::Cash;
  if (ads && ads->IsEssential) return Kind::Essential;
  return Kind::Gold;
}

void video_rewards::grant(Kind kind) {
  // A reward of two kinds is saved whole.
  const CurrencyController::Batch reward;
  switch (kind) {
    case Kind::Cash:
      for (const CashRow& row : kCashRows) {
        if (range <= row.lastDraw) {
          say(row.text);
          CurrencyController::CreditCash(row.credited);
          return;
        }
      }
      return;  // a draw past the table gives nothing
    case Kind::Essential:
      if (range > 30) {
        CurrencyController::CreditShield(1);
        CurrencyController::CreditRefill(1);
        say("1 Protection Shield & 1 Refill voucher");
      } else {
        say("200 Game dollar & 1 Repair voucher");
        CurrencyController::CreditCash(200);
        CurrencyController::CreditRepair(1);
      }
      return;
    case Kind::Gold:
      say("2 Game Gold coins");
      CurrencyController::CreditBalance(2);
      return;
  }
}

void video_rewards::say(std::string_view text) {
  if (Label* label = rewardtext.get()) label->text.assign(text);
}

void video_rewards::close() { world().destroy(entity()); }

}  // namespace rs
