#pragma once
// Tells whoever watches the game's stderr what its store holds each time a save reached the
// disk and changed what the player has earned: one line, written after the commit returned,
//   rotorstrike: saved: gold 10 dollars 31160 repair 5 refill 5 shield 5 finished 1,2
// so a tool that kills the game at any moment knows the least the store must still hold.

#include <cstdint>
#include <string>
#include <vector>

namespace rs {

// What the player has earned: the five balances and the levels won at least once.
struct SavedProgress {
  std::int32_t gold = 0;
  std::int32_t dollars = 0;
  std::int32_t repair = 0;
  std::int32_t refill = 0;
  std::int32_t shield = 0;
  std::vector<std::int32_t> finished;  // ascending

  // As the ledger and the finished flags read now (the store the ledger is bound to).
  static SavedProgress current();
  // "gold 10 dollars 31160 repair 5 refill 5 shield 5 finished 1,2" ("finished none").
  std::string text() const;

  friend bool operator==(const SavedProgress&, const SavedProgress&) = default;
};

class SaveNotice {
 public:
  // Starts from what the store holds now, which needs no telling.
  SaveNotice();
  // A save has been committed: prints the line when the progress differs from the last one.
  void committed();

 private:
  SavedProgress last_;
};

}  // namespace rs
