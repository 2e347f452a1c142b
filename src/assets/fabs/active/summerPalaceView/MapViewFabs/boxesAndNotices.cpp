// The summer palace's boxes, packs, reports and banners.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::summerPalaceView::MapViewFabs {
namespace {

void addTwoTabs(Handle root, Point first, std::string_view dotTag) {
  auto tabs = root.insertWithTag("gTab", newGroup()).at(first);
  tabs.insertWithTag("_btn1", newTabButton("1", 25));
  tabs.insertWithTag("_btn2", newTabButton("2", 25)).at(164, 0);
  tabs.insertWithTag(dotTag, newImage(art::redCount)).at(234, -22).flipped();
}

/// The boxes and the packs for sale under two tabs, full screen.
Prefab createBoxView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).height(getRelativeOffsetHeight(1334));
  root.insertWithTag("imgListBg",
                     newSprite9Image({art::pagePanel, {39, 39, 39, 39}, 730, getRelativeOffsetHeight(1070)}))
      .at(375, 150, Top);
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/summerPalace/other/img2.png"))
      .at(375, 0.5 * H())
      .height(getRelativeOffsetHeight(1000));
  addTwoTabs(root, {100, 122}, "_imgRmbRed");
  auto share = root.insertWithTag("_gShare", newGroup()).at(600, 118);
  share.insertWithTag("_txtShare", newText({.size = 22}));
  share.insertWithTag("_btnChk", newTickBox()).at(105, 0);
  root.insertWithTag("_scrollView", newCusScrollView({.width = 720,
                                                      .height = getRelativeOffsetY(1070),
                                                      .topPadding = 15,
                                                      .horizontalScrollDisabled = true,
                                                      .isBounceEnabled = true}))
      .at(375, 150, Top);
  root.insertWithTag("_txtMidTip", newText({.size = 30})).at(375, getRelativeOffsetMiddleY(685));
  root.insertWithTag("_txtTip", newText({.size = 22})).at(735, getRelativeOffsetY(1245), Right);
  root.insertWithTag("_txtTip2", newText({.size = 22})).at(735, getRelativeOffsetY(1275), Right);
  root.insertWithTag("_txtTip3", newText({.size = 22})).at(735, getRelativeOffsetY(1305), Right);
  root.insertWithTag("_objTitle", common::topView3::createTopView()).at(375, 32);
  return root;
}

/// A box, hanging from its origin.
Prefab createBoxViewItem() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/image/scene/imperial/image/10.png", {103, 254, 103, 254}, 720, 496}))
      .anchor(Top);
  root.insertWithTag("imgTitleBg", newImage("assets/image/scene/imperial/image/11.png")).at(0, 26);
  auto window = root.insertWithTag("_boxContainer", newContainer(654, 274)).at(0, 52, Top);
  window.insertWithTag("_gImgBox", newGroup()).at(0, -20);
  auto counts = window.insertWithTag("_gBoxNum", newGroup()).at(-315, -115);
  counts.insertWithTag("_txtMyNum", newRichText({.size = 22})).anchor(Left);
  counts.insertWithTag("_txtShareNum", newRichText({.size = 22})).at(0, 30, Left);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 284);
  root.insertWithTag("_gAwardItem", newGroup()).at(-320, 328);
  root.insertWithTag("_txtBoxName", newRichText({.size = 26, .color = color::yellow})).at(0, 26);
  root.insertWithTag("_txtTip1", newText({.text = "tip", .size = 26})).at(-320, 292, TopLeft);
  root.insertWithTag("_rtxtKeyNum", newRichText({.text = "num", .size = 26})).at(-320, 455, Left);
  root.insertWithTag("_btnOpen", common::btn_yellow::createBtn()).at(250, 452);
  return root;
}

/// A pack for sale, hanging from its origin.
Prefab createRmbGiftItem() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/alliance/box6.png", {100, 331, 287, 322}, natural, 333}))
      .anchor(Top);
  root.insertWithTag("_imgTitleBg", newImage("assets/newImage/scene/alliance/box7.png")).at(0, 34);
  root.insertWithTag("_txtGiftName", newStrokeText({.size = 26, .strokeColor = color::ink})).at(0, 34);
  auto price = root.insertWithTag("_gPrice", newGroup()).at(-300, 228);
  price.insertWithTag("imgBg", newImage("assets/image/scene2/limitWelfare/priceBg.png")).anchor(Left);
  price.insertWithTag("_imgPriceTip", newImage("assets/image/tip/tip19.png")).at(40, 0);
  price
      .insertWithTag("_txtPrice",
                     newStrokeText({.size = 38, .color = {255, 234, 84}, .strokeColor = {149, 45, 12}, .offset = 2}))
      .at(80, 0, Left);
  auto time = root.insertWithTag("_gTime", newGroup()).at(-300, 285);
  time.insertWithTag("_txtTimeTip", newText({.size = 26, .color = color::ink})).anchor(Left);
  time.insertWithTag("_imgTimeBg",
                     newSprite9Image({"assets/newImage/scene/alliance/box8.png", {14, 15, 14, 15}, 180, 36}))
      .at(235, 0);
  time.insertWithTag("_txtTimeValue", newText({.size = 26, .color = color::green})).at(235, 0);
  root.insertWithTag("_gAwardItem", newGroup()).at(-300, 80);
  root.insertWithTag("_btnBuy", common::btn_yellow::createBtn()).at(230, 258);
  root.insertWithTag("_imgBuy", newImage("assets/image/tip/tip160.png")).at(230, 258);
  return root;
}

