#pragma once

#include <iosfwd>
#include <span>

#include "catalog/catalog.hpp"
#include "cli/command.hpp"

namespace cli {

/// Draws each factory for the current screen as `request.out`/<module>/<factory>.png, with progress and warnings on
/// `err`.
void render(std::span<const catalog::Entry> entries, const RenderRequest& request, std::ostream& err);

}  // namespace cli
