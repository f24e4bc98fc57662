#pragma once
// Counts every heap allocation the program makes, so benchmarks can report allocations per
// frame. The counting operator new lives in CountingAllocator.cpp.

#include <cstdint>

namespace rs::bench {

std::uint64_t allocationCount();

}  // namespace rs::bench
