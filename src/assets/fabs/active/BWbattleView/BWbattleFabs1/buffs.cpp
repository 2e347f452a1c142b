// The popups in which buffs are bought before a debate.
#include "assets/fabs/common/families/buffRow.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

Owned newBuffPanel(Num height) { return newPanel(660, height, {76, 76, 76, 76}); }

Handle addCheckBox(Handle parent, std::string_view tag) {
  return parent.insertWithTag(tag, newOverCheckBox("assets/image/checkBox/chk1.png", "over")).sized(46, 46);
}

/// The frame, the list, the gold line around `goldX` and the lower panel, whose group is returned.
Handle addBuffShop(Handle root, double goldX) {
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBase", newBuffPanel(505)).at(0, 90, Top);
  ScrollViewOptions rows{.width = 665, .height = 495, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  root.insertWithTag("_scrollView", newScrollView(rows)).at(0, 345);

  auto gold = root.insertWithTag("gTopItem", newGroup()).at(0, 67);
  gold.insertWithTag("imgItemBg", newImage("assets/image/image9/image149.png")).at(goldX, 0);
  gold.insertWithTag("imgGold", newImage(art::gold)).at(goldX - 85, 0);
  gold.insertWithTag("_txtGold", newText({.size = 22})).at(goldX - 55, 0, Left);

  auto lower = root.insertWithTag("gDownItem", newGroup()).at(0, 720);
  lower.insertWithTag("imgDownBase", newBuffPanel(150));
  return lower;
}

/// The buffs on sale over the servant's blood; the origin is on the title plate.
Prefab createBuffListView() {
  Prefab root;
  auto lower = addBuffShop(root, 220);
  lower.insertWithTag("_txtBottonB", newText({.text = "blood:", .size = 26})).at(-308.9488, 0, Left);
  ProgressOptions blood{.sBgPath = "assets/image/progress/progress10_bg.png",
                        .sProgressPath = "assets/image/progress/progress10.png",
                        .iBgWidth = 544};
  lower.insertWithTag("_imgBlood", newProgress(blood)).at(38, 0).setValue(50);
  lower.insertWithTag("_txtBlood", newText()).at(38, 0);
  root.insertWithTag("_txtHideTemporary", newText({.size = 26})).at(256, 864, Right);
  addCheckBox(root, "_checkBox").at(290, 864);
  return root;
}

/// Buff row, around its origin; a check box shares the buy button's spot.
Prefab createBuffListItem() {
  Prefab root = families::buffRow();
  addCheckBox(root, "_cb_buy").at(240, 0);
  return root;
}

/// The buffs for a one-key fight, to accept or decline; the origin is on the title plate.
Prefab createOneKeyListView() {
  Prefab root;
  auto lower = addBuffShop(root, 218);
  RichTextOptions summary{.width = 600, .color = color::yellow, .align = 0.5, .yDis = "7"};
  lower.insertWithTag("_txtBottonA", newRichText(summary)).at(0, -38);
  RichTextOptions gains{.size = 22, .width = 592.54, .color = color::green, .yDis = "7"};
  lower.insertWithTag("_txtBottonB", newRichText(gains)).at(0, 25);
  root.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(-150, 844);
  root.insertWithTag("_btnNo", common::newBtn_yellow::createBtn()).at(150, 844);
  return root;
}

}  // namespace

FABS_MODULE(createBuffListView, createBuffListItem, createOneKeyListView);
// Both are popups in the 946-high frame, which hangs from the origin, the centre of its title plate.
FABS_PLACE(centred, createBuffListView, createOneKeyListView);
// "One buff row, 660 by 150, centred on its origin", the rows of the buff list's `_scrollView`, "placed from its
// top-left corner".
FABS_PLACE(in("createBuffListView", "_scrollView").box(660, 150, 330, 75), createBuffListItem);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