/// The reports under two tabs, centred on the origin.
Prefab createReportView() {
  Prefab root;
  root.insertWithTag("_objTitle", common::commonBox946::createCommonBox946()).at(0, -435);
  root.insertWithTag("imgBg", newPanel(658, 735, {48, 58, 48, 58})).at(0, -305, Top);
  root.insertWithTag("_dtScorllView", newDelayScrollView({648, 725})).at(0, -300, Top);
  addTwoTabs(root, {-245, -333}, "_imgRedBtn2");
  root.insertWithTag("_txtTip", newText({.size = 30})).at(0, 62);
  return root;
}

/// A report, about its origin.
Prefab createReportItem() {
  Prefab root;
  root.insertWithTag("imgLine", newSprite9Image({"assets/newImage/common/line/line4.png", {0, 100, 0, 100}})).at(0, 80);
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/common/other/rank4.png")).at(-280, -48);
  root.insertWithTag("_rtxtIndex", newText({.text = "100", .size = 32, .color = color::highlight})).at(-280, -48);
  root.insertWithTag("_rtxtPlayName",
                     newRichText({.text = "WWWWWWWWWWWWWWWWWWWWWW", .size = 22, .color = color::orange}))
      .at(-238, -54, Left);
  root.insertWithTag("_rtxt1", newBodyText({.text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWW\nWWW", .size = 22, .width = 469}))
      .at(-238, -36, TopLeft);
  root.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 22, .color = color::green})).at(318, -54, Right);
  root.insertWithTag("_rtxt2", newBodyText({.text = "WWWWWWWWWWWWWWWWWWWW", .size = 22})).at(-238, 58, Left);
  return root;
}

// The banners are centred on their origin.

Prefab banner(std::string_view title, std::string_view background = art::banner) {
  Prefab root;
  root.insertWithTag("imgBg", newImage(background)).sized(750, 514);
  root.insertWithTag("imgTitle", newImage(title)).at(0, -90);
  return root;
}

/// The player has retreated.
Prefab createRetreatView() {
  Prefab root = banner("assets/newImage/scene/summerPalace/title/title10.png", art::lossBanner);
  root.insertWithTag("_txt1", newText({.size = 26})).at(0, 55);
  root.insertWithTag("_txt2", newText({.size = 26, .color = color::warning})).at(0, 110);
  return root;
}

/// The next palace is open.
Prefab createNextPalaceView() {
  Prefab root = banner("assets/newImage/scene/summerPalace/title/title8.png");
  root.insertWithTag("_txt1", newText({.size = 26})).at(0, 35);
  root.insertWithTag("_txtSecretEdict", newText({.size = 26, .color = color::green})).at(0, 90);
  root.insertWithTag("_txtTip", newText({.size = 26})).at(0, 145);
  return root;
}

/// A box has been found.
Prefab createGetBoxView() {
  Prefab root = banner("assets/newImage/common/title/cn_title16.png");
  root.insertWithTag("_txt1", newText({.size = 26})).at(0, 15);
  root.insertWithTag("_gImg", newGroup()).at(0, 135).scaled(0.5);
  return root;
}

/// The player is exploring.
Prefab createExploreView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/bg/bg5.png"));
  root.insertWithTag("_gRole", newGroup()).at(0, 70);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/summerPalace/title/title9.png")).at(0, -110);
  return root;
}

}  // namespace

FABS_MODULE(createBoxView, createBoxViewItem, createRmbGiftItem, createReportView, createReportItem, createRetreatView,
            createNextPalaceView, createGetBoxView, createExploreView);
// The boxes and packs, "a full-screen layout with no dimming layer", on a background "centred on the screen".
FABS_PLACE(screen, createBoxView);
// The 946-high frame of the report stands about its origin, 435 above to 511 below; the retreat notice and the three
// banners are centred on their origin.
FABS_PLACE(popup, createReportView, createRetreatView, createNextPalaceView, createGetBoxView, createExploreView);
// The delayed scroll view, "648 by 725", takes "rows from `createReportItem`", each built "around its origin", its
// separator "at the row's foot": a row of the view's width, centred on its origin, its time ending 6 inside its right
// edge. No height is given.
FABS_PLACE(in("createReportView", "_dtScorllView").box(648, 0).centredOnOrigin(), createReportItem);
// Box rows and paid gift rows each hang from their top centre, one under the other on the view's centre line.
FABS_PLACE(in("createBoxView", "_scrollView").onCentreLine(), createBoxViewItem, createRmbGiftItem);
}  // namespace assets::fabs::active::summerPalaceView::MapViewFabs
