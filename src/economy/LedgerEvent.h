#pragma once
// A class-wide event with a subscriber list. Raising calls the subscribers present when the
// raise began, in subscription order; a subscriber may unsubscribe itself or others (even
// from inside a handler) and is then not called again.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rs {

template <class... Args>
class LedgerEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;  // 0 is never handed out

  Token subscribe(Handler handler) {
    const Token token = nextToken_++;
    subscribers_.push_back({token, std::move(handler)});
    return token;
  }

  void unsubscribe(Token token) {
    for (auto& s : subscribers_) {
      if (s.token == token) s.token = 0;  // swept after any raise in progress
    }
    if (raising_ == 0) sweep();
  }

  bool hasSubscribers() const {
    for (const auto& s : subscribers_) {
      if (s.token != 0) return true;
    }
    return false;
  }

  void raise(Args... args) {
    ++raising_;
    const std::size_t count = subscribers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (subscribers_[i].token == 0) continue;
      // Copied: the handler may subscribe and so move the list.
      Handler handler = subscribers_[i].handler;
      handler(args...);
    }
    if (--raising_ == 0) sweep();
  }

  void clear() {
    for (auto& s : subscribers_) s.token = 0;
    if (raising_ == 0) sweep();
  }

 private:
  struct Subscriber {
    Token token;
    Handler handler;
  };
  void sweep() {
    std::erase_if(subscribers_, [](const Subscriber& s) { return s.token == 0; });
  }

  std::vector<Subscriber> subscribers_;
  Token nextToken_ = 1;
  int raising_ = 0;
};

}  // namespace rs
