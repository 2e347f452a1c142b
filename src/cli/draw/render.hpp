#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>

#include "catalog/catalog.hpp"
#include "cli/command.hpp"

namespace cli {

/// What the system, or the control group that holds this process, can still give without swapping, in bytes; 0 if
/// neither says.
double availableMemory();

/// How many workers `available` bytes of memory hold, drawing pictures of `pixels` with art or without: at least 1,
/// and 1 where the memory is unknown or 0.
std::size_t workersThatFit(double available, double pixels, bool withArt);

/// Draws each factory for the current screen as `request.out`/<module>/<factory>.png, with progress and warnings on
/// `err`.
void render(std::span<const catalog::Entry> entries, const RenderRequest& request, std::ostream& err);

}  // namespace cli
