#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>

#include "catalog/catalog.hpp"

namespace cli {

/// Draws each factory for the current screen as `out`/<module>/<factory>.png, with progress and warnings on `err`.
/// `assets` may be empty.
void render(std::span<const catalog::Entry> entries, const std::filesystem::path& out,
            const std::filesystem::path& assets, std::ostream& err);

}  // namespace cli
