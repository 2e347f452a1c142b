#include "ui/prefab.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "display/log.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {

Prefab::Prefab() : tree_(display::makeOwned<PrefabRoot>()) {
  element_ = tree_.get();
  root_ = static_cast<PrefabRoot*>(element_);
}

// A handle is two pointers, which the moved-from prefab keeps until it forgets its tree below.
// NOLINTNEXTLINE(performance-move-constructor-init)
Prefab::Prefab(Prefab&& other) noexcept : Handle(other), tree_(std::move(other.tree_)) {
  other.forgetTree();
  handedOn_ = other.handedOn_;
}

Prefab& Prefab::operator=(Prefab&& other) noexcept {
  Handle handle = other;
  tree_ = std::move(other.tree_);
  other.forgetTree();
  Handle::operator=(handle);
  handedOn_ = other.handedOn_;
  return *this;
}

Prefab::~Prefab() = default;

PrefabRoot& Prefab::root() {
  if (!root_) throwEmpty();
  return *root_;
}

const PrefabRoot& Prefab::root() const {
  if (!root_) throwEmpty();
  return *root_;
}

PrefabRoot& Prefab::insertInto(display::Group& parent, std::string_view tag) && {
  PrefabRoot& inserted = root();
  parent.insertWithTag(tag, std::move(tree_));
  forgetTree();
  return inserted;
}

Owned Prefab::release() && {
  root();
  forgetTree();
  return std::move(tree_);
}

void Prefab::forgetTree() noexcept {
  if (const display::Origin* origin = root_ ? root_->origin() : nullptr) handedOn_ = *origin;
  element_ = root_ = nullptr;
}

void Prefab::throwEmpty() const {
  std::string message = "the prefab";
  if (!handedOn_.module.empty()) message.append(" ").append(handedOn_.module).append(" ").append(handedOn_.factory);
  throw std::logic_error(
      message.append(" has handed its tree on; use what insertInto returned, or where it was moved"));
}

Prefab emptyPrefab(std::string_view name) {
  display::log(std::string(name) + "里面无内容");
  return {};
}

}  // namespace ui
