#pragma once

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "ui/placement.hpp"

namespace cli {

/// Moves a tree that was built for a screen of `screen` and stands at the origin of the stage to where its controller
/// puts it:
///  - screen (or nothing said): where it was laid out;
///  - popup: its origin at the middle of the screen;
///  - row, topLeft: its box centred on the screen;
///  - bottomLeft: its origin at the screen's bottom-left corner;
///  - at(x, y), atBottom(x, up): its origin at that point.
/// A tree declared larger than the screen is shown from its anchor: a row's box from the screen's top-left corner, a
/// top-left panel's origin there, any other as above.
void place(display::Object& tree, const ui::Placement& where, display::Vec screen);

/// Makes a factory's tree the only thing on the stage, placed as its module declares (see `place`); a factory whose
/// module says nothing stands where it was laid out. `withLabels` writes each root field's name at its element.
void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels = false);

}  // namespace cli
