// The player's side businesses.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::fuyeView::fuyeView {
namespace {

/// The column of businesses, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38.86987);
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/fuye/bg/1.jpg"))
      .at(375.0004, 78.96802, Top)
      .sized(750, 1493);
  auto list = newColumnList({.width = 745,
                             .height = 1135,
                             .hAlign = 1,
                             .lineGap = 10,
                             .columnGap = 20,
                             .topPadding = 15,
                             .bottomPadding = 10});
  root.insertWithTag("_CusListView", std::move(list)).at(-0.0093, 1323.042, BottomLeft);
  return root;
}

/// A business, from its top-left corner. `_gLock` holds its figures and `_gUnLock` the cover of a locked one.
Prefab createFuyeItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(332.3113, 145.5904);
  auto strip = root.insertWithTag("_gLock", newGroup());
  strip.insertWithTag("imgStrip", newImage(art::plate, 249.4421, 253.23)).sized(492.9193, 57.7275);
  strip.insertWithTag("_richTxtNum", newRichText({.size = 20})).at(18.8683, 241.7452, Left);
  strip.insertWithTag("_richTxtJj", newRichText({.size = 20})).at(18.8683, 263.3773, Left);

  auto cover = root.insertWithTag("_gUnLock", newGroup()).at(333.5414, 145.4453);
  cover.insertWithTag("imgCover", newImage("assets/newImage/scene/fuye/itemBg/0.png"))
      .fillColor({77, 77, 77})
      .alpha(0.8);
  cover.insertWithTag("imgLock", newImage("assets/newImage/common/other/lock_golden.png")).at(0, -13.0987);
  cover.insertWithTag("_textUnLock", newRichText()).at(-1.191, 40.4854);
  root.insertWithTag("_imgTag", newImage("assets/newImage/scene/fuye/tip/cn_tag.png")).at(611.0112, 69.5497);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(651.6829, 28.427);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createFuyeItem);
// Full screen, laid out from the screen's top-left corner.
FABS_PLACE(screen.larger(edge::bottom, "the background reaches down beyond the bottom of the design canvas"),
           createMainView);
// A "list row, one tile laid out from the row's top-left corner, with the tile's centre at about (333, 145)": a row 666
// wide, which the centring list puts on its centre line. No height is given.
FABS_PLACE(in("createMainView", "_CusListView").box(666, 0).origin(0, 0), createFuyeItem);
}  // namespace assets::fabs::home::fuyeView::fuyeView
