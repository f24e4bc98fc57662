#pragma once
// Weak handles to entities and components. A handle to a destroyed object compares equal to
// nullptr, so game code can keep references across frames without dangling.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace rs {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Lifeline {
  bool alive = true;
};

// Base of everything a handle can point to.
class Object {
 public:
  Object() : lifeline_(std::make_shared<Lifeline>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { lifeline_->alive = false; }

  bool alive() const { return lifeline_->alive; }
  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  // Called by the world when the object is destroyed, before its memory is released.
  void markDestroyed() { lifeline_->alive = false; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): handles read like pointers
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : life_(object ? object->lifeline() : nullptr), ptr_(object) {}
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.get() == b.get();
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Lifeline> life_;
  T* ptr_ = nullptr;
};

}  // namespace rs
