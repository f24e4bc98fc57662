#include "platform/core/Sequence.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace rs {
namespace detail {
namespace {

// Coroutine frames are recycled through free lists by size class, so a sequence started in
// steady play reuses the memory of one that ended. This is an allocator cache, like malloc's
// own arenas: it holds no game state. Per thread, since worlds live on one thread.
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FramePool {
  std::array<std::vector<void*>, kClasses> free;
  ~FramePool() {
    for (auto& list : free) {
      for (void* p : list) ::operator delete(p);
    }
  }
};

FramePool& pool() {
  thread_local FramePool p;
  return p;
}

std::size_t classOf(std::size_t size) { return (size + kClassSize - 1) / kClassSize; }

}  // namespace

void* allocateSequenceFrame(std::size_t size) {
  const std::size_t c = classOf(size);
  if (c >= kClasses) return ::operator new(size);
  auto& list = pool().free[c];
  if (!list.empty()) {
    void* p = list.back();
    list.pop_back();
    return p;
  }
  list.reserve(8);
  return ::operator new(c * kClassSize);
}

void releaseSequenceFrame(void* frame, std::size_t size) noexcept {
  const std::size_t c = classOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto& list = pool().free[c];
  if (list.size() == list.capacity()) {
    // Growing the list could throw; a frame that cannot be kept goes back to the heap.
    try {
      list.push_back(frame);
    } catch (...) {
      ::operator delete(frame);
    }
    return;
  }
  list.push_back(frame);
}

}  // namespace detail

void Sequence::promise_type::unhandled_exception() noexcept {
  std::fprintf(stderr, "rotorstrike: a timed sequence threw an exception\n");
  std::abort();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

}  // namespace rs
