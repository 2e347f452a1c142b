#pragma once

#include <cstdint>
#include <vector>

#include "display/group.hpp"
#include "display/origin.hpp"
#include "ui/prefab.hpp"
#include "ui/steadyTable.hpp"

namespace ui {

/// The root group of a prefab. Its fields are the elements that the factory inserted under a tag beginning with `_`,
/// however deep they lie, and those that came into the tree under such a tag since, alone or within what was inserted
/// (Group::insertWithTag), but for a list's rows and what lies in another tree that the catalog built, put into it,
/// which has fields of its own. Of several under one tag the last still in the tree is the field; a field whose element
/// has left the tree is gone, and so is one whose element has been given another tag since. An element moved under a
/// `_` tag, through the prefab or a group of it, is the field of its new tag. A prefab that the factory put into the
/// tree holds what goes into it while it is taken out, and hands that on as it is put back, keeping its own.
class PrefabRoot : public display::Group {
 public:
  static constexpr std::string_view kKind = "prefab";
  static constexpr display::KindTraits<PrefabRoot> kTraits{.addsDrawnState = true, .notesWrites = true};

  /// With room for 8 children, as a tree nearly always holds more than a group's first room.
  PrefabRoot() { reserveChildren(8); }
  PrefabRoot(const PrefabRoot&) = delete;
  PrefabRoot& operator=(const PrefabRoot&) = delete;
  ~PrefabRoot() override;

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
  /// The names of the fields, in the order in which their names were first given to an element that has not gone.
  std::vector<std::string_view> fieldNames() const;

  /// Set by the catalog, which keeps the strings.
  void setOrigin(display::Origin origin) { origin_ = origin; }
  const display::Origin* origin() const override { return origin_.module.empty() ? nullptr : &origin_; }

 protected:
  /// An element put into the tree under a `_` tag by a group's own insertWithTag is a field of the tree that the
  /// catalog built, as one that its factory inserted is; a prefab that the factory put into it, which has no origin,
  /// takes it only where no such tree lies above.
  FieldsPutIn fieldsPutIn() const override {
    return origin_.module.empty() ? FieldsPutIn::holdIfOutermost : FieldsPutIn::hold;
  }
  /// A prefab that the factory put into the tree takes a field only while no root lies above it, and hands it on to
  /// the root that it is put into (handFieldsOn), as a group would have brought it in.
  void holdField(display::Object& element, std::string_view tag) override {
    exposeAgain(element, tag, origin_.module.empty());
  }
  void handFieldsOn(void (*call)(void* called, display::Object& element), void* called) override;
  /// A tree's root holds more than most groups: in most trees more than 4 children.

 private:
  friend class Handle;

  /// An element inserted under a `_` tag, and a digest of the name it was given. The name itself is the element's
  /// tag, read when needed rather than copied: a table of names was a third of what a tree keeps. The digest, of 63
  /// bits, stands for the name once the element has gone or has been given another tag.
  struct Field {
    Field(display::Object* object, std::uint64_t nameDigest, bool isTakenAlone = false)
        : element(object), digest(nameDigest & kDigestBits), isHeldAlone(isTakenAlone ? 1U : 0U) {}

    display::WeakRef element;
    std::uint64_t digest : 63;
    /// Taken by a prefab that the factory put into the tree, while it had no root above: the root that it is put
    /// into takes it over (handFieldsOn). Its factory's own fields are not.
    std::uint64_t isHeldAlone : 1;
  };

  /// Of 63 bits, as a field keeps it.
  static std::uint64_t digestOf(std::string_view name);
  static constexpr std::uint64_t kDigestBits = ~std::uint64_t{0} >> 1U;
  /// Makes `element`, just inserted under `tag`, a field. Here, as it comes with every `_` element.
  void expose(display::Object& element, std::string_view tag) {
    if (fields_.isFull() && !fields_.takeFirstBlock()) [[unlikely]]
      growFields();
    fields_.emplaceInRoom(&element, digestOf(display::nameOfTag(tag)));
  }
  /// The same of an element that may have been made a field under that name before, as one moved, or one that a panel
  /// put into the tree brings with it (Group::forFieldsBelow): it then stands as the last given that name. Held
  /// `isTakenAlone` (Field::isHeldAlone), unless it was a field of this root's own before.
  void exposeAgain(display::Object& element, std::string_view tag, bool isTakenAlone = false);
  void exposeAgain(display::Object& element) { exposeAgain(element, element.tag()); }
  /// Makes `inserted`, just inserted under `tag`, a field if that is a `_` tag, where it was inserted before or has
  /// held something: it may be a field already, and it brings each `_` element that it holds (Group::forFieldsBelow).
  void exposeBrought(display::Object& inserted, std::string_view tag);
  /// Makes room for at least one field more: first, where the table has grown to twice what it kept when it last
  /// looked, by letting go of the fields whose elements have gone.
  void growFields();
  /// The last field given `name` whose element still has that tag and lies in the tree; else null. With an empty
  /// `name`, which no field has, the last whose element's name has `digest`.
  const Field* lastGiven(std::uint64_t digest, std::string_view name) const;

  display::Object* lastExposed(std::string_view name) const;
  display::Object& requireField(std::string_view name) const;

  /// In the order of insertion; of those of one name, only the last counts. One taken out before its table is looked
  /// through again (letGoOfGoneFields) is left as one whose element has gone.
  SteadyTable<Field> fields_;
  std::uint32_t fieldsToLookAgain_ = 32;
  display::Origin origin_;
};

}  // namespace ui
