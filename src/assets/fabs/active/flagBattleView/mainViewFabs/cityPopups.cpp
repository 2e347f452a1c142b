// The flag battle's popups about cities, their NPCs and props.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/cityNpc.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

/// A city's award, centred on its origin.
Prefab createCityAwardView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {288, 247, 62, 247}, 750, 689.21})).at(0, -345, Top);
  auto title = root.insertWithTag("_gTitle", newGroup()).at(0, -235);
  title.insertWithTag("img_1074", newImage("assets/newImage/common/title/cn_title25.png"));
  auto picture = root.insertWithTag("_gImg", newGroup()).at(0, -30);
  picture.insertWithTag("img_1075", newImage("assets/newImage/scene/flagBattle/img16.jpg"));
  root.insertWithTag("_rtxtTip", newRichText({.width = 653.63})).at(0, 240, Top);
  root.insertWithTag("_gItem", newGroup()).at(0, 180);
  return root;
}

/// A city's NPC and what it yields: a card that hangs from its origin.
Prefab createPreviewItem() { return families::cityNpcCard("_txtHp", "_txtServantNum"); }

/// An NPC's servants in the 946-high frame, centred on its origin.
Prefab createNpcDetailView() { return families::npcServantsPopup(); }

/// A row of that table, centred on its origin.
Prefab createNpcDetailViewItem() { return families::npcServantRow(); }

/// A prop's effect, before and after, in the 546-high frame; centred on its origin.
Prefab createUsePropView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).at(0, -235);
  root.insertWithTag("imgBg1", newPanel(668, 355.46, {40, 50, 40, 50})).at(0, -190, Top);
  root.insertWithTag("_rtxtTip1", newRichText({.size = 26})).at(0, -32);

  auto comparison = root.insertWithTag("gMid", newGroup()).at(0, 75);
  comparison.insertWithTag(
      "imgBg2", newSprite9Image({"assets/newImage/common/image9/img19.png", {40, 29, 40, 29}, 645.49, 158.73}));
  auto addColumn = [&](std::string_view tag, Num x) {
    auto column = comparison.insertWithTag(tag, newGroup()).at(x, 0);
    column.insertWithTag("rtxt1", newRichText()).at(0, -48);
    column.insertWithTag("rtxt2", newRichText({.color = color::name})).at(-100, -2, Left);
    column.insertWithTag("rtxt3", newRichText({.color = color::name})).at(-100, 40, Left);
  };
  addColumn("_gInfo1", -180);
  comparison.insertWithTag("_imgArrow", newImage("assets/newImage/scene/zombie/imgArrow.png"));
  addColumn("_gInfo2", 180);

  root.insertWithTag("_gProp", newGroup()).at(0, -120);
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(-150, 215);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 215);
  return root;
}

}  // namespace

FABS_MODULE(createCityAwardView, createPreviewItem, createNpcDetailView, createNpcDetailViewItem, createUsePropView);
// The award popup's 689-high background and the 546-high frame of the prop-use popup stand about their origin.
FABS_PLACE(popup, createCityAwardView, createUsePropView);
// "The city NPC preview row, a card 664.05 high that hangs from just below the origin", of "natural width": its origin
// lies above its box, which a stated box can't say, and no holder is named.
FABS_PLACE(row, createPreviewItem);
// The delayed table view takes "rows from `createNpcDetailViewItem`", "a table row 666.88 wide and 145 high", its touch
// area centred on the origin.
FABS_PLACE(in("createNpcDetailView", "gMid/_tableView").box(666.88, 145, 333.44, 72.5), createNpcDetailViewItem);
// The 946-high frame is raised over the origin, its top 528 above it and its foot 418 below.
FABS_PLACE(popup, createNpcDetailView);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
