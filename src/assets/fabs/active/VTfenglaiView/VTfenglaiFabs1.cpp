// The element board's entry plate, awards and ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::VTfenglaiView::VTfenglaiFabs1 {
namespace {

/// The strength plate, in screen coordinates over the entry screen.
Prefab createEnterView() {
  Prefab root;
  auto strength = root.insertWithTag("_g_strength", newGroup()).at(375, getRelativeOffsetMiddleY(804));
  strength.insertWithTag("img_2_0", newImage(art::plate)).width(300);
  strength.insertWithTag("_txt_strength", newRichText());
  return root;
}

/// Award popup with two tabs and a tip on its bottom strip, full screen.
Prefab createAwardView() {
  return families::tippedAwardPopup({{"tab1", 125}, {"tab1", 289}}, families::kOneAwardDot, 375.85, color::midGrey);
}

/// Rank row of six columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// Got-award popup; the origin is its top centre. The banner is as high as the got-award popup's.
Prefab createGetAwardView() {
  auto newLine = [](Num width) {
    return newRichText({.width = width, .color = color::highlight, .align = 0.5, .yDis = "10"});
  };
  Prefab root;
  families::addBanner(root, "_img_bg", 505.1423);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(10, 185);
  root.insertWithTag("img_tip", newSprite9Image({"assets/newImage/common/bg/7.png", {15, 151, 15, 151}, 586.97}))
      .at(0, 231);
  root.insertWithTag("_txt_win", newLine(natural)).at(0, 216.72, Top);
  root.insertWithTag("_txt_tip1", newLine(700)).at(0, 283.08, Top);
  root.insertWithTag("_g_icon", newGroup()).at(0, 335.88);
  families::addBannerNote(root, "_txt_tip2");
  return root;
}

}  // namespace

FABS_MODULE(createEnterView, createAwardView, createRankViewItem, createGetAwardView);
// The strength plate: no background of its own, a group laid over the entry screen.
FABS_PLACE(screen, createEnterView);
// The got-award popup hangs from the top centre of its backdrop, a frame of its own.
FABS_PLACE(centred, createGetAwardView);
// A full-screen award and rank popup with two tabs under a top bar, a copy of the tabbed award popup.
FABS_PLACE(screen.larger(edge::bottom, "the content panel, 1340 in height from y 162, runs past the bottom edge"),
           createAwardView);
// A copy of the rank row with six columns, 630 by 65 and centred on its origin, for the award popup's rank list.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::VTfenglaiView::VTfenglaiFabs1
