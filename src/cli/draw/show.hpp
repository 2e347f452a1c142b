#pragma once

#include <filesystem>

#include "catalog/catalog.hpp"

namespace cli {

/// Opens a window on an entry of the catalog. PageUp and PageDown step to the previous and next factory, Up and Down
/// to the first factory of the previous and next module; Escape or q closes it. `assets` may be empty.
void show(const catalog::Entry& first, const std::filesystem::path& assets);

}  // namespace cli
