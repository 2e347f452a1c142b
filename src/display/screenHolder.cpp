#include "display/screenHolder.hpp"

#include <vector>

#include "display/threadKept.hpp"

namespace display {
namespace {

/// Of the calling thread: a holder lives and dies on the thread that made it. Once the thread's storage has gone, a
/// holder gives no screen.
using Alive = ThreadKept<std::vector<const ScreenHolder*>>;

}  // namespace

ScreenHolder::ScreenHolder() {
  if (auto* alive = Alive::get()) alive->push_back(this);
}

ScreenHolder::~ScreenHolder() {
  if (auto* alive = Alive::get()) std::erase(*alive, this);
}

const ScreenHolder* ScreenHolder::newest() {
  const auto* alive = Alive::get();
  return alive && !alive->empty() ? alive->back() : nullptr;
}

}  // namespace display
