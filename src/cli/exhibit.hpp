#pragma once

#include "catalog/catalog.hpp"
#include "display/stage.hpp"

namespace cli {

/// Makes a factory's tree the only thing on the stage, placed as its controller places it: a screen as it was laid
/// out, a popup or a row about the screen's middle, or where its module says. `withLabels` writes each root field's
/// name at its element.
void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels = false);

}  // namespace cli
