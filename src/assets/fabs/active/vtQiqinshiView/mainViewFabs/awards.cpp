// The card-boss hunt's awards, previews and ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::vtQiqinshiView::mainViewFabs {
namespace {

/// Three tabs over the slot for one of the two award lists, full screen.
Prefab createAwardView() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab2", 290}, {"tab3", 455}},
                               .dots = {{1, 195}, {2, 361}},
                               .title = families::AwardTitle::picture,
                               .panelHeight = 1140,
                               .strip = families::AwardStrip::none,
                               .tags = families::kPlainPanelTags});
}

void addAwardList(Handle root, double designHeight) {
  root.insertWithTag("_cusListView",
                     newColumnList({.width = 680, .height = getRelativeOffsetY(designHeight), .lineGap = 10}))
      .anchor(Top);
}

/// A list over a bottom strip, hanging from its origin.
Prefab createAwradContent() {
  Prefab root;
  root.insertWithTag("imgButtomBg",
                     newSprite9Image({"assets/newImage/common/image9/img26.png", {0, 5, 5, 5}, 750, 227}))
      .at(0, getRelativeOffsetY(1200), Bottom);
  addAwardList(root, 969);
  return root;
}

/// A longer list alone, hanging from its origin.
Prefab createAwradContent2() {
  Prefab root;
  addAwardList(root, 1120);
  return root;
}

/// A row of awards, from its top-left corner.
Prefab createAwardItem() { return families::awardRow(); }

/// Achievement row; the origin is its top-left corner.
Prefab createAchieveItem() { return families::achievementRow(); }

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() { return families::npcPreviewRow(); }

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::bottomRowRankPopup({.panelTag = "imgBg", .footerTag = "gBottom"}); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::badgeBackedRankRow(); }

}  // namespace

FABS_MODULE(createAwardView, createAwradContent, createAwradContent2, createAwardItem, createAchieveItem,
            createPreviewItem, createRankView, createRankViewItem);
FABS_PLACE(screen, createAwardView);
// The preview row, its origin at its top-left corner, for the award popup's lists.
FABS_PLACE(row.origin(0, 0), createPreviewItem);
// "The module's rows for these lists are the award row `createAwardItem` ... and the achievement row
// `createAchieveItem`", the lists of the two award contents; for each row "the origin is the row's top-left corner".
FABS_PLACE(in("createAwradContent", "_cusListView").origin(0, 0), createAwardItem, createAchieveItem);
// The rank popup is laid out around its origin, the popup's centre.
FABS_PLACE(popup, createRankView);
FABS_PLACE(in("createAwardView", "_gContent"), createAwradContent2);
FABS_PLACE(in("createRankView", "gMid/_tableView"), createRankViewItem);
FABS_PLACE(in("createAwardView", "_gContent").larger("the bottom panel reaches 30 below the screen's bottom edge"),
           createAwradContent);
}  // namespace assets::fabs::active::vtQiqinshiView::mainViewFabs
