// Ledger costs on a real store: a credit (read, seal, write, committed flush) and the reads
// the HUD makes every frame. The store lives in $RS_BENCH_DATA_DIR when set (the flush cost
// depends on the disk), else in the temp folder. "allocs" counts heap allocations per
// iteration: reads and idle ticks are meant to allocate nothing.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "economy/CurrencyController.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacement of the global allocator (malloc underneath, so free is its match).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace rs {
namespace {

class BenchStore {
 public:
  BenchStore() {
    const char* base = std::getenv("RS_BENCH_DATA_DIR");
    std::string pattern =
        ((base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
        "rs-ledger-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    prefs_.emplace(dir_, [](std::string_view) {});
    balances_.emplace(*prefs_, BalanceKey::loadOrCreate(dir_ / BalanceKey::kFileName),
                      [](std::string_view) {});
    binding_.emplace(*balances_);
    // A store the size of a played one: the upgrade table and flags.
    for (int i = 0; i < 77; ++i) prefs_->setInt("data" + std::to_string(i), i);
    for (int i = 0; i < 91; ++i) prefs_->setInt("bool" + std::to_string(i), i & 1);
    CurrencyController::SetCash(1000);
  }
  ~BenchStore() {
    binding_.reset();
    balances_.reset();
    prefs_.reset();
    std::filesystem::remove_all(dir_);
  }
  SqlitePreferences& prefs() { return *prefs_; }

 private:
  std::filesystem::path dir_;
  std::optional<SqlitePreferences> prefs_;
  std::optional<EncryptedPreferences> balances_;
  std::optional<CurrencyController::StoreBinding> binding_;
};

void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                benchmark::Counter::kAvgIterations);
}

void BM_LedgerCreditWithFlush(benchmark::State& state) {
  BenchStore store;
  const long before = allocations.load();
  for (auto _ : state) CurrencyController::CreditCash(1);
  reportAllocations(state, before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LedgerCreditWithFlush)->Unit(benchmark::kMicrosecond);

void BM_LedgerRead(benchmark::State& state) {
  BenchStore store;
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(CurrencyController::GetCash());
  reportAllocations(state, before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LedgerRead);

void BM_PlainRead(benchmark::State& state) {
  BenchStore store;
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs().getInt("bool63"));
  reportAllocations(state, before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainRead);

// The per-frame call when nothing was written.
void BM_IdleTick(benchmark::State& state) {
  BenchStore store;
  store.prefs().flush();
  const long before = allocations.load();
  for (auto _ : state) store.prefs().tick(1.0f / 60.0f);
  reportAllocations(state, before);
}
BENCHMARK(BM_IdleTick);

}  // namespace
}  // namespace rs
