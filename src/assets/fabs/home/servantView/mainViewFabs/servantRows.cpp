// A servant as a row and as a card, and the servant's belongings.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

constexpr std::string_view kExileMark = "assets/image/scene/exile/other/5.png";
constexpr double kRowHeight = 181.9135;

void addPortrait(Handle row) {
  row.insertWithTag("_gImg", newGroup()).at(115, 85);
  row.insertWithTag("_mask", newContainer(202, 152.4575)).at(115, 85);
  row.insertWithTag("_gSpecia", newGroup()).at(190, 36);
  row.insertWithTag("_imgRed", newImage(art::redDot)).at(198, 4, TopLeft);
  row.insertWithTag("_imgExile", newImage(kExileMark)).at(165, 55).scaled(0.7);
  row.insertWithTag("_gImgName", newGroup()).at(115, 160);
  row.insertWithTag("_gTip", newGroup()).at(36, 130);
}

void addRaiseButtons(Handle row) {
  constexpr std::string_view kLevelUp = "assets/newImage/scene/servant/btn/cn_btn1.png";
  constexpr std::string_view kPromote = "assets/newImage/scene/servant/btn/cn_btn2.png";
  constexpr Point kPlace{615, 80};
  row.insertWithTag("_btnUp1", newImage(kLevelUp)).at(kPlace).sized(223, 91).hidden();
  row.insertWithTag("_btnUp", newOverButton(kLevelUp)).at(kPlace);
  row.insertWithTag("_btnPro", newOverButton(kPromote)).at(kPlace);
  row.insertWithTag("_btnPro1", newImage(kPromote)).at(kPlace).sized(223, 91).hidden();
  row.insertWithTag("_rtxtLimit", newRichText({.size = 26, .color = color::warning})).at(kPlace);
}

/// A servant's row, whose background is its button; the origin is the top-left corner.
Prefab createservantItem() {
  Prefab root;
  Face atRest{"assets/newImage/scene/servant/other/listBg.png", kButtonInsets, natural, kRowHeight};
  Face pressed{"assets/newImage/scene/servant/other/clickBox.png", kButtonInsets, natural, kRowHeight};
  root.insertWithTag("_btnRect", newButton({atRest, pressed})).anchor(TopLeft);
  addPortrait(root);
  root.insertWithTag("_gOffice", newGroup()).at(440, 32);
  int lineY = 32;
  for (std::string_view tag : {"_rtxtLv", "_rtxtAbility", "_rtxtPower", "_rtxtExp"}) {
    root.insertWithTag(tag, newRichText({.size = 26})).at(232, lineY, Left);
    lineY += 40;
  }
  root.insertWithTag("_txtName", newText({.size = 22})).at(115, 160);
  root.insertWithTag("_lvProgress", newProgress({.sBgPath = "assets/newImage/common/progress/13_bg.png",
                                                 .sProgressPath = "assets/newImage/common/progress/14.png",
                                                 .iBgWidth = 669}))
      .at(515, 152)
      .scaled(0.6, 1);
  root.insertWithTag("_txtConsume", newText({.size = 20})).at(515, 152);
  root.insertWithTag("_line", newImage(art::line)).at(0, 180, TopLeft).width(720);
  addRaiseButtons(root);
  root.insertWithTag("_imgTishi", newImage("assets/image/image9/image236.png")).at(115, 85);
  root.insertWithTag("_g_effect", newGroup());
  return root;
}

/// A servant's portrait card, whose frame is its button; the origin is the top-left corner.
Prefab createservantItem1() {
  constexpr std::string_view kLitFrame = "assets/image/image9/image64.png";
  constexpr Point kCentre{113, 133};
  Prefab root;
  root.insertWithTag("_gImg", newGroup()).at(kCentre);
  root.insertWithTag("_mask", newContainer(205.7848, 248.6077)).at(kCentre);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(208, 16);
  root.insertWithTag("_imgExile", newImage(kExileMark)).at(165, 70).scaled(0.9);
  root.insertWithTag("_gImgName", newGroup()).at(113, 238);
  root.insertWithTag("_gOffice", newGroup()).at(113, 200);
  root.insertWithTag("imgLvBg", newImage("assets/image/bg/bg288.png")).at(55, 26);
  root.insertWithTag("_rtxtLv", newRichText({.text = "Lv:1", .size = 20})).at(55, 26);
  root.insertWithTag("_btnClick", newButton({{"assets/newImage/scene/servant/image/btnBg.png", kButtonInsets},
                                             {kLitFrame, kButtonInsets}}))
      .at(kCentre);
  root.insertWithTag("_txtName", newText()).at(113, 238);
  root.insertWithTag("_imgTishi", newImage(kLitFrame)).at(kCentre);
  return root;
}

