#pragma once

#include <vector>

#include "display/group.hpp"
#include "display/origin.hpp"
#include "ui/prefab.hpp"

namespace ui {

/// The root group of a prefab. Its fields are the elements that the factory inserted under a tag beginning with `_`,
/// however deep they lie. Of several under one tag the last is the field; a field whose element has left the tree is
/// gone.
class PrefabRoot : public display::Group {
 public:
  static constexpr std::string_view kKind = "prefab";

  PrefabRoot() = default;

  /// The field `name` as a T. Throws display::LookupError if there is none or it is of another kind.
  template <class T = display::Object>
  T& field(std::string_view name) {
    return requireField(name).as<T>();
  }
  template <class T = display::Object>
  const T& field(std::string_view name) const {
    return requireField(name).as<T>();
  }
  /// As `field`, but gives null in place of an error.
  template <class T = display::Object>
  T* findField(std::string_view name) {
    return dynamic_cast<T*>(lastExposed(name));
  }
  template <class T = display::Object>
  const T* findField(std::string_view name) const {
    return dynamic_cast<const T*>(lastExposed(name));
  }
  /// The names of the fields, in the order of their first insertion.
  std::vector<std::string_view> fieldNames() const;

  /// Set by the catalog, which keeps the strings.
  void setOrigin(display::Origin origin) { origin_ = origin; }
  const display::Origin* origin() const override { return origin_.module.empty() ? nullptr : &origin_; }

 private:
  friend class Handle;

  struct Field {
    explicit Field(display::Object& object) : name(display::nameOfTag(object.tag())), element(&object) {}

    display::Tag name;
    display::WeakRef element;
  };

  void expose(display::Object& element);
  display::Object* lastExposed(std::string_view name) const;
  display::Object& requireField(std::string_view name) const;

  std::vector<Field> fields_;
  display::Origin origin_;
};

template <class T>
T& Prefab::field(std::string_view name) {
  return root().field<T>(name);
}

template <class T>
const T& Prefab::field(std::string_view name) const {
  return root().field<T>(name);
}

template <class T>
T* Prefab::findField(std::string_view name) {
  return root().findField<T>(name);
}

template <class T>
const T* Prefab::findField(std::string_view name) const {
  return root().findField<T>(name);
}

}  // namespace ui
