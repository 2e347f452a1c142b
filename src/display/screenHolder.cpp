#include "display/screenHolder.hpp"

#include <vector>

namespace display {
namespace {

std::vector<const ScreenHolder*>& alive() {
  static std::vector<const ScreenHolder*> oldestFirst;
  return oldestFirst;
}

}  // namespace

ScreenHolder::ScreenHolder() { alive().push_back(this); }

ScreenHolder::~ScreenHolder() { std::erase(alive(), this); }

const ScreenHolder* ScreenHolder::newest() { return alive().empty() ? nullptr : alive().back(); }

}  // namespace display
