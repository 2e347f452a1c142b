// The tree prayer's awards and ranks. The list and its rows hang from their top centre.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::treePrayView::mainViewFabs {
namespace {

/// Award popup with four tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame({.title = families::AwardTitle::picture, .stripY = 1358});
  auto tabs = families::addAwardTabGroup(root);
  for (int i = 1; i <= 4; ++i) families::addGroupedAwardTab(tabs, i, Joined("btn", i));
  for (int i = 1; i <= 2; ++i) families::addGroupedAwardDot(tabs, i);
  families::addAwardSlots(root);
  return root;
}

/// The scroll view for a tab's rows.
Prefab createAwardList() {
  Prefab root;
  root.insertWithTag("_cusScrollView", newCusScrollView({750, getRelativeOffsetY(1120)})).anchor(Top);
  return root;
}

/// A goal whose award is claimed.
Prefab createAwardItem1() { return families::achievementRow(families::RowOrigin::topCentre); }

/// An award with its description and its limit.
Prefab createAwardItem2() {
  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {169, 339, 169, 339}}))
      .anchor(Top)
      .height(200);
  root.insertWithTag("_gIcon", newGroup()).at(-255, 100);
  root.insertWithTag("_txtName", newRichText({.size = 26})).at(-175, 42, Left);
  root.insertWithTag("_txtInfo", newRichText({.width = 500})).at(-175, 100, Left);
  root.insertWithTag("_txtMax", newRichText()).at(-175, 158, Left);
  return root;
}

/// An award over a strip of further icons.
Prefab createAwardItem3() {
  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image1.png", {27, 207, 27, 207}}))
      .anchor(Top)
      .sized(670, 235);
  root.insertWithTag("_gIcon", newGroup()).at(-250, 140);
  root.insertWithTag("_txtName", newRichText({.size = 26})).at(-305, 35, Left);
  root.insertWithTag("_txtAdd", newRichText()).at(-165, 82, TopLeft);
  root.insertWithTag("_txtInfo", newRichText({.width = 470})).at(-165, 122, TopLeft);
  root.insertWithTag("_imgListBg", newSprite9Image({"assets/image/scene2/chouheung/img5.png", {25, 48, 25, 48}}))
      .at(0, 235, Top)
      .sized(640, 140);
  root.insertWithTag("_gIconList", newGroup()).at(0, 305);
  return root;
}

/// Rank row of six columns, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

}  // namespace

FABS_MODULE(createAwardView, createAwardList, createAwardItem1, createAwardItem2, createAwardItem3, createRankViewItem);
// A full-screen popup under its top strip.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 24 below the screen's bottom edge"), createAwardView);
// The award list's scroll view takes the award rows, which hang from their top centre and are placed on the list's
// centre line, one under the other.
FABS_PLACE(in("createAwardList", "_cusScrollView").onCentreLine(), createAwardItem1);
// "The second kind of award row, 200 high, its origin at the top centre", its background at its natural width.
FABS_PLACE(in("createAwardList", "_cusScrollView").onCentreLine().box(0, 200).centredOnOrigin(display::kX),
           createAwardItem2);
// The third kind of award row: a card 670 by 235 and the 140-high list strip under it.
FABS_PLACE(in("createAwardList", "_cusScrollView").onCentreLine().box(670, 375, 335, 0), createAwardItem3);
// "The scrolling list that goes into the popup's content", its scroll view "anchored at its top centre on the group's
// origin"; the content holder `_gContent` stands "at the top of the content panel on the centre line".
FABS_PLACE(in("createAwardView", "_gContent").box(750, 0).origin(375, 0), createAwardList);
// A rank row 630 by 65, centred on its origin; the module builds no list of its own for the rank rows.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::treePrayView::mainViewFabs
