// Lucky bags: the screen that lists them, a bag's page, and its pass, information and award popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/passPopup.hpp"

namespace assets::fabs::home::luckyDipView::MainViewFabs {
namespace {

constexpr Point kOpenTextPlace{239.4637, 182.0652};

/// The list of bags in its frame, full screen.
Prefab createMainView() {
  constexpr double kMiddleY = 674.5387;
  Prefab root;
  auto middle = root.insertWithTag("_gMiddle", newGroup()).at(375, kMiddleY);
  middle.insertWithTag("img_1", newImage("assets/newImage/scene/luckyDip/bg/mainBg.jpg"))
      .at(0, 78 - kMiddleY, Top)
      .sized(750, getRelativeOffsetHeight(1256));
  middle.insertWithTag("_cusList", newColumnList({.width = 750, .height = getRelativeOffsetY(1162), .itemHeight = 620}))
      .at(0, 110 - kMiddleY, Top);
  middle.insertWithTag("imgbox", newSprite9Image({"assets/newImage/scene/luckyDip/box/box.png", {480, 247, 520, 247}}))
      .at(0, 70 - kMiddleY, Top)
      .sized(750, getRelativeOffsetHeight(1241.712));
  middle.insertWithTag("imgTop", newImage("assets/newImage/scene/luckyDip/box/topBg.png"))
      .at(0, 100 - kMiddleY)
      .sized(750, 60);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/luckyDip/tip/cn_title.png"));
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(375, 1311.662);
  bottom.insertWithTag("img_29", newImage("assets/image/scene2/show/image/image18.png"))
      .at(0, getRelativeOffsetY(-0.0001))
      .sized(750, 43.2594);
  return root;
}

void addHiddenBagArt(Handle page) {
  constexpr std::string_view kSecondTip = "assets/newImage/scene/luckyDip/tip/cn_tip2.png";
  auto addTip = [&](std::string_view tag, std::string_view path, Num width, Num height) {
    page.insertWithTag(tag, newImage(path)).at(kOpenTextPlace).sized(width, height).hidden();
  };
  addTip("imgOpenTxt1", "assets/newImage/scene/luckyDip/tip/cn_tip1.png", 84.8483, 94.8304);
  addTip("imgtxt2", kSecondTip, 78.4571, 85.5896);
  page.insertWithTag("imgOpen2", newImage("assets/newImage/scene/luckyDip/other/luckDipOpen2.png")).at(0, 180).hidden();
  addTip("imgOpenTxt2", kSecondTip, 77.5292, 84.5773);
}

void addSender(Handle page) {
  page.insertWithTag("imgTxtBox", newImage("assets/newImage/scene/luckyDip/box/messageBox.png"))
      .at(0, 450)
      .sized(529.7418, 156.8435);
  page.insertWithTag("_txtName", newText()).at(-100, 410, Left);
  page.insertWithTag("_txtTime", newRichText()).at(-100, 490, Left);
  page.insertWithTag("_txtArea", newRichText()).at(-100, 450, Left);
  page.insertWithTag("imgHead", newImage("assets/newImage/scene/luckyDip/box/head.png"))
      .at(-185, 450)
      .sized(122.4079, 122.4079);
}

/// One bag with its sender, measured from the page's centre.
Prefab createPageView() {
  constexpr Point kBubblePlace{120, -30}, kButtonPlace{0, 300};
  Prefab root;
  root.insertWithTag("_gimgPage", newGroup()).at(0, 192.0742);
  root.insertWithTag("_gimgOpenTxt", newGroup()).at(kOpenTextPlace);
  addHiddenBagArt(root);
  root.insertWithTag("_imgchat", newImage("assets/newImage/scene/luckyDip/other/chat.png"))
      .at(kBubblePlace)
      .sized(329.9504, 152.5456)
      .mirrored()
      .hidden();
  root.insertWithTag("_txtCaht", newText()).at(kBubblePlace).hidden();
  auto button = root.insertWithTag("_gBtn", newGroup()).at(kButtonPlace);
  button.insertWithTag("_gBtnIcon", newGroup());
  button.insertWithTag("_imgTxt1", newImage("assets/newImage/scene/luckyDip/tip/cn_get1.png")).sized(82.4408, 111.2951);
  button.insertWithTag("_imgTxt2", newImage("assets/newImage/scene/luckyDip/tip/cn_message.png"))
      .sized(106.3953, 125.0863)
      .hidden();
  root.insertWithTag("_gEffect", newGroup()).at(0, -60).hidden();
  root.insertWithTag("_endTxt", newText({.size = 32, .color = {255, 0, 0}})).at(kButtonPlace).hidden();
  addSender(root);
  return root;
}

/// Asks for a bag's pass; centred near the origin.
Prefab createPassView() { return families::passPopup(); }

/// What a bag holds and who sent it, centred on the origin.
Prefab createInfoView() {
  constexpr std::string_view kOrnament = "assets/image/other/line27.png";
  Prefab root;
  root.insertWithTag("_imgRank", newImage("assets/newImage/scene/loopBoss/bg/bg_award.png"));
  root.insertWithTag("imgTopBg", newImage("assets/newImage/scene/country/bg1.jpg"))
      .at(0, -130)
      .sized(594.6923, 371.682);
  root.insertWithTag("_gPeople", newGroup()).at(0, -100);
  root.insertWithTag("imgBox", newImage("assets/newImage/scene/luckyDip/box/passBox.png")).at(0, 115).width(596.9357);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/luckyDip/tip/cn_info.png")).at(0, -355);
  root.insertWithTag("imgTitleBg", newImage(kOrnament)).at(-190, -355).sized(194.9146, 18.7964);
  root.insertWithTag("imgRightBg", newImage(kOrnament)).at(190, -355).sized(194.9146, 18.7964).rotated(180);
  root.insertWithTag("_txtName", newText()).at(0, 100);
  root.insertWithTag("_txtPass", newRichText({.size = 22})).at(0, 140);
  root.insertWithTag("_txtGold", newText({.size = 20})).at(-200, 210);
  root.insertWithTag("_txtEnd", newText({.size = 20})).at(0, 210);
  root.insertWithTag("_txtCount", newText({.size = 20})).at(200, 210);
  constexpr Face kCloseFace{"assets/newImage/scene/luckyDip/btn/btn.png", kButtonInsets};
  root.insertWithTag("_btnClose", newButton({kCloseFace, kCloseFace})).at(315, -400);
  return root;
}

/// An opened bag over its message, measured from the screen's centre.
Prefab createAwardView() {
  Prefab root;
  root.insertWithTag("_gimgPage", newGroup()).at(0, 202.0743);
  root.insertWithTag("_gimgOpenTxt", newGroup()).at(141.6473, 219.5069);
  root.insertWithTag("txtBg", newImage("assets/newImage/scene/luckyDip/box/tipBox.png")).at(0, 528.3912);
  root.insertWithTag("_txtBottom", newText({.size = 20, .startColor = {255, 247, 217}, .endColor = {255, 200, 140}}))
      .at(0, 528.3912);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPageView, createPassView, createInfoView, createAwardView);
// The lucky-bag screen, laid out in the coordinates of the design canvas.
FABS_PLACE(screen, createMainView);
// "One bag page, measured from its centre", in "a scrolling list of bag pages 620 high" (`itemHeight` 620), "width
// 750": its centre stands on the list's centre line, so a page is stated the list's width around it.
FABS_PLACE(in("createMainView", "_gMiddle/_cusList").box(750, 620, 375, 310), createPageView);
// The pass popup is centred near its origin, its 426-high frame set 201 above it; the info panel is measured from its
// centre.
FABS_PLACE(popup, createPassView, createInfoView);
// The award view, "the two slots of `createPageView` at other places", "one bag page, measured from its centre", "then
// a text box near the bottom ... on the centre line, 528.3912 below the centre": about its origin, a popup.
FABS_PLACE(popup.offCentre(edge::bottom,
                           "the page's slots and its text box all lie below the centre it is measured from"),
           createAwardView);
}  // namespace assets::fabs::home::luckyDipView::MainViewFabs
