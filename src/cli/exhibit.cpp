#include "cli/exhibit.hpp"

#include "cli/labels.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {

void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = ui::insertPlaced(stage.root(), {entry.module, entry.factory}, stage.size());
  if (withLabels) writeLabels(tree, stage.root());
}

}  // namespace cli
