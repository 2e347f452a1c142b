// Finds a factory by its module path and name.
#pragma once

#include <span>
#include <string_view>

#include "ui/prefab.hpp"

namespace catalog {

inline constexpr std::string_view kModulePrefix = "assets.fabs.";

struct Entry {
  std::string_view module;   ///< "assets.fabs.common.topView6"
  std::string_view factory;  ///< "createTopView"
  ui::Prefab (*create)();
};

/// Every factory, sorted by module, then by name.
std::span<const Entry> all();

// A module path may leave out "assets.fabs.". An unknown module or factory throws display::LookupError, which names
// the nearest match.

/// The factories of one module.
std::span<const Entry> factoriesOf(std::string_view module);
const Entry& entry(std::string_view module, std::string_view factory);
/// Builds a new tree for the current screen. The tree knows its module and factory (display::Origin), and its lookup
/// errors name them.
ui::Prefab create(std::string_view module, std::string_view factory);

}  // namespace catalog
