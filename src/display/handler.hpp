#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace display {

/// A controller's callback. It is empty until it is set, and may free or replace itself while it runs. It is one
/// pointer wide, since every element has one: the function lies on the heap with a count of those that hold it.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(const Handler& other) noexcept : shared_(other.shared_) {
    if (shared_) ++shared_->holders;
  }
  Handler& operator=(const Handler& other) noexcept {
    Handler kept(other);
    std::swap(shared_, kept.shared_);
    return *this;
  }
  ~Handler() { release(shared_); }

  Handler& operator=(std::function<void(Args...)> function) {
    Shared* made = function ? new Shared{std::move(function)} : nullptr;
    release(std::exchange(shared_, made));
    return *this;
  }
  explicit operator bool() const { return shared_ != nullptr; }
  void operator()(Args... args) const {
    Handler keptAlive(*this);
    if (keptAlive.shared_) keptAlive.shared_->function(args...);
  }

 private:
  struct Shared {
    std::function<void(Args...)> function;
    std::size_t holders = 1;
  };

  static void release(Shared* shared) {
    if (shared && --shared->holders == 0) delete shared;
  }

  Shared* shared_ = nullptr;
};

}  // namespace display
