#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

namespace display {

/// Something was asked for by a name that doesn't exist, or as a kind that it isn't.
class LookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// `unknown field "_btnClos"; did you mean "_btnClose"?`, with the nearest of the `known` names.
  static LookupError unknown(std::string_view what, std::string_view name, std::span<const std::string_view> known);
  static LookupError wrongKind(std::string_view name, std::string_view actual, std::string_view wanted);
};

}  // namespace display
