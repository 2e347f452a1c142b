// The framed popups of sugar making. The origin of each is its title plate.
#include "assets/fabs/active/happyReSugarView/sugarScreens.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/candidateRow.hpp"
#include "assets/fabs/common/families/redeemPopup.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs {
namespace {

constexpr MaltIcon kMalt{"assets/newImage/scene/happyReSugar/other/malt.png"};

/// How much sugar to make.
Prefab createMakeView() {
  return makePopup(48, kMalt, "assets/image/props/res/94.png", "assets/image/props/icon/6262.png",
                   Divider::behindTheLines);
}

/// The stall's code, to share.
Prefab createShareView() {
  Prefab root = titledPopup(common::commonBox426::createCommonBox426());
  addPanel(root, "img_14", 107.5, 186.09);
  root.insertWithTag("_rtxtTip1", newBodyText()).at(0, 70.59);
  root.insertWithTag("_rtxtPwd", newRichText({.size = 28})).at(0, 200.87);
  root.insertWithTag("_imgCopy", newImage("assets/newImage/common/button/btn42.png")).at(58.99, 194.81);
  root.insertWithTag("_btnShare", common::newBtn_yellow::createBtn()).at(0, 337.72);
  addNote(root, "_rtxtTip2", {333.6, 407.03});
  return root;
}

/// Visiting: three tabs over their page and the code search.
Prefab createVisitView() { return visitPopup(48, kMalt); }

/// The candidates to choose from.
Prefab createChooseView() {
  Prefab root = titledPopup(common::commonBox1166::createCommonBox946());
  addPanel(root, "img_19", 70.84, 995.62);
  root.insertWithTag("_cusListView", newColumnList({.width = 640, .height = 958, .itemHeight = 165})).at(0, 88.81, Top);
  addNote(root, "_txtTip", {334.9, 1149.28}, "aaa");
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createChooseItem() { return families::candidateRow(); }

/// Whether to skip the paper game.
Prefab createSkipGameView() { return skipGamePopup(48); }

/// Spending points.
Prefab createReedemView() {
  return families::redeemPopup({.pointsIcon = "assets/newImage/scene/happyReSugar/other/longxu.png"});
}

}  // namespace

FABS_MODULE(createMakeView, createShareView, createVisitView, createChooseView, createChooseItem, createSkipGameView,
            createReedemView);
// The choose row, 640 wide and 165 high, whose origin is its top-left corner.
FABS_PLACE(in("createChooseView", "_cusListView").box(640, 165), createChooseItem);
// Popups in the 1166-, 546- and 426-high frames, which hang from their origin.
FABS_PLACE(centred, createChooseView, createReedemView, createVisitView, createMakeView, createShareView,
           createSkipGameView);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs
