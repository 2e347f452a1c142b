#pragma once

#include "catalog/catalog.hpp"
#include "display/stage.hpp"

namespace cli {

/// Makes a factory's tree the only thing on the stage, standing where its controller puts it (ui::place, as its
/// module declares); a factory whose module says nothing stands where it was laid out. A holder's tree, built for the
/// stage's size, keeps what its pieces need of it for the ones exhibited after it (ui::insertPlaced). `withLabels`
/// writes each root field's name at its element.
void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels = false);

}  // namespace cli
