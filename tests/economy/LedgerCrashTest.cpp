// A game killed outright (kill -9) while it keeps crediting: every credit it had flushed is
// there on the next start, and the store opens cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TempDir.h"
#include "economy/CurrencyController.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs {
namespace {

// Child: credits one dollar at a time and reports each credit once CreditCash returned
// (and so had flushed). Never returns.
[[noreturn]] void creditForever(const std::filesystem::path& dir, int reportFd) {
  SqlitePreferences prefs(dir, [](std::string_view) {});
  EncryptedPreferences balances(prefs, BalanceKey::loadOrCreate(dir / BalanceKey::kFileName),
                                [](std::string_view) {});
  CurrencyController::StoreBinding binding(balances);
  for (std::int32_t done = 1;; ++done) {
    CurrencyController::CreditCash(1);
    if (write(reportFd, &done, sizeof done) != sizeof done) _exit(3);
  }
}

TEST(LedgerCrash, KilledMidStreamLosesNoFlushedCredit) {
  test::TempDir dir;
  std::int32_t acknowledged = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      creditForever(dir.path(), pipeFds[1]);
    }
    close(pipeFds[1]);

    // Let it get going, then kill it at a different moment each round.
    std::int32_t last = 0;
    std::int32_t n = 0;
    while (last < 20 && read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
    std::this_thread::sleep_for(std::chrono::milliseconds(7 * round + 3));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, code " << WEXITSTATUS(status);
    while (read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
    close(pipeFds[0]);
    ASSERT_GE(last, 20);
    acknowledged += last;

    std::vector<std::string> messages;
    SqlitePreferences prefs(dir.path(), [&](std::string_view m) { messages.emplace_back(m); });
    EncryptedPreferences balances(prefs, BalanceKey::loadOrCreate(dir / BalanceKey::kFileName),
                                  [&](std::string_view m) { messages.emplace_back(m); });
    CurrencyController::StoreBinding binding(balances);
    const std::int32_t cash = CurrencyController::GetCash();
    // At most one credit may have been committed but not yet reported when it died.
    EXPECT_GE(cash, CurrencyController::DEFAULT_CASH + acknowledged);
    EXPECT_LE(cash, CurrencyController::DEFAULT_CASH + acknowledged + 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    acknowledged = cash - CurrencyController::DEFAULT_CASH;
  }
}

}  // namespace
}  // namespace rs
