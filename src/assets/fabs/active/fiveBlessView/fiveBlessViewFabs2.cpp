// The five blessings' awards.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs2 {
namespace {

/// Award preview with two tabs, full screen.
Prefab createAwardPreview() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab1", 288}},
                               .title = families::AwardTitle::picture,
                               .panelHeight = 1140,
                               .strip = families::AwardStrip::overPage,
                               .stripY = 1358,
                               .tags = {.panel = "imgContentBg"}});
}

/// The page of the plates' awards; the origin is its top centre.
Prefab createPlateAward() {
  Prefab root;
  root.insertWithTag("_cusListView",
                     newColumnList({.width = 680, .height = getRelativeOffsetY(1130), .topPadding = 15}))
      .anchor(Top);
  return root;
}

/// A plate and its awards, from the top-left corner.
Prefab createAwardPreviewItem() {
  constexpr Sprite9Options kCard{"assets/image/scene/imperial/image/10.png", {250, 24, 29, 24}, 680, 359};
  constexpr Sprite9Options kHeader{"assets/image/scene/imperial/image/11.png", {16, 204, 16, 204}, 680, 156};
  constexpr Color kSilver{216, 216, 216};
  constexpr Anchor kNeedAnchor{0, 0.4357};
  const RichTextOptions need{.text = "need(5/10)", .color = kSilver};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kCard)).at(0, 0.001, TopLeft);
  root.insertWithTag("imgBg2", newImage("assets/newImage/scene/mahjong/image10.png")).at(92.67, 80.73);
  root.insertWithTag("imgBg3", newSprite9Image(kHeader)).at(340, 78);
  root.insertWithTag("_gIcon2", newGroup()).at(92.25, 80.22);
  root.insertWithTag("_txtName", newText({.text = "name", .size = 25, .color = {252, 241, 146}})).at(170.04, 40, Left);
  root.insertWithTag("_txtIntro", newText({.text = "introduce", .width = 481.1244, .color = kSilver}))
      .at(165.0403, 72.9999, TopLeft);
  root.insertWithTag("_rtxtNeed", newRichText(need)).at(25.0024, 184.5677, kNeedAnchor);
  root.insertWithTag("_rtxtNeed2", newRichText(need)).at(25.0024, 216.9982, kNeedAnchor);
  root.insertWithTag("_gIcon", newGroup()).at(-20, 120);
  return root;
}

}  // namespace

FABS_MODULE(createAwardPreview, createPlateAward, createAwardPreviewItem);
// The full-screen award preview with two tabs, under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"),
           createAwardPreview);
// A preview row 680 by 359 whose origin is its top-left corner.
FABS_PLACE(in("createPlateAward", "_cusListView").box(680, 359), createAwardPreviewItem);
// `_gContent`, "at (375, 164), the top centre of the content panel: a tab's content goes into it"; the plate award
// list is "the content of one tab", its list "at the origin, anchored at its top centre".
FABS_PLACE(in("createAwardPreview", "_gContent").box(680, 0).origin(340, 0), createPlateAward);
}  // namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs2
