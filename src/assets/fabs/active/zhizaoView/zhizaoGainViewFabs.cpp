// What the wives have earned in the mill.
#include "assets/fabs/active/zhizaoView/millStyle.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::zhizaoView::zhizaoGainViewFabs {
namespace {

/// The gains popup, centred on its origin.
Prefab createWifeGainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {250, 0, 0, 0}, 750, 880}));
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/zhizao/cn/title_get.png")).at(0, -267);
  root.insertWithTag("imgRewardBg", newImage(kTextStrip)).at(0, -180).height(45).alpha255(127);
  root.insertWithTag("imgDescBg", newImage(kTextStrip)).at(-3, 456).sized(500, 34).alpha255(204);
  root.insertWithTag("_cusList", newGridList({.itemWidth = 200, .itemHeight = 235, .columnGap = 30}))
      .at(14, 138)
      .sized(700, 520);
  root.insertWithTag("_rtxtReward", newRichText()).at(0, -181);
  root.insertWithTag("_txtDesc", newText()).at(-3, 455);
  root.insertWithTag("rect_1", newRect({750, 200, color::touch})).at(0, 542).hidden();
  return root;
}

/// One wife's gains, from the cell's top-left corner.
Prefab createRewardItem() {
  Prefab root;
  root.insertWithTag("_imgbg", newImage("assets/newImage/scene/zhizao/box/box.png")).at(104, 145.5, Top).height(50);
  root.insertWithTag("_rtxtStain", newRichText({.text = "+125"})).at(62, 171);
  root.insertWithTag("_rtxtCharm", newRichText({.text = "+999"})).at(164, 171);
  root.insertWithTag("_gHead", newGroup()).at(104, 74);
  root.insertWithTag("flower", newImage(kFlower)).at(106.5, 101.6).scaled(0.8982);
  return root;
}

}  // namespace

FABS_MODULE(createWifeGainView, createRewardItem);
// The gain popup is drawn around its origin.
FABS_PLACE(popup, createWifeGainView);
// "One wife's gains cell of `_cusList`", "cell 200 × 235", whose "content is centred on x 104" from its top-left
// corner.
FABS_PLACE(in("createWifeGainView", "_cusList").box(200, 235), createRewardItem);
}  // namespace assets::fabs::active::zhizaoView::zhizaoGainViewFabs
