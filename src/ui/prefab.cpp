/*
 * Keeps a newly built tree together with a handle to its root, and makes each use of the prefab
 * fail clearly once that tree has been handed on. Calls first check that the root pointer is set,
 * then go to the handle or the root. Moving, inserting and releasing all clear the pointers
 * through one helper, which first saves the tree's origin for the error message.
 */
#include "ui/prefab.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "display/log.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {

Prefab::Prefab() : tree_(display::makeOwned<PrefabRoot>()) {
  element_ = tree_.get();
  // The cast holds because tree_ was made as a PrefabRoot just above; both pointers refer to that
  // one object.
  root_ = static_cast<PrefabRoot*>(element_);
}

// A handle is two pointers, which the moved-from prefab keeps until it forgets its tree below.
// NOLINTNEXTLINE(performance-move-constructor-init)
Prefab::Prefab(Prefab&& other) noexcept : Handle(other), tree_(std::move(other.tree_)) {
  other.forgetTree();
  // Read after forgetTree, which may just have filled it in. If other had already lost its tree,
  // this carries the earlier origin along.
  handedOn_ = other.handedOn_;
}

Prefab& Prefab::operator=(Prefab&& other) noexcept {
  // Copied first, since forgetTree nulls the pointers in other.
  Handle handle = other;
  tree_ = std::move(other.tree_);
  other.forgetTree();
  Handle::operator=(handle);
  handedOn_ = other.handedOn_;
  return *this;
}

Prefab::~Prefab() = default;

PrefabRoot& Prefab::root() {
  if (!root_) throwHandedOn();
  return *root_;
}

const PrefabRoot& Prefab::root() const {
  if (!root_) throwHandedOn();
  return *root_;
}

display::Object& Prefab::requireField(std::string_view name) const {
  live();
  return root_->field(name);
}

display::Object* Prefab::lastExposed(std::string_view name) const {
  live();
  return root_->findField(name);
}

PrefabRoot& Prefab::insertInto(display::Group& parent, std::string_view tag) && {
  // Throws if the tree has already gone. The reference is taken now because forgetTree clears
  // root_.
  PrefabRoot& inserted = root();
  // A refused insertion takes nothing from the tree, which then stays here.
  parent.insertMakingNoField(tag, std::move(tree_));
  forgetTree();
  return inserted;
}

Owned Prefab::release() && {
  // Called only for its check, so that a second release throws instead of returning an empty
  // owner.
  root();
  forgetTree();
  return std::move(tree_);
}

void Prefab::forgetTree() noexcept {
  // Reads through root_, so the tree must still be alive here, whoever owns it. A root without an
  // origin leaves handedOn_ as it was.
  if (const display::Origin* origin = root_ ? root_->origin() : nullptr) handedOn_ = *origin;
  element_ = root_ = nullptr;
}

// Going through live() selects the Handle overload; an unqualified call would find this method
// again and recurse.
Handle Prefab::insertWithTag(std::string_view tag, Owned&& child) const {
  return live().insertWithTag(tag, std::move(child));
}
Handle Prefab::insertWithTag(std::string_view tag, Prefab&& child) const {
  return live().insertWithTag(tag, std::move(child));
}
Handle Prefab::at(Num x, Num y) const { return live().at(x, y); }
Handle Prefab::at(Num x, Num y, Anchor point) const { return live().at(x, y, point); }
Handle Prefab::at(Point position) const { return live().at(position); }
Handle Prefab::at(Point position, Anchor point) const { return live().at(position, point); }
Handle Prefab::anchor(Anchor point) const { return live().anchor(point); }
Handle Prefab::anchor(Num x, Num y) const { return live().anchor(x, y); }
Handle Prefab::sized(Num newWidth, Num newHeight) const { return live().sized(newWidth, newHeight); }
Handle Prefab::width(Num value) const { return live().width(value); }
Handle Prefab::height(Num value) const { return live().height(value); }
Handle Prefab::scaled(Num both) const { return live().scaled(both); }
Handle Prefab::scaled(Num xScale, Num yScale) const { return live().scaled(xScale, yScale); }
Handle Prefab::mirrored() const { return live().mirrored(); }
Handle Prefab::flipped() const { return live().flipped(); }
Handle Prefab::rotated(Num degrees) const { return live().rotated(degrees); }
Handle Prefab::alpha(Num fraction) const { return live().alpha(fraction); }
Handle Prefab::alpha255(Num in255ths) const { return live().alpha255(in255ths); }
Handle Prefab::hidden(bool isHidden) const { return live().hidden(isHidden); }
Handle Prefab::fillColor(Color color) const { return live().fillColor(color); }
Handle Prefab::mask(std::string_view path) const { return live().mask(path); }
Handle Prefab::setValue(Num percent) const { return live().setValue(percent); }
Handle Prefab::child(std::string_view tag) const { return live().child(tag); }
Handle Prefab::exposed(std::string_view name) const { return live().exposed(name); }

void Prefab::throwHandedOn() const {
  std::string message = "the prefab";
  // With module "shop" and factory "row" the message starts "the prefab shop row has handed"; with
  // no origin, "the prefab has handed".
  if (!handedOn_.module.empty()) message.append(" ").append(handedOn_.module).append(" ").append(handedOn_.factory);
  throw std::logic_error(
      message.append(" has handed its tree on; use what insertInto returned, or where it was moved"));
}

Prefab emptyPrefab(std::string_view name) {
  display::log(std::string(name) + "里面无内容");
  // A default prefab has a live, childless root, so callers can still chain calls on it or insert
  // it.
  return {};
}

}  // namespace ui
