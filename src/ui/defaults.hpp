// Shared by the element classes for reading their options.
#pragma once

#include <string_view>

namespace ui {

/// `option`, or `fallback` if it was left out. An option given as "" is not left out.
inline std::string_view givenOr(std::string_view option, std::string_view fallback) {
  return option.data() ? option : fallback;
}

/// The word for an alignment fraction.
inline std::string_view alignWord(float fraction) {
  if (fraction < 0.25F) return "left";
  return fraction < 0.75F ? "center" : "right";
}

}  // namespace ui
