// Toasts and strips, and the pagers of update and activity notices.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

constexpr Color kNoteGrey{156, 156, 154};

/// A short message on a band, centred on the origin.
Prefab createToast() {
  Prefab root;
  root.insertWithTag("_img_msgBg", newSprite9Image({"assets/image/image9/image41.png", {50, 260, 50, 260}, 730}));
  root.insertWithTag("_txtMsg", newRichText({.size = 40, .width = 730, .align = 0.5}));
  return root;
}

/// A progress track, centred on the origin, whose fill the controller supplies.
Prefab createMultiProgress() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::barTrack, {10, 10, 10, 10}, 620}));
  root.insertWithTag("_gProgress", newGroup());
  root.insertWithTag(
          "_txtPercent",
          newStrokeText({.text = "0", .size = 30, .color = color::paleBlue, .strokeColor = color::darkOutline}))
      .at(-290, 0, Left);
  root.insertWithTag("_gNum", newGroup()).at(300, 0);
  return root;
}

/// The area that takes a pager's swipes, under its two arrows.
void addPaging(Handle root, std::string_view areaTag, std::string_view leftTag, std::string_view rightTag) {
  constexpr Face kLeft{"assets/newImage/scene/updateNotice/img6.png", kButtonInsets};
  constexpr Face kRight{"assets/newImage/scene/updateNotice/img7.png", kButtonInsets};
  root.insertWithTag(areaTag, newTouchArea(750, getRelativeOffsetHeight(1334)));
  root.insertWithTag(leftTag, newButton({kLeft, kLeft})).at(-350, 0);
  root.insertWithTag(rightTag, newButton({kRight, kRight})).at(350, 0);
}

/// One page of the update notice, centred on the origin.
Prefab createUpdatePage() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/updateNotice/bg1.png")).sized(780, 1063);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/updateNotice/btn1.png")).at(320, -470);
  root.insertWithTag("_gContent", newGroup()).at(0, -420);
  auto awards = root.insertWithTag("_gAwardView", newGroup());
  awards.insertWithTag("_gAward", newGroup()).at(0, 200);
  awards.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn()).at(0, 380);
  return root;
}

/// The pager of update notices, from the screen's centre.
Prefab createUpdateNotice() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  auto title = root.insertWithTag("_gTitle", newGroup()).at(0, -485);
  title.insertWithTag("img_3", newImage("assets/newImage/scene/updateNotice/img8.png"));
  addPaging(root, "_rect", "_btnLeft", "_btnRight");
  root.insertWithTag("_gSmallBtn", newGroup()).at(0, 515);
  auto tip = root.insertWithTag("_gBottomTip", newGroup());
  tip.insertWithTag("img_2", newImage(art::plate)).at(0, 565).width(400);
  tip.insertWithTag("_txtTip", newRichText({.color = kNoteGrey})).at(0, 565);
  return root;
}

/// One page of the activity notice, centred on the origin.
Prefab createActivePage() {
  constexpr RichTextOptions kLine{.color = color::ink, .align = 0.5, .valign = 0.5};
  Prefab root;
  root.insertWithTag("imgPage", newImage("assets/newImage/scene/updateActiveNotice/bg1.png")).sized(750, 967);
  root.insertWithTag("_g_content", newGroup()).at(0, -323);
  root.insertWithTag("_btn_close", newTintButton("assets/image/button/btn188.png")).at(310, -420);
  root.insertWithTag("_bm_title", newBMText({.size = 30, .font = font::activeTip})).at(0, -415);
  root.insertWithTag("_txt_time", newRichText(kLine)).at(0, -355);
  root.insertWithTag("_txt_tip", newRichText(kLine)).at(0, 400);
  return root;
}

/// The pager of activity notices, from the screen's centre.
Prefab createActiveNotice() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(0, 12);
  addPaging(root, "_rt_rect", "_btn_left", "_btn_right");
  root.insertWithTag("_cb_select", newOverCheckBox("assets/image/checkBox/chk1.png")).at(140, 525).sized(46, 46);
  root.insertWithTag("_txt_totay", newRichText({.color = kNoteGrey})).at(340, 525, Right);
  return root;
}

/// The details at the foot of an activity's page, standing on the origin.
Prefab createCommonInBottom() {
  Prefab root;
  root.insertWithTag("img_624", newImage("assets/newImage/common/bg/4.png")).anchor(Bottom).sized(750, 212.6);
  root.insertWithTag("img_579", newImage("assets/newImage/common/box/6.png")).at(0, -232).sized(750, 71);
  root.insertWithTag("_txtActiveName", newText()).at(0, -232);
  auto scroll = root.insertWithTag("cusScrollView", newCusScrollView({750, 195})).at(0, -196, Top);
  scroll.insertWithTag("_rtxtData", newRichText({.text = "data", .size = 22})).at(20, 24, Left).scaled(1, 0.9322);
  scroll.insertWithTag("_rtxtDetailTip", newRichText({.size = 22})).at(20, 46, TopLeft);
  scroll.insertWithTag("_rtxtDetail", newRichText({.size = 22, .width = 592.4})).at(136.5, 46, TopLeft);
  return root;
}

/// The result of joining, centred on the origin.
Prefab createOpJoinResult() {
  Prefab root;
  root.insertWithTag("imgBanner", newSprite9Image({art::lossBanner, {416, 247, 41, 247}, 750, 700})).at(0, -393, Top);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -220);
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_bmBgTitle", newBMText({.size = 56, .font = font::goldTitle})).at(-330, -110, Left);
  root.insertWithTag("imgPlate", newImage("assets/newImage/common/bg/38.png")).at(0, 30);
  root.insertWithTag("_bmName", newBMText({.size = 44, .font = font::commonTitle, .charSpace = 2})).at(0, 30);
  root.insertWithTag("_bmTip", newBMText({.size = 44, .font = font::commonTitle, .charSpace = 4})).at(0, 100);
  root.insertWithTag("_txtInfo", newRichText({.width = 660, .color = color::green, .yDis = "6"}))
      .at(-330, 165, TopLeft);
  root.insertWithTag("_txtInfo2", newRichText({.color = color::green})).at(-330, 255, Left);
  root.insertWithTag("_txtInfo3", newRichText({.size = 22, .color = color::grey})).at(360, 315, TopRight);
  return root;
}

}  // namespace

FABS_MODULE(createToast, createMultiProgress, createUpdatePage, createUpdateNotice, createActivePage,
            createActiveNotice, createCommonInBottom, createOpJoinResult);
// The toast, the progress strip, the update page and the result popup are centred on their origin; the pager of
// update notices is laid out on the whole screen around it.
FABS_PLACE(popup, createToast, createMultiProgress, createUpdatePage, createUpdateNotice, createOpJoinResult);
// The shell draws only its arrows and, low on the right, its check box; the pages that the controller puts into
// `_g_bg`, 967 high, fill the middle of the screen.
FABS_PLACE(popup.offCentre(edge::bottom, "the pages that fill the middle are the controller's"), createActiveNotice);
// "The page group `_g_bg` (12 below the origin) that receives `createActivePage` pages", each "a page centred on the
// origin", 750 by 967: the group's origin is the page's centre.
FABS_PLACE(in("createActiveNotice", "_g_bg").box(750, 967).centredOnOrigin(), createActivePage);
// The panel's bottom edge lies on its origin, at the foot of the page.
FABS_PLACE(atBottom(375), createCommonInBottom);
}  // namespace assets::fabs::gamelib::gNewUIFabs
