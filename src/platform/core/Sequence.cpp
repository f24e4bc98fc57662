#include "platform/core/Sequence.h"

#include <algorithm>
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
  struct SizeClass {
    std::vector<void*> free;
    std::size_t owned = 0;  // frames of this size made, free or running
  };
  std::array<SizeClass, kClasses> classes;
  ~FramePool() {
    for (SizeClass& c : classes) {
      for (void* p : c.free) ::operator delete(p);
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
  FramePool::SizeClass& sizeClass = pool().classes[c];
  if (sizeClass.free.empty()) {
    // As many again as are running: the pool doubles, so a volley that reaches a new peak of
    // sequences of one kind finds its frames made at the last, lower one more often than not,
    // and the growth stops after a few steps.
    const std::size_t add = std::max<std::size_t>(sizeClass.owned, 1);
    sizeClass.free.reserve(sizeClass.owned + add);
    for (std::size_t i = 0; i < add; ++i) {
      sizeClass.free.push_back(::operator new(c * kClassSize));
      ++sizeClass.owned;
    }
  }
  void* p = sizeClass.free.back();
  sizeClass.free.pop_back();
  return p;
}

void releaseSequenceFrame(void* frame, std::size_t size) noexcept {
  const std::size_t c = classOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  // The list holds room for every frame of its size, so this never grows it.
  pool().classes[c].free.push_back(frame);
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
