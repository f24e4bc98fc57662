// A batch of ledger changes is saved by one flush at its end; the level-finished flags live
// in the same store.
#include <vector>

#include "LedgerFixture.h"
#include "economy/Data.h"
#include "economy/PrefKeys.h"

namespace rs {
namespace {

using test::LedgerTest;
using C = CurrencyController;

TEST_F(LedgerTest, ABatchSavesItsChangesAndTheFlagsWithOneFlushAtItsEnd) {
  const int flushes = plain.flushCount();
  {
    const C::Batch outer;
    C::CreditCash(930);
    {
      const C::Batch inner;  // nested: only the outermost end saves
      EXPECT_TRUE(C::DebitBalance(4));
      Data::SaveData(3, true);
    }
    EXPECT_FALSE(C::DebitBalance(100));  // results and events as ever
    EXPECT_EQ(C::GetCash(), 30930);
    EXPECT_EQ(plain.flushCount(), flushes);
    EXPECT_TRUE(plain.hasPendingChanges());
  }
  EXPECT_EQ(plain.flushCount(), flushes + 1);
  EXPECT_FALSE(plain.hasPendingChanges());
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "increased 930", "changed"}));

  // Outside a batch every change flushes at once again.
  C::CreditRepair(1);
  EXPECT_EQ(plain.flushCount(), flushes + 2);
}

TEST_F(LedgerTest, FinishedLevelsAreTheFlagsSetInNumberOrder) {
  EXPECT_TRUE(Data::FinishedLevels().empty());
  for (const int level : {12, 3, 7}) Data::SaveData(level, true);
  Data::SaveData(5, false);
  // Keys the game never forms are no level's flag.
  for (const char* odd : {"isFinished07", "isFinished", "isFinishedX", "isFinished-2"}) {
    plain.setInt(odd, 1);
  }
  EXPECT_EQ(Data::FinishedLevels(), (std::vector<std::int32_t>{3, 7, 12}));
  EXPECT_EQ(plain.getInt("isFinished3"), 1);
  EXPECT_EQ(plain.getInt("isFinished5", -1), 0);
}

}  // namespace
}  // namespace rs
