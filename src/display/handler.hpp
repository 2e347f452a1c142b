#pragma once

#include <functional>
#include <memory>

namespace display {

/// A controller's callback. It is empty until it is set, and may free or replace itself while it runs.
template <class... Args>
class Handler {
 public:
  Handler& operator=(std::function<void(Args...)> function) {
    function_ = function ? std::make_shared<decltype(function)>(std::move(function)) : nullptr;
    return *this;
  }
  explicit operator bool() const { return function_ != nullptr; }
  void operator()(Args... args) const {
    if (auto keptAlive = function_) (*keptAlive)(args...);
  }

 private:
  std::shared_ptr<std::function<void(Args...)>> function_;
};

}  // namespace display
