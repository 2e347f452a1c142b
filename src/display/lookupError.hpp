#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "display/origin.hpp"

namespace display {

class Group;
class Object;

/// Something was asked for by a name that doesn't exist, or as a kind that it isn't.
class LookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// `unknown field "_btnClos"; did you mean "_btnClose"?`, with the nearest of the `known` names. `place` goes after
  /// the name (see placeOf).
  static LookupError unknown(std::string_view what, std::string_view name, std::span<const std::string_view> known,
                             std::string_view place = {});
  /// `unknown child "btnClose" of "gTop" in assets.fabs.... createMainView; there is one in "gTop/gBox"`: the nearest
  /// group of the tree that has a child of that tag, or else the nearest of the tags that `parent` has.
  static LookupError unknownChild(const Group& parent, std::string_view tag);
  static LookupError wrongKind(const Object& object, std::string_view wanted);
};

/// ` in assets.fabs.common.topView6 createTopView` for the root of a tree that the catalog built,
/// ` of "gTop/_btnClose" in ...` for an element within it; without a known origin only the path from the top.
std::string placeOf(const Object& object);

/// A class's name as it is written in C++: `Meter`, `game::Meter`.
std::string nameOfClass(const std::type_info& type);

}  // namespace display
