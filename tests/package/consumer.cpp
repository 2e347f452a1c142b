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
  ui::PrefabRoot& tree =
      catalog::create("active.QNChessView.QNChessViewFabs", "createGuideTipPopup").insertInto(stage.root(), "tip");
  ui::place(tree, stage.size());
  if (tree.x != 375 || tree.y != 624) {
    std::cerr << "the guide tip stands at (" << tree.x << ", " << tree.y << "), not in its holder at (375, 624)\n";
    return 1;
  }

  // A swipe over the card game's rule pager turns its page, and taps nothing.
  ui::PrefabRoot& rule =
      catalog::create("active.wujCard.wujCardViewFabs2", "createRule").insertInto(stage.root(), "rule");
  rule.x = 375;
  rule.y = 800;
  int turned = 0, taps = 0;
  rule.child("_rt_move").gestures().onSwipe = [&](display::Swipe way) { turned += way == display::Swipe::left; };
  rule.child("_rt_move").onTap = [&] { ++taps; };
  stage.touch(display::Touch::began, {600, 800});
  for (int step = 1; step <= 40; ++step) stage.touch(display::Touch::moved, {600.0F - 10 * step, 800});
  stage.touch(display::Touch::ended, {200, 800});
  if (turned != 1 || taps != 0) {
    std::cerr << "a swipe over the rule pager turned " << turned << " pages and tapped " << taps << " times\n";
    return 1;
  }
}
