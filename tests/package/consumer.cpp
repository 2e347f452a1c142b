#include <iostream>

#include "appConfig.hpp"
#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

int main() {
  ui::Prefab bar = catalog::create("common.activeTitle", "createTitle");
  bar.field<ui::StrokeText>("_txtTitle").setText(appConfig.lineUrl);
  for (const catalog::Entry& entry : catalog::all()) std::cout << entry.module << ' ' << entry.factory << '\n';

  // A tree built for a stage lays out for its screen.
  display::Stage stage({750, 1624});
  if (catalog::create("common.commonNoticeView", "createNoticeView").root().child("img_1").y != 1624) {
    std::cerr << "the notice strip doesn't stand on the stage's bottom edge\n";
    return 1;
  }

  // The chessboard's guide tip stands where the chessboard keeps its holder, on a taller screen too.
  const catalog::Entry& tip = catalog::entry("active.QNChessView.QNChessViewFabs", "createGuideTipPopup");
  ui::PrefabRoot& tree = tip.create().insertInto(stage.root(), tip.factory);
  ui::place(tree, {tip.module, tip.factory}, ui::placementOf(tip.module, tip.create), stage.size());
  if (tree.x != 375 || tree.y != 624) {
    std::cerr << "the guide tip stands at (" << tree.x << ", " << tree.y << "), not in its holder at (375, 624)\n";
    return 1;
  }
}
