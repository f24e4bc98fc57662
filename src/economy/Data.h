#pragma once
// The level-finished flags: "isFinished" + N, written true when level N is won. They live in
// the store the ledger is bound to, beside the balances, so that the flush which saves a
// mission's money saves its flag in the same transaction.

#include <cstdint>
#include <vector>

namespace rs {

class Data {
 public:
  // Writes the flag of level `levelIndex` (1-based) without a flush: the settlement around
  // it flushes, or the store's own periodic save does. Without a store it is reported on
  // stderr and nothing is kept.
  static void SaveData(std::int32_t levelIndex, bool isFinished);
  // The level numbers whose flag is set, in ascending order.
  static std::vector<std::int32_t> FinishedLevels();
};

}  // namespace rs
