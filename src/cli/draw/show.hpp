#pragma once

#include <filesystem>

#include "catalog/catalog.hpp"

namespace cli {

/// Opens a window on an entry of the catalog; PageUp and PageDown step through the others. `assets` may be empty.
void show(const catalog::Entry& first, const std::filesystem::path& assets);

}  // namespace cli
