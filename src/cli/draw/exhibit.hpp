#pragma once

#include "catalog/catalog.hpp"
#include "display/stage.hpp"

namespace cli {

/// Makes a factory's tree the only thing on the stage. A screen stays as it was laid out; a tree that was laid out
/// about its own origin is centred, and shrunk if need be, so that it is seen whole.
void exhibit(const catalog::Entry& entry, display::Stage& stage);

}  // namespace cli
