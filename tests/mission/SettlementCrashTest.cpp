// A game killed outright (kill -9) while it settles one won mission after another: the store
// it leaves holds whole settlements only, the dollars of exactly the levels marked finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EndPanelFixture.h"
#include "TempDir.h"
#include "economy/Data.h"
#include "platform/prefs/SqlitePreferences.h"

namespace rs::testing {
namespace {

constexpr std::int32_t kBonus = 30;
constexpr std::int32_t kAmmunition = 100;

void quiet(std::string_view) {}

// What level `level` (1-based) pays: bonus + 1000 x level - ammunition.
std::int64_t payOf(std::int32_t level) { return kBonus + 1000 * std::int64_t{level} - kAmmunition; }

// Child: wins the next unfinished level, then the one after, and so on, each through a
// complete panel as the HUD puts it up; reports each level once the panel has started (and
// so has settled). Never returns.
[[noreturn]] void settleForever(const std::filesystem::path& dir, int reportFd) {
  SqlitePreferences prefs(dir, quiet);
  EncryptedPreferences balances(prefs, BalanceKey::loadOrCreate(dir / BalanceKey::kFileName),
                                quiet);
  CurrencyController::StoreBinding binding(balances);
  World world(endRegistry());
  world.services().prefs = &prefs;
  UIGameController& hud = world.createEntity("Mission HUD").addComponent<UIGameController>();
  Dbonus_Acast& tally = world.createEntity("Tally").addComponent<Dbonus_Acast>();
  world.runFrame(0.02);
  const std::vector<std::int32_t> done = Data::FinishedLevels();
  for (std::int32_t level = done.empty() ? 1 : done.back() + 1;; ++level) {
    hud.level_index = level - 1;
    tally.Distruction_bonus = kBonus;
    tally.Ammo_Cast = kAmmunition;
    Entity& panel = world.createEntity("Mission Complete");
    panel.addComponent<Mission_complete>();
    world.runFrame(0.02);
    if (write(reportFd, &level, sizeof level) != sizeof level) _exit(3);
    world.destroy(panel);
    tally.Reset_button();
    world.runFrame(0.02);
  }
}

TEST(SettlementCrash, AKillAtAnyMomentLeavesOnlyWholeSettlements) {
  test::TempDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::int32_t acknowledged = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      settleForever(dir.path(), pipeFds[1]);
    }
    close(pipeFds[1]);

    // Let it settle a few, then kill it at a random moment.
    std::int32_t last = acknowledged;
    std::int32_t n = 0;
    while (last < acknowledged + 3 && read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, code " << WEXITSTATUS(status);
    while (read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
    close(pipeFds[0]);
    ASSERT_GE(last, acknowledged + 3);

    std::vector<std::string> messages;
    SqlitePreferences prefs(dir.path(), [&](std::string_view m) { messages.emplace_back(m); });
    EncryptedPreferences balances(prefs, BalanceKey::loadOrCreate(dir / BalanceKey::kFileName),
                                  [&](std::string_view m) { messages.emplace_back(m); });
    CurrencyController::StoreBinding binding(balances);
    const std::vector<std::int32_t> finished = Data::FinishedLevels();
    const auto settled = static_cast<std::int32_t>(finished.size());
    std::int64_t dollars = CurrencyController::DEFAULT_CASH;
    for (std::int32_t level = 1; level <= settled; ++level) {
      EXPECT_EQ(finished[static_cast<std::size_t>(level - 1)], level);
      dollars += payOf(level);
    }
    EXPECT_EQ(CurrencyController::GetCash(), dollars) << settled << " levels marked finished";
    // At most one settlement may have been saved but not yet reported when it died.
    EXPECT_GE(settled, last);
    EXPECT_LE(settled, last + 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    acknowledged = settled;
  }
}

}  // namespace
}  // namespace rs::testing
