#include "cli/exhibit.hpp"

#include <cmath>

#include "cli/labels.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {

using ui::Placement;

void place(display::Object& tree, const Placement& where, display::Vec screen) {
  tree.x = tree.y = 0;
  switch (where.kind) {
    case Placement::kUnsaid:
    case Placement::kScreen:
    case Placement::kIn:  // not yet read from its holder
      return;
    case Placement::kPopup:
      tree.x = screen.x / 2;
      tree.y = screen.y / 2;
      return;
    case Placement::kBottomLeft:
      tree.y = screen.y;
      return;
    case Placement::kAt:
      tree.x = static_cast<float>(where.x);
      tree.y = static_cast<float>(where.fromBottom ? screen.y - where.y : where.y);
      return;
    case Placement::kRow:
    case Placement::kTopLeft: {
      display::Box box = tree.transform()(tree.bounds());
      if (box.isEmpty()) return;
      if (where.largerBecause) {
        // A long strip is shown from its start.
        if (where.kind == Placement::kRow) {
          tree.x = -box.left;
          tree.y = -box.top;
        }
        return;
      }
      tree.x = std::round(screen.x / 2 - box.centre().x);
      tree.y = std::round(screen.y / 2 - box.centre().y);
      return;
    }
  }
}

void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = entry.create().insertInto(stage.root(), entry.factory);
  tree.update(0);
  place(tree, ui::placementOf(entry.module, entry.create), stage.size());
  if (withLabels) writeLabels(tree, stage.root());
}

}  // namespace cli
