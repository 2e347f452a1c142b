#include "ui/handle.hpp"

#include <utility>

#include "display/image.hpp"
#include "display/maskedGroup.hpp"
#include "display/rect.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"

namespace ui {

Handle Handle::insertWithTag(std::string_view tag, Owned&& child) const {
  display::Group* parent = element_->asGroup();
  if (!parent) parent = &element_->as<display::Group>();  // throws, naming the element
  display::Object& inserted = parent->insertWithTag(tag, std::move(child));
  if (tag.starts_with('_')) root_->expose(inserted);
  return {&inserted, root_};
}

Handle Handle::insertWithTag(std::string_view tag, Prefab&& child) const {
  return insertWithTag(tag, std::move(child).release());
}

Handle Handle::at(Num x, Num y) const {
  element_->x = x.value();
  element_->y = y.value();
  return *this;
}

Handle Handle::at(Num x, Num y, Anchor point) const { return at(x, y).anchor(point); }

Handle Handle::at(Point position) const { return at(position.x, position.y); }

Handle Handle::at(Point position, Anchor point) const { return at(position).anchor(point); }

Handle Handle::anchor(Anchor point) const { return anchor(point.x, point.y); }

Handle Handle::anchor(Num x, Num y) const {
  element_->anchorX = x.value();
  element_->anchorY = y.value();
  return *this;
}

Handle Handle::sized(Num newWidth, Num newHeight) const { return width(newWidth).height(newHeight); }

Handle Handle::width(Num value) const {
  element_->setWidth(value);
  return *this;
}

Handle Handle::height(Num value) const {
  element_->setHeight(value);
  return *this;
}

Handle Handle::scaled(Num both) const { return scaled(both, both); }

Handle Handle::scaled(Num xScale, Num yScale) const {
  element_->xScale = xScale.valueOr(1);
  element_->yScale = yScale.valueOr(1);
  return *this;
}

Handle Handle::mirrored() const { return scaled(-element_->xScale, element_->yScale); }

Handle Handle::flipped() const { return scaled(element_->xScale, -element_->yScale); }

Handle Handle::rotated(Num degrees) const {
  element_->rotation = degrees.value();
  return *this;
}

Handle Handle::alpha(Num fraction) const {
  element_->alpha = fraction.valueOr(1);
  return *this;
}

Handle Handle::alpha255(Num in255ths) const { return alpha(in255ths.valueOr(255) / 255); }

Handle Handle::hidden(bool isHidden) const {
  element_->isVisible = !isHidden;
  return *this;
}

Handle Handle::fillColor(Color color) const {
  if (auto* rect = dynamic_cast<display::Rect*>(element_)) {
    rect->fillColor = color;
  } else {
    element_->as<display::Image>().fillColor = color;
  }
  return *this;
}

Handle Handle::mask(std::string_view path) const {
  element_->as<display::MaskedGroup>().mask = path;
  return *this;
}

Handle Handle::setValue(Num percent) const {
  element_->as<Progress>().setValue(percent.value());
  return *this;
}

Handle Handle::child(std::string_view tag) const { return {&element_->as<display::Group>().child(tag), root_}; }

Handle Handle::exposed(std::string_view name) const { return {&root_->field(name), root_}; }

}  // namespace ui
