#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the world once per
// frame. Write them as member functions returning Sequence and taking parameters by value:
//
//   Sequence Countdown(int seconds) {
//     for (int i = seconds; i > 0; --i) { label = i; co_await WaitSeconds(1.0f); }
//   }
//   ... startSequence(Countdown(3));
//
// A sequence ends when it returns, when it is stopped, or when its entity is hidden or
// destroyed. Its frame comes from a pool, so steady play does not allocate.
//
// g++ 12 destroys some temporaries inside a co_await expression twice: the awaiters here have
// user-declared constructors (which is safe). A condition lambda that captures anything with a
// destructor is such a temporary too: name it first, then wait on it:
//   const auto landed = [this, name] { return ...; };
//   co_await WaitUntil(landed);

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace rs {

namespace detail {
void* allocateSequenceFrame(std::size_t size);
void releaseSequenceFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind : std::uint8_t { None, Frames, Seconds, SecondsRealtime, Until };
  Kind kind = Kind::None;
  std::int64_t frames = 0;  // for Frames: resume when this many frames have begun
  double seconds = 0.0;     // for Seconds: scaled duration; resolved to a deadline on suspend
  std::function<bool()> until;
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    static void* operator new(std::size_t size) { return detail::allocateSequenceFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::releaseSequenceFrame(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Hands the coroutine frame to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits the given seconds of scaled game time (stands still while the time scale is 0).
class WaitSeconds {
 public:
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait.kind = SequenceWait::Kind::Seconds;
    h.promise().wait.seconds = seconds_;
  }
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

// Waits the given seconds of unscaled (real) time: runs on while the game is paused.
class WaitSecondsRealtime {
 public:
  explicit WaitSecondsRealtime(float seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait.kind = SequenceWait::Kind::SecondsRealtime;
    h.promise().wait.seconds = seconds_;
  }
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

// Waits until the next frame (or the given number of frames).
class WaitFrame {
 public:
  WaitFrame() = default;
  explicit WaitFrame(int frames) : frames_(frames < 1 ? 1 : frames) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait.kind = SequenceWait::Kind::Frames;
    h.promise().wait.frames = frames_;
  }
  void await_resume() const noexcept {}

 private:
  int frames_ = 1;
};

// Waits until the condition holds; checked once per frame, first on the next frame.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept {
    h.promise().wait.kind = SequenceWait::Kind::Until;
    h.promise().wait.until = std::move(condition_);
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> condition_;
};

// Identifies a running sequence so that it can be stopped; 0 is none.
using SequenceId = std::uint64_t;

}  // namespace rs
