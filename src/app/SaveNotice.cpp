/*
 * Keeps a snapshot of the player's progress and, after each commit, takes a new one and prints it
 * to stderr if anything in it differs. The snapshots come from static ledger calls, so the ledger
 * must be bound to its store before a SaveNotice is made and for as long as committed() may be
 * called.
 */
#include "app/SaveNotice.h"

#include <cstdio>

#include "economy/CurrencyController.h"
#include "economy/Data.h"

namespace rs {

SavedProgress SavedProgress::current() {
  SavedProgress p;
  p.gold = CurrencyController::GetBalance();
  p.dollars = CurrencyController::GetCash();
  p.repair = CurrencyController::GetRepair();
  p.refill = CurrencyController::GetRefill();
  p.shield = CurrencyController::GetShield();
  p.finished = Data::FinishedLevels();
  return p;
}

std::string SavedProgress::text() const {
  std::string out = "gold " + std::to_string(gold) + " dollars " + std::to_string(dollars) +
                    " repair " + std::to_string(repair) + " refill " + std::to_string(refill) +
                    " shield " + std::to_string(shield) + " finished ";
  if (finished.empty()) return out + "none";
  for (std::size_t i = 0; i < finished.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(finished[i]);
  }
  return out;
}

SaveNotice::SaveNotice() : last_(SavedProgress::current()) {}

void SaveNotice::committed() {
  SavedProgress now = SavedProgress::current();
  // A commit that touched only other preferences, such as a setting, prints nothing.
  if (now == last_) return;
  last_ = std::move(now);
  // stderr is unbuffered; the flush is for a stream a caller made buffered.
  std::fprintf(stderr, "rotorstrike: saved: %s\n", last_.text().c_str());
  std::fflush(stderr);
}

}  // namespace rs
