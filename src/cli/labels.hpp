#pragma once

#include "display/group.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {

/// Writes each root field's name, small, beside a dot at its element's anchor point, in a group of its own that it
/// adds to `stageRoot`, over the tree. A label stands where its element lies on the screen, through every parent's
/// transform and scroll origin, as touch finds the element.
void writeLabels(const ui::PrefabRoot& tree, display::Group& stageRoot);

}  // namespace cli
