#pragma once
// Counts every heap allocation the program makes, so benchmarks can report allocations per
// frame. The counting operator new lives in CountingAllocator.cpp.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace rs::bench {

std::uint64_t allocationCount();
// Sets the benchmark's "allocs_per_frame" counter: allocations since `before`, over `frames`.
void reportAllocationsPerFrame(benchmark::State& state, std::uint64_t before,
                               std::int64_t frames);

}  // namespace rs::bench