/// One unclipped row of belongings, hanging under the origin.
Prefab createBelongingsList() {
  Prefab root;
  root.insertWithTag("_belongCusList", newCusList({.width = 750,
                                                   .height = 347,
                                                   .layout = 1,
                                                   .hAlign = 1,
                                                   .lineCount = 1,
                                                   .lineGap = 6,
                                                   .columnGap = -30,
                                                   .maskDisabled = true}))
      .at(0, 10, Top);
  return root;
}

/// A framed belonging with its level and bonus; the origin is the top-left corner.
Prefab createBelongingsItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(105, 160);
  root.insertWithTag("_imgKuang", newImage("assets/newImage/scene/servant/image/5.png")).at(105, 160);
  root.insertWithTag("_gName", newGroup()).at(105, 35);
  root.insertWithTag("_txtLv", newText({.text = "lv", .size = 22})).at(105, 285);
  root.insertWithTag("_txtAdd", newText({.text = "+10%", .size = 22, .color = color::green})).at(105, 315);
  return root;
}

/// The panel under the belongings, around its centre line. The controller sizes and places the arrow's pieces.
Prefab createBelongingsBottom() {
  constexpr Insets kArrowInsets{11, 10, 11, 10};
  Prefab root;
  auto arrow = root.insertWithTag("gArrow", newGroup());
  arrow.insertWithTag("imgBg", newImage("assets/newImage/scene/servant/image/arrowNo.png"));
  arrow.insertWithTag("_imgArrowL", newSprite9Image({"assets/newImage/scene/servant/image/arrowL.png", kArrowInsets}));
  arrow.insertWithTag("_imgArrowC", newSprite9Image({"assets/newImage/scene/servant/image/arrowC.png", kArrowInsets}));
  arrow.insertWithTag("_imgArrowR", newSprite9Image({"assets/newImage/scene/servant/image/arrowR.png", kArrowInsets}));

  auto refresh = root.insertWithTag("_gBtn", newGroup());
  refresh.insertWithTag("_richTextAdd", newRichText({.text = "add 100%", .width = 483.9231})).at(-345, 70, Left);
  auto toggle = refresh.insertWithTag("_gCheck", newGroup()).at(-325, 165);
  toggle.insertWithTag("_btnCheck", newOverButton("assets/newImage/common/button/btn13.png"));
  toggle.insertWithTag("_txtOneKeyTip", newText({.text = "today not show", .size = 22})).at(28, 0, Left);
  refresh.insertWithTag("_btnRefresh", common::newBtn_yellow::createBtn()).at(255, 75);
  refresh.insertWithTag("_gImgRes", newGroup()).at(210, 128).scaled(0.8);
  refresh.insertWithTag("_richTextUse", newRichText({.text = "10/200", .size = 20})).at(275, 128);

  root.insertWithTag("_txtMaxAdd", newText({.text = "max add", .color = color::green})).at(0, 110);
  root.insertWithTag("_txtLock", newText({.text = "honon 6 unlock", .color = color::warning})).at(0, 110);
  root.insertWithTag("_txtTipRefresh", newText({.size = 22})).at(350, 165, Right);
  return root;
}

}  // namespace

FABS_MODULE(createservantItem, createservantItem1, createBelongingsList, createBelongingsItem, createBelongingsBottom);
// "The belongings bottom panel, built around its horizontal centre", its arrow strip "at the group's origin at their
// natural size"; no size or holder is given.
FABS_PLACE(row, createBelongingsBottom);
// The belongings list, 750 by 347, hangs from its top centre on the group's vertical centre line, 10 below the origin.
FABS_PLACE(row.box(750, 357, 375, 0), createBelongingsList);
// The servant card, built from its top-left corner.
FABS_PLACE(row.origin(0, 0), createservantItem1);
// The servant row, built from its top-left corner.
FABS_PLACE(row.origin(0, 0), createservantItem);
// "The controller fills `_belongCusList` with items from `createBelongingsItem`": one belongings item, "built from
// its top-left corner, its parts centred on one vertical line", x 105, so 210 wide.
FABS_PLACE(in("createBelongingsList", "_belongCusList").box(210, 0).origin(0, 0), createBelongingsItem);
}  // namespace assets::fabs::home::servantView::mainViewFabs
