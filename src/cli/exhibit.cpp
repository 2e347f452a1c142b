#include "cli/exhibit.hpp"

#include "cli/labels.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {

void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = entry.create().insertInto(stage.root(), entry.factory);
  tree.setOrigin({entry.module, entry.factory});
  tree.update(0);
  ui::place(tree, stage.size());
  if (withLabels) writeLabels(tree, stage.root());
}

}  // namespace cli
