// A counting global operator new for the benchmark program only.

#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace rs::bench {
namespace {

// The count starts from a constant, so it is ready even for allocations made while other globals
// are still being constructed.
std::atomic<std::uint64_t>& counter() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}

// Counts the request before trying it, so a failed one counts too. A zero size becomes 1 because
// malloc(0) may return null, which would be taken for exhausted memory.
void* allocate(std::size_t size) {
  counter().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  counter().fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc expects a multiple of the alignment, so the size is rounded up: 40 bytes at 32
  // gives 71 / 32 * 32 = 64. Zero stays 0 and becomes one full unit below.
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

std::uint64_t allocationCount() { return counter().load(std::memory_order_relaxed); }

void reportAllocationsPerFrame(benchmark::State& state, std::uint64_t before,
                               std::int64_t frames) {
  // Read before the counter entry is written, so the map's own allocation stays out of the result.
  // Allocations from all threads are included.
  const std::uint64_t allocations = allocationCount() - before;
  // With no frames the divisor is 1, which avoids dividing by zero.
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
}

}  // namespace rs::bench

void* operator new(std::size_t size) { return rs::bench::allocate(size); }
void* operator new[](std::size_t size) { return rs::bench::allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return rs::bench::allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return rs::bench::allocateAligned(size, a);
}
// Every form can use free because malloc and aligned_alloc memory are both released that way.
// Frees leave the count alone, so it is a running total, not live blocks.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
