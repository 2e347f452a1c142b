#pragma once

#include "display/origin.hpp"
#include "ui/handle.hpp"

namespace display {
class Group;
}

namespace ui {

/// What a factory returns: a new tree, owned through its root group. While it is built it is the handle of that root.
class [[nodiscard]] Prefab final : public Handle {
 public:
  Prefab();
  Prefab(Prefab&& other) noexcept;
  Prefab& operator=(Prefab&& other) noexcept;
  ~Prefab();

  /// The root group. It stays where it is when the prefab is moved or inserted. Once the prefab has handed its tree on
  /// (moved, inserted or released), any use of it throws std::logic_error, naming the module and the factory.
  PrefabRoot& root();
  const PrefabRoot& root() const;

  /// See PrefabRoot::field and PrefabRoot::findField. Of a kind other than display::Object, they want its class:
  /// ui/elements.hpp has them all.
  template <class T = display::Object>
  T& field(std::string_view name) {
    return requireField(name).as<T>();
  }
  template <class T = display::Object>
  const T& field(std::string_view name) const {
    return static_cast<const display::Object&>(requireField(name)).as<T>();
  }
  template <class T = display::Object>
  T* findField(std::string_view name) {
    return dynamic_cast<T*>(lastExposed(name));
  }
  template <class T = display::Object>
  const T* findField(std::string_view name) const {
    return dynamic_cast<const T*>(lastExposed(name));
  }

  /// Hands the tree to `parent`, whose tree gains no field by it, whatever its tag. The result is the way to the tree
  /// from then on.
  PrefabRoot& insertInto(display::Group& parent, std::string_view tag) &&;
  /// Hands the tree to the caller.
  Owned release() &&;

  // Those of a handle, but that once the prefab has handed its tree on, they throw naming where the tree came from.
  Handle insertWithTag(std::string_view tag, Owned&& child) const;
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
  Handle mirrored() const;
  Handle flipped() const;
  Handle rotated(Num degrees) const;
  Handle alpha(Num fraction) const;
  Handle alpha255(Num in255ths) const;
  Handle hidden(bool isHidden = true) const;
  Handle fillColor(Color color) const;
  Handle mask(std::string_view path) const;
  Handle setValue(Num percent) const;
  Handle child(std::string_view tag) const;
  Handle exposed(std::string_view name) const;

 private:
  friend class Handle;

  display::Object& requireField(std::string_view name) const;
  display::Object* lastExposed(std::string_view name) const;
  /// Once the tree has gone: keeps its origin for the error and forgets the rest.
  void forgetTree() noexcept;
  /// The handle of the root, if the prefab still has its tree. Here, so that each call made through the prefab is the
  /// handle's, after a check, with no call of its own.
  const Handle& live() const {
    if (!root_) [[unlikely]]
      throwHandedOn();
    return *this;
  }
  [[noreturn, gnu::cold]] void throwHandedOn() const;

  Owned tree_;
  /// Where the tree came from, kept for the error once it has been handed on.
  display::Origin handedOn_;
};

/// The tree of a factory that has nothing in it; says so in the log under `name`.
Prefab emptyPrefab(std::string_view name);

}  // namespace ui
