#include "ui/handle.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "display/image.hpp"
#include "display/maskedGroup.hpp"
#include "display/rect.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"

namespace ui {

namespace {

/// Throws the error that names an element of a kind that takes no children, apart from the insertion that it ends.
[[noreturn, gnu::cold]] void refuseChildren(display::Object& element) {
  element.as<display::Group>();  // throws: only a group takes children
  throw std::logic_error("\"" + std::string(element.tag()) + "\" takes no children");
}

}  // namespace

Handle Handle::insertWithTag(std::string_view tag, Owned&& child) const {
  // The usual insertion, as a factory makes it, is made here; any other goes on apart, keeping nothing here for it.
  display::Group* const parent = element_ ? display::Group::of(*element_) : nullptr;
  display::Object* const inserted = parent ? parent->insertIfNew(tag, child) : nullptr;
  if (!inserted) [[unlikely]]
    return insertTheLongWay(tag, std::move(child));
  // The handle's root, not the nearest above, takes a `_` child: a screen's, in a frame embedded in it.
  if (tag.starts_with('_')) root_->expose(*inserted, tag);
  return {inserted, root_};
}

Handle Handle::insertTheLongWay(std::string_view tag, Owned&& child) const {
  display::Object& element = target();
  display::Group* parent = display::Group::of(element);
  if (!parent) [[unlikely]]
    refuseChildren(element);
  display::Object& inserted = parent->insertNew(tag, std::move(child));
  if (!display::Group::isFirstInsertion(inserted)) [[unlikely]] {
    root_->exposeBrought(inserted, tag);
    return {&inserted, root_};
  }
  if (tag.starts_with('_')) root_->expose(inserted, tag);
  return {&inserted, root_};
}

Handle Handle::insertWithTag(std::string_view tag, Prefab&& child) const {
  child.live();
  // The prefab hands its tree on only once the tree is in: refused, into a text or below itself, the tree stays whole
  // with it, and the prefab can still be used.
  struct HandedOn {
    Prefab& prefab;
    ~HandedOn() {
      if (!prefab.tree_) prefab.forgetTree();
    }
  } handedOn{child};
  return insertWithTag(tag, std::move(child.tree_));
}

Handle Handle::anchor(Num x, Num y) const {
  target().anchorX.setNotingNoPlace(x.value());
  target().anchorY.setNotingNoPlace(y.value());
  return *this;
}

Handle Handle::scaled(Num both) const { return scaled(both, both); }

Handle Handle::scaled(Num xScale, Num yScale) const {
  target().xScale.setNotingNoPlace(xScale.valueOr(1));
  target().yScale.setNotingNoPlace(yScale.valueOr(1));
  return *this;
}

Handle Handle::mirrored() const { return scaled(-target().xScale, target().yScale.get()); }

Handle Handle::flipped() const { return scaled(target().xScale.get(), -target().yScale); }

Handle Handle::rotated(Num degrees) const {
  target().rotation.setNotingNoPlace(degrees.value());
  return *this;
}

Handle Handle::alpha(Num fraction) const {
  target().alpha.setNotingNoPlace(fraction.valueOr(1));
  return *this;
}

Handle Handle::alpha255(Num in255ths) const { return alpha(in255ths.valueOr(255) / 255); }

Handle Handle::hidden(bool isHidden) const {
  target().isVisible.setNotingNoPlace(!isHidden);
  return *this;
}

Handle Handle::fillColor(Color color) const {
  if (auto* rect = dynamic_cast<display::Rect*>(&target())) {
    rect->fillColor = color;
  } else {
    target().as<display::Image>().fillColor = color;
  }
  return *this;
}

Handle Handle::mask(std::string_view path) const {
  target().as<display::MaskedGroup>().mask = path;
  return *this;
}

Handle Handle::setValue(Num percent) const {
  target().as<Progress>().setValue(percent.value());
  return *this;
}

Handle Handle::child(std::string_view tag) const { return {&target().as<display::Group>().child(tag), root_}; }

Handle Handle::exposed(std::string_view name) const {
  if (!root_) throwEmpty();
  return {&root_->field(name), root_};
}

void Handle::throwEmpty() {
  throw std::logic_error("a handle without an element: it was never set, or its prefab has handed the tree on");
}

}  // namespace ui
