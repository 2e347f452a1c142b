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
// The award popup, in design-canvas coordinates, laid out for a root at the canvas's top-left corner.
FABS_PLACE(screen, createAwardView);
// The NPC preview row names no list; "the row's origin is its top-left corner".
FABS_PLACE(row.origin(0, 0), createPreviewItem);
// "The module's rows for these lists are the award row `createAwardItem` ... and the achievement row
// `createAchieveItem`", the lists of the two award contents; for each row "the origin is the row's top-left corner".
// Its heading slot is "an empty group at (339.5, 28)": 679 wide about that centre line.
FABS_PLACE(in("createAwradContent", "_cusListView").box(679, 0).origin(0, 0), createAwardItem);
// The achievement row, its origin at its top-left corner, on a background whose side insets are 339 each, its name
// plate and name on its centre line x 339.5: a row 679 wide.
FABS_PLACE(in("createAwradContent", "_cusListView").box(679, 0).origin(0, 0), createAchieveItem);
// The rank popup is laid out around its origin, the popup's centre.
FABS_PLACE(popup, createRankView);
// "The screen controller puts a body into `_gContent` for the tab that is selected", "an empty group at (375, 164), on
// the centre line"; a body's origin "is the top centre of its list". "Put into `_gContent` on a 750 × 1334 screen, the
// list runs from y 164 to 1133 and the bottom panel from 1137 to 1364, 30 beyond the bottom edge."
FABS_PLACE(in("createAwardView", "_gContent").at(0, 0), createAwradContent2);
FABS_PLACE(in("createAwardView", "_gContent")
               .at(0, 0)
               .larger(edge::bottom, "the bottom panel reaches 30 below the screen's bottom edge"),
           createAwradContent);
// The table view "which the controller fills with rows of `createRankViewItem`"; "the row is centred on its origin",
// over its touch area "630 × 65 centred on the origin".
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::vtQiqinshiView::mainViewFabs
