#pragma once

#include <string_view>

#include "display/object.hpp"
#include "display/owned.hpp"
#include "display/values.hpp"

namespace ui {

using display::Anchor;
using display::Color;
using display::Insets;
using display::Num;
using display::Owned;

class Prefab;
class PrefabRoot;

/// A position, for tables of places.
struct Point {
  Num x, y;
};

/// A side that follows the art or the text: `sized(750, natural)`.
inline constexpr Num natural;

inline constexpr Anchor TopLeft{0, 0}, Top{0.5, 0}, TopRight{1, 0};
inline constexpr Anchor Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Anchor BottomLeft{0, 1}, Bottom{0.5, 1}, BottomRight{1, 1};

/// A factory's grip on an element of the tree that it is building: the element and the root that gets the fields.
/// It owns nothing and is not kept beyond the factory. The setters return the handle, so that calls chain. It is two
/// pointers and nothing else, so that a handle travels in registers and a chain of setters costs no copies.
class Handle {
 public:
  Handle() = default;

  /// Adds `child` in front of its siblings. A tag that begins with `_` also makes it a field of this handle's root.
  Handle insertWithTag(std::string_view tag, Owned&& child) const;
  /// Embeds another prefab. It keeps its own fields; what is inserted through the result belongs to this root.
  Handle insertWithTag(std::string_view tag, Prefab&& child) const;

  Handle at(Num x, Num y) const;
  Handle at(Num x, Num y, Anchor point) const;
  Handle at(Point position) const;
  Handle at(Point position, Anchor point) const;
  Handle anchor(Anchor point) const;
  Handle anchor(Num x, Num y) const;
  Handle sized(Num newWidth, Num newHeight) const;
  Handle width(Num value) const;
  Handle height(Num value) const;
  Handle scaled(Num both) const;
  Handle scaled(Num xScale, Num yScale) const;
  /// Turns `xScale` round: left becomes right.
  Handle mirrored() const;
  /// Turns `yScale` round: up becomes down.
  Handle flipped() const;
  Handle rotated(Num degrees) const;
  Handle alpha(Num fraction) const;
  Handle alpha255(Num in255ths) const;
  Handle hidden(bool isHidden = true) const;

  /// An image's tint or a rectangle's fill.
  Handle fillColor(Color color) const;
  /// A masked group's mask image.
  Handle mask(std::string_view path) const;
  /// A progress bar's filled share, in per cent.
  Handle setValue(Num percent) const;

  /// A child by its tag, and a field of the root by its name: for a factory that adds to a shared layout.
  Handle child(std::string_view tag) const;
  Handle exposed(std::string_view name) const;

  /// Null for a handle that was never set.
  display::Object* element() const { return element_; }

 protected:
  Handle(display::Object* element, PrefabRoot* root) : element_(element), root_(root) {}

  /// The element. Throws std::logic_error for a handle that has none: one never set, or a prefab that has handed its
  /// tree on.
  display::Object& target() const {
    if (!element_) [[unlikely]]
      throwEmpty();
    return *element_;
  }
  [[noreturn]] static void throwEmpty();
  /// insertWithTag's way for any insertion but the usual one.
  [[gnu::noinline]] Handle insertTheLongWay(std::string_view tag, Owned&& child) const;

  display::Object* element_ = nullptr;
  PrefabRoot* root_ = nullptr;
};

// The setters that a factory calls for nearly every element it makes, here so that they cost it no call: placing a
// whole catalog, whose code runs once, goes mostly on the calls that its code makes. Each notes one write of no known
// place for the fields it sets (Field::setNotingNoPlace), as the insertions of the tree being built do.
[[gnu::always_inline]] inline Handle Handle::at(Num x, Num y) const {
  display::Object& element = target();
  element.x.setNotingNoPlace(x.value());
  element.y.setNotingNoPlace(y.value());
  return *this;
}

[[gnu::always_inline]] inline Handle Handle::at(Num x, Num y, Anchor point) const {
  display::Object& element = target();
  element.x.setNotingNoPlace(x.value());
  element.y.setNotingNoPlace(y.value());
  element.anchorX.setNotingNoPlace(static_cast<float>(point.x));
  element.anchorY.setNotingNoPlace(static_cast<float>(point.y));
  return *this;
}

[[gnu::always_inline]] inline Handle Handle::at(Point position) const { return at(position.x, position.y); }

[[gnu::always_inline]] inline Handle Handle::at(Point position, Anchor point) const {
  return at(position.x, position.y, point);
}

[[gnu::always_inline]] inline Handle Handle::anchor(Anchor point) const {
  display::Object& element = target();
  element.anchorX.setNotingNoPlace(static_cast<float>(point.x));
  element.anchorY.setNotingNoPlace(static_cast<float>(point.y));
  return *this;
}

[[gnu::always_inline]] inline Handle Handle::sized(Num newWidth, Num newHeight) const {
  display::Object& element = target();
  element.setWidthNotingNoPlace(newWidth);
  element.setHeightNotingNoPlace(newHeight);
  return *this;
}

[[gnu::always_inline]] inline Handle Handle::width(Num value) const {
  target().setWidthNotingNoPlace(value);
  return *this;
}

[[gnu::always_inline]] inline Handle Handle::height(Num value) const {
  target().setHeightNotingNoPlace(value);
  return *this;
}

}  // namespace ui
