#include "ui/prefab.hpp"

#include <string>
#include <utility>

#include "display/log.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {

Prefab::Prefab() : tree_(display::makeOwned<PrefabRoot>()) {
  element_ = tree_.get();
  root_ = static_cast<PrefabRoot*>(element_);
}

Prefab::Prefab(Prefab&& other) noexcept : Handle(other), tree_(std::move(other).release()) {}

Prefab& Prefab::operator=(Prefab&& other) noexcept {
  Handle handle = other;
  tree_ = std::move(other).release();
  Handle::operator=(handle);
  return *this;
}

Prefab::~Prefab() = default;

PrefabRoot& Prefab::insertInto(display::Group& parent, std::string_view tag) && {
  parent.insertWithTag(tag, std::move(tree_));
  element_ = nullptr;
  return *std::exchange(root_, nullptr);
}

Owned Prefab::release() && {
  element_ = root_ = nullptr;
  return std::move(tree_);
}

Prefab emptyPrefab(std::string_view name) {
  display::log(std::string(name) + "里面无内容");
  return {};
}

}  // namespace ui
