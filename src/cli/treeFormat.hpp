// A tree as text.
#pragma once

#include <string>

#include "catalog/catalog.hpp"
#include "display/object.hpp"

namespace cli {

/// One JSON object with every property of `element`, a prefab's `fields`, and the `children` in drawing order.
std::string toJson(const display::Object& element);

/// One line of `fabs tree --json`, without the line break.
std::string toJson(const catalog::Entry& entry, const display::Object& root);

/// An indented line for each element, leaving out what is usual.
std::string toOutline(const display::Object& root);

}  // namespace cli
