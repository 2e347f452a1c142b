#include "display/screenHolder.hpp"

#include <vector>

namespace display {
namespace {

/// Of the calling thread: a holder lives and dies on the thread that made it.
std::vector<const ScreenHolder*>& alive() {
  thread_local std::vector<const ScreenHolder*> oldestFirst;
  return oldestFirst;
}

}  // namespace

ScreenHolder::ScreenHolder() { alive().push_back(this); }

ScreenHolder::~ScreenHolder() { std::erase(alive(), this); }

const ScreenHolder* ScreenHolder::newest() { return alive().empty() ? nullptr : alive().back(); }

}  // namespace display
