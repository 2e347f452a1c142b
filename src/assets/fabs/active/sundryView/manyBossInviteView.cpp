// Invitations to help against a boss.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::sundryView::manyBossInviteView {
namespace {

/// The list, centred on its origin.
Prefab createMainView() {
  Prefab root;
  // Centred on the origin, the panel reaches 342 to each side and 470.5 up and down, which bounds
  // the places below.
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/manyBoss/bg/bg_5.png", {5, 5, 5, 5}, 684, 941}));
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title87.png")).at(0, -410);
  root.insertWithTag("_txtTip1", newText({.text = "WWWWWWWWWWWWWWWWWWWWWWWWWWW", .width = 575, .align = "center"}))
      .at(0, -320);
  // Spans -290 to 290 across and -275 to 460 down, ending 10.5 above the panel's bottom edge. The
  // placement below finds this list by its tag.
  root.insertWithTag("_listMsg", newColumnList({.width = 580, .height = 735, .columnCount = 1}))
      .at(-290, -275, TopLeft);
  return root;
}

/// An invitation, from its top-left corner.
Prefab createInviteItem() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(70, 100).scaled(0.7);
  // The group has no offset, so its children's places are still measured from the row's corner.
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_txtName", newText({.color = {140, 235, 255}})).at(140, 38, Left);
  info.insertWithTag("_txtTime", newText({.size = 22})).at(565, 38, Right);
  // Starts under the name and wraps at 405, so its right edge is 545, inside the 560-wide row.
  info.insertWithTag("_rTxtMsg", newRichText({.width = 405})).at(140, 65, TopLeft);
  root.insertWithTag("_btnHelp", common::newBtn_yellow::createBtn()).at(485, 145);
  // Shares the button's centre and neither is hidden here, so the two overlap while both are
  // shown.
  root.insertWithTag("_imgDead", newImage("assets/newImage/common/tip/cn_tip_yjb.png")).at(485, 145).scaled(0.8);

  auto option = root.insertWithTag("gNoTip", newGroup()).at(485, 205);
  option.insertWithTag("imgLabel", newImage("assets/image/tip/tip234.png"));
  auto box = newCheckBox({.default_ = "assets/image/scene/famousBulid/auto/off.png",
                          .check = "assets/image/scene/famousBulid/auto/on.png",
                          .status = "over"});
  // Relative to the group, so the box is centred at 485 - 103 = 382 across the row.
  option.insertWithTag("_checkTip", std::move(box)).at(-103, 0).sized(41, 41);
  root.insertWithTag("imgLine", newSprite9Image({art::line, {1, 215, 1, 215}, 578})).at(0, 232, Left);
  // Keep this size equal to the row's box in the placement below.
  root.insertWithTag("rect", newTouchArea(560, 232)).anchor(TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createInviteItem);
// A popup panel 684 x 941, centred on its origin.
FABS_PLACE(popup, createMainView);
// An invitation row 560 x 232, its origin at its top-left corner.
FABS_PLACE(in("createMainView", "_listMsg").box(560, 232), createInviteItem);
}  // namespace assets::fabs::active::sundryView::manyBossInviteView
