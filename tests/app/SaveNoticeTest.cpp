// The line the game prints after a save that changed the player's earnings: tools that kill
// the game read it to know what the store must hold, so its form and its timing are pinned.

#include <gtest/gtest.h>

#include "app/SaveNotice.h"
#include "economy/CurrencyController.h"
#include "economy/Data.h"
#include "economy/LedgerFixture.h"

namespace rs {
namespace {

using test::LedgerTest;
using C = CurrencyController;

std::string noticeOf(SaveNotice& notice) {
  ::testing::internal::CaptureStderr();
  notice.committed();
  return ::testing::internal::GetCapturedStderr();
}

TEST_F(LedgerTest, SaveNoticeTellsEachNewStateOnceInItsFixedForm) {
  SaveNotice notice;
  EXPECT_EQ(noticeOf(notice), "") << "what the store held at the start needs no telling";

  C::CreditCash(930);
  Data::SaveData(1, true);
  EXPECT_EQ(noticeOf(notice),
            "rotorstrike: saved: gold 10 dollars 30930 repair 5 refill 5 shield 5 finished 1\n");
  EXPECT_EQ(noticeOf(notice), "") << "a save of other keys changes nothing the player earned";

  ASSERT_TRUE(C::DebitBalance(10));
  ASSERT_TRUE(C::DebitShieldr(1));
  Data::SaveData(12, true);
  EXPECT_EQ(noticeOf(notice),
            "rotorstrike: saved: gold 0 dollars 30930 repair 5 refill 5 shield 4 finished 1,12\n");
}

TEST_F(LedgerTest, SaveNoticeOfAFreshStoreSaysNoLevelIsFinished) {
  EXPECT_EQ(SavedProgress::current().text(),
            "gold 10 dollars 30000 repair 5 refill 5 shield 5 finished none");
}

}  // namespace
}  // namespace rs
