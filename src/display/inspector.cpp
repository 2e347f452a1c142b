/*
 * Turns values that may be absent into the basic calls an inspector implements, with compound ones
 * as lists of unnamed numbers.
 */
#include "display/inspector.hpp"

#include <initializer_list>

namespace display {

void Inspector::optional(std::string_view name, Num value) {
  if (value.isGiven()) number(name, value.value());
}

void Inspector::optional(std::string_view name, std::string_view value) {
  if (!value.empty()) text(name, value);
}

// Three numbers mean alpha 255: 10, 20, 30 at alpha 128 gives 10, 20, 30, 128.
void Inspector::optional(std::string_view name, Color value) {
  if (!value.isGiven) return;
  beginList(name);
  for (float channel : {value.r, value.g, value.b}) number({}, channel);
  if (value.a != 255) number({}, value.a);
  end();
}

// Readers tell the sides apart by order alone, so zeros are written too.
void Inspector::optional(std::string_view name, Insets value) {
  if (!value.isGiven) return;
  beginList(name);
  for (float inset : {value.top, value.left, value.bottom, value.right}) number({}, inset);
  end();
}

}  // namespace display
