/*
 * Sizes a display tree by recursion, as a double for per-element rates.
 */
#pragma once

#include "display/group.hpp"

/// `element` and everything below it.
inline double countElements(const display::Object& element) {
  double count = 1;
  // An element that is no group counts 1; a group of two such, 3.
  if (const display::Group* group = element.asGroup()) {
    for (const display::Owned& child : group->children()) count += countElements(*child);
  }
  return count;
}
