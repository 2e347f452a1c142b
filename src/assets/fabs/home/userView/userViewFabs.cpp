// The player's profile and what opens from it: activation, reward pages, screen fit, help, honour and red packets.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::userView::userViewFabs {
namespace {

constexpr Insets kPanelInsets{40, 50, 40, 50};
// The tall popups have their origin near their middle.
constexpr int kFrameY = -575, kPanelTop = -470;
constexpr Point kRewardButtonPlace{0, 331};

Handle addTallFrame(Handle root) {
  return root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, kFrameY);
}

/// The popup of things to activate, around the origin.
Prefab createChooseActivatingView() {
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("_imgBase", newPanel(660, 980, kPanelInsets)).at(0, -505, Top);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(650, 970)).at(0, -500, Top);
  return root;
}

/// A row of that popup, hanging from the origin.
Prefab createActivatingItem() {
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(-234, 80);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_rTxtName", newRichText()).at(-160, 18, TopLeft);
  info.insertWithTag("_rTxtNum", newRichText({.size = 22})).at(-160, 52, TopLeft);
  info.insertWithTag("_rTxtEffect", newRichText({.size = 22, .width = 455.239})).at(-160, 96, TopLeft);
  info.insertWithTag("_btnActivate", common::btn_yellow::createBtn()).at(215, 62);
  root.insertWithTag("_imgLine", newImage("assets/newImage/common/line/line3.png")).at(0, 153).width(650);
  return root;
}

void addPowerStrip(Handle panel) {
  constexpr std::string_view kArrow = "assets/newImage/scene/user/other/10.png";
  auto power = panel.insertWithTag("_g_power", newGroup()).at(0, -510);
  power.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/22.png")).sized(750, 74);
  power.insertWithTag("imgLine", newImage("assets/newImage/common/line/line16.png"));
  power.insertWithTag("imgInfoBg", newImage("assets/newImage/scene/user/bg/bg7.png")).at(0, 72);
  power.insertWithTag("_img_expand", newImage(kArrow)).at(0, 94);
  power.insertWithTag("_img_fold", newImage(kArrow)).at(0, 91).flipped();
  power.insertWithTag("_img_info", newImage("assets/newImage/scene/user/other/9.png")).at(35, 62, Left);
  power.insertWithTag("_txt_myPower", newRichText()).at(-180, 0);
  power.insertWithTag("_txt_lifePower", newRichText()).at(180, 0);
  power.insertWithTag("_txt_myInfo", newText({.text = "123456", .size = 26})).at(-15, 62);
}

void addAttributeGrid(Handle panel) {
  constexpr std::string_view kPlate = "assets/newImage/scene/user/bg/bg6.png";
  constexpr int kRowY[] = {-345, -290, -217, -162};
  auto addAttribute = [&](Handle parent, int number) {
    parent.insertWithTag(Joined("_txt_", number), newRichText({.valign = 0.5}))
        .at(number % 2 == 1 ? -300 : 32, kRowY[(number - 1) / 2], Left);
  };
  auto grid = panel.insertWithTag("_g_usernum", newGroup());
  grid.insertWithTag("imgPlate", newImage(kPlate)).at(0, -317.5);
  for (int number = 4; number >= 1; --number) addAttribute(grid, number);
  auto lowerRows = grid.insertWithTag("_g_other", newGroup());
  lowerRows.insertWithTag("imgPlate", newImage(kPlate)).at(0, -189.5);
  for (int number = 5; number <= 8; ++number) addAttribute(lowerRows, number);
}

/// The profile panel, standing on the origin.
Prefab createGbottom() {
  Prefab root;
  auto window = root.insertWithTag("_g_contain", newContainer(750, 534)).anchor(Bottom);
  window.insertWithTag("imgBg", newImage("assets/newImage/common/bg/13.jpg")).at(0, 267, Bottom).sized(750, 1334);
  addPowerStrip(root);
  addAttributeGrid(root);

  auto achievements = root.insertWithTag("_g_achi", newGroup());
  achievements.insertWithTag("_cl_list", newGridList({.width = 677, .height = 170, .columnCount = 2})).at(0, -365, Top);
  auto change = achievements.insertWithTag("_g_change", newGroup()).at(0, -155);
  change.insertWithTag("imgPlate", newImage("assets/newImage/scene/user/image/img1.png"));
  change.insertWithTag("_txt_change", newText({.size = 26, .color = color::highlight}));

  constexpr CusListOptions kSettings{.width = 675,
                                     .height = 99,
                                     .layout = 2,
                                     .scrollType = 0,
                                     .lineGap = 6,
                                     .columnGap = 6,
                                     .topPadding = 5,
                                     .virtual_ = true};
  auto settings = root.insertWithTag("gSetting", newGroup());
  settings.insertWithTag("imgBg", newImage("assets/newImage/scene/user/bg/bg5.png")).anchor(Bottom).sized(750, 111);
  settings.insertWithTag("_cusListView", newCusList(kSettings)).at(0, -105, Top);
  root.insertWithTag("_imgLarrow", newImage("assets/newImage/scene/clothChange/left.png")).at(-345, -254);
  root.insertWithTag("_imgRarrow", newImage("assets/newImage/scene/clothChange/right.png")).at(347, -254);
  return root;
}

/// The tabs start hidden and heaped up: the controller spreads out those that it shows.
void addHiddenTabs(Handle root, int count, int pitch) {
  auto strip = root.insertWithTag("_gTab", newGroup()).at(-334, kPanelTop - 27);
  for (int i = 1; i <= count; ++i) {
    auto tab = strip.insertWithTag(Joined("_gBtn", i), newGroup()).at(80 + pitch * (i - 1), 0).hidden();
    tab.insertWithTag(Joined("_btn", i), newTabButton(Joined("btn", i), 28));
    tab.insertWithTag(Joined("_imgRed", i), newImage(art::redDot)).at(70, -21).hidden();
  }
}

/// A popup with two tabs over an empty panel, around the origin.
Prefab createNameCheck() {
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("imgBg", newPanel(668, 950, kPanelInsets)).at(0, kPanelTop, Top);
  addHiddenTabs(root, 2, 0);
  return root;
}

/// A popup with four tabs, around the origin.
Prefab createActiveView() {
  Prefab root;
  addTallFrame(root).insertWithTag("imgTitle", newImage("assets/newImage/scene/user/title/cn_10.png"));
  addHiddenTabs(root, 4, 10);
  return root;
}

struct Speech {
  Num bubbleX = 125, bubbleWidth = 300;
  Num textX = 10, textWidth = 230, textSize = 24;
};

/// A figure who offers a reward, over an empty reward plate.
Prefab rewardPage(std::string_view backdrop, std::string_view figure, const Speech& speech = {}) {
  Prefab root;
  root.insertWithTag("imgBg", newImage(backdrop)).at(0, 423, Bottom);
  root.insertWithTag("imgFigure", newImage(figure)).at(-136, -169);
  root.insertWithTag("imgBubble", newImage(art::bubble)).at(speech.bubbleX, -312).sized(speech.bubbleWidth, 122);
  root.insertWithTag("_txtDialog", newRichText({.size = speech.textSize, .width = speech.textWidth}))
      .at(speech.textX, -318, Left);
  root.insertWithTag("imgLowerPlate", newImage("assets/newImage/scene/user/bg/bg16.png")).at(0, 231.5);
  root.insertWithTag("imgTipPlate", newImage("assets/newImage/scene/user/bg/bg8.png")).at(0, 41.92);
  root.insertWithTag("_txtTip", newRichText()).at(0, 41);
  root.insertWithTag("imgRewardPlate", newImage("assets/newImage/scene/user/bg/bg11.png")).at(0, 182).sized(600, 180);
  return root;
}

void addRewardScroll(Handle page) { page.insertWithTag("_cusScrollView", newVerticalScrollView(600, 150)).at(0, 182); }

void addClaimedMark(Handle page) {
  page.insertWithTag("_imgGet", newImage("assets/image/tip/tip22.png")).at(kRewardButtonPlace).hidden();
}

/// The reward for updating, around the origin.
Prefab createUpdateView() {
  Prefab root = rewardPage("assets/newImage/scene/user/bg/bg13.png", "assets/newImage/scene/user/other/6.png");
  addRewardScroll(root);
  addClaimedMark(root);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(kRewardButtonPlace).scaled(1.2);
  root.insertWithTag("_btnUpdate", common::newBtn_red::createBtn()).at(kRewardButtonPlace).scaled(1.2);
  return root;
}

/// The reward for sharing, around the origin.
Prefab createShareView() {
  Prefab root = rewardPage("assets/newImage/scene/user/bg/bg14.png", "assets/newImage/scene/user/other/7.png",
                           {.bubbleX = 133, .bubbleWidth = 340, .textX = -15, .textWidth = 300, .textSize = 22});
  addRewardScroll(root);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(kRewardButtonPlace).scaled(1.2).hidden();
  root.insertWithTag("_btnShare", common::newBtn_blue::createBtn()).at(kRewardButtonPlace).scaled(1.2).hidden();
  root.insertWithTag("_txtGet", newRichText({.text = "", .color = color::warning})).at(kRewardButtonPlace);
  return root;
}

/// The reward for watching an advert, around the origin.
Prefab createADView() {
  Prefab root = rewardPage("assets/newImage/scene/user/bg/bg15.png", "assets/newImage/scene/user/other/8.png");
  addClaimedMark(root);
  root.insertWithTag("_btnAD", common::newBtn_yellow::createBtn()).at(kRewardButtonPlace).scaled(1.2);
  return root;
}

void addMarginSteps(Handle row, std::string_view edge) {
  constexpr ButtonOptions kMinus{"assets/newImage/common/button/btn15.png",
                                 "assets/newImage/common/button/btn15_over.png"};
  constexpr ButtonOptions kPlus{"assets/newImage/common/button/btn14.png",
                                "assets/newImage/common/button/btn14_over.png"};
  row.insertWithTag(Joined("_btn", edge, "Sub"), newButton(kMinus)).at(-232, 24).scaled(0.8);
  row.insertWithTag(Joined("_btn", edge, "Add"), newButton(kPlus)).at(232, 24).scaled(0.8);
  row.insertWithTag(Joined("_txt", edge, "Sub"), newText()).at(-263, 24, Right);
  row.insertWithTag(Joined("_txt", edge, "Add"), newText()).at(263, 24, Left);
}

void addMarginSliders(Handle root) {
  constexpr SliderOptions kSlider{.progressBgPath = "assets/newImage/common/progress/10_bg.png",
                                  .progressPath = "assets/newImage/common/progress/10.png",
                                  .circlePath = "assets/image/other/whitePoint.png",
                                  .value = 0.5,
                                  .width = 400,
                                  .shutSetAnchor = 0};
  auto addRow = [&](std::string_view tag, Num y) {
    auto row = root.insertWithTag(tag, newGroup()).at(0, y);
    row.insertWithTag("imgPlate", newPanel(650, 125, {76, 76, 76, 76}));
    return row;
  };
  auto top = addRow("_gSliTop", 491);
  top.insertWithTag("_richText1", newBodyText()).at(0, -22);
  top.insertWithTag("_SliderTop", newSlider(kSlider)).at(0, 24);
  addMarginSteps(top, "Top");
  auto bottom = addRow("_gSliBottom", 491 + 153.8);
  bottom.insertWithTag("_SliderBottom", newSlider(kSlider)).at(0, 24);
  bottom.insertWithTag("_richText2", newBodyText()).at(0, -22);
  addMarginSteps(bottom, "Bom");
  root.insertWithTag("_maskCheck", newTouchArea(644.2339, 270.4829)).at(-318, 703.24, BottomLeft).alpha255(1);
}

void addWidthChoices(Handle root) {
  constexpr CheckBoxOptions kBox{"assets/image/scene/famousBulid/auto/off.png",
                                 "assets/image/scene/famousBulid/auto/on.png"};
  auto choices = root.insertWithTag("_gWidthSceen", newGroup()).at(0, 771.83);
  auto addChoice = [&](std::string_view boxTag, std::string_view labelTag, Num y) {
    choices.insertWithTag(boxTag, newCheckBox(kBox)).at(-290, y).sized(41, 41);
    choices.insertWithTag(labelTag, newRichText({.color = color::paleBlue})).at(-255, y, Left);
  };
  addChoice("_chkDefult", "_txtDefult", 0);
  addChoice("_chkTile", "_txtTile", 64);
}

/// The settings that fit the game to the screen, hanging from the origin.
Prefab createFullScreenView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/bg/bg303.jpg")).at(0, 810.03).sized(750, 1624);
  root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).at(0, 323.05);
  addMarginSliders(root);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(0, 932.96);
  root.insertWithTag("_txtPlan", newRichText({.size = 22, .color = color::paleBlue})).at(316, 977.96, Right);
  addWidthChoices(root);
  root.insertWithTag("_gTop", newGroup()).at(-375, 0);
  root.insertWithTag("_gBottom", common::homeBottom::createBottomView()).at(0.7761, 1481.82);
  return root;
}

/// A page of help text, around the origin.
Prefab createFaqTextView() {
  Prefab root;
  addTallFrame(root).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBg", newPanel(668, 950, kPanelInsets)).at(0, kPanelTop, Top);
  root.insertWithTag("imgHeading", newImage("assets/newImage/common/image9/img14.png"))
      .at(0, kPanelTop - 38)
      .height(50);
  root.insertWithTag("_txtTitle", newRichText({.size = 28})).at(0, kPanelTop - 38);
  auto scroll = root.insertWithTag("cusScrollView_1", newCusScrollView({660, 940})).at(0, kPanelTop + 5, Top);
  scroll.insertWithTag("_txtContent", newRichText({.size = 28, .width = 620, .color = color::name, .yDis = "12"}))
      .at(330, 24.95, Top);
  root.insertWithTag("imgFade", newImage("assets/newImage/scene/alliance/mask1.png")).at(0, 378);
  return root;
}

Prefab questionList(Prefab&& frame, int listHeight) {
  Prefab root;
  root.insertWithTag("_gBox", std::move(frame)).at(0, kFrameY).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBg", newPanel(668, listHeight + 10, kPanelInsets)).at(0, kPanelTop, Top);
  const CusListOptions list{.width = 660, .height = listHeight, .hAlign = 1, .lineGap = 10, .topPadding = 10};
  root.insertWithTag("_cusListView", newColumnList(list)).at(0, kPanelTop + 5, Top);
  root.insertWithTag("_txtTip", newRichText({.color = color::midGrey})).at(0, kPanelTop - 37);
  return root;
}

/// Two or three help questions; the top edge is level with the help text page's.
Prefab createFaqChooseView2_3() { return questionList(common::commonBox546::createCommonBox546(), 340); }

/// Four or more help questions, placed likewise.
Prefab createFaqChooseView4() { return questionList(common::commonBox946::createCommonBox946(), 740); }

/// A help question, centred on the origin.
Prefab createFaqItem() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton(art::row));
  root.insertWithTag("_txtInfo", newRichText({.size = 28}));
  return root;
}

/// The choice of an honour. The origin is the title plate.
Prefab createChoosePkHonor() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgBg", newPanel(658, 296, kPanelInsets)).at(0, 70, Top);
  root.insertWithTag("_txtTip1", newBodyText({.width = 600, .align = 0.5, .yDis = "10"})).at(0, 170);
  root.insertWithTag("_txtTip2", newBodyText({.align = 0.5, .yDis = "10"})).at(-65, 265, Right);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-160, 430);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(160, 430);
  root.insertWithTag("_gComboBox", newGroup()).at(60, 265);
  return root;
}

/// The popup that sends a red packet. The origin is the title plate.
Prefab createSendRedPacket() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgBg", newPanel(658, 250, kPanelInsets)).at(0, 366, Bottom);
  root.insertWithTag("_txt_tip1", newBodyText({.align = 0.5, .yDis = "3"})).at(0, 80);
  root.insertWithTag("_img_gold", newImage(art::gold)).at(0, 80);
  root.insertWithTag("_txt_tip2", newBodyText({.size = 30, .align = 0.5, .yDis = "10"})).at(0, 245);
  root.insertWithTag("_img_refresh", newImage("assets/newImage/scene/user/btn/btn5.png")).at(0, 245);
  root.insertWithTag("_btn_send", common::newBtn_yellow::createBtn()).at(0, 430);
  root.insertWithTag("_txt_tip3", newRichText({.color = color::midGrey, .align = 0.5})).at(340, 530, Right);
  root.insertWithTag("_txt_tip4", newRichText({.size = 30, .color = color::warning, .align = 0.5})).at(0, 430);
  return root;
}

/// The red-packet corner, from its bottom right corner.
Prefab createBtnRedPacket() {
  Prefab root;
  root.insertWithTag("imgStrip", newImage("assets/image/image9/image65.png")).anchor(BottomRight).sized(240, 60);
  root.insertWithTag("_txt_times", newBodyText({.width = 280, .align = 1, .yDis = "2"})).at(-5, -30, Right);
  root.insertWithTag("_g_btnRedPacket", newGroup()).at(-60, -120);
  return root;
}

/// The arrows that fold and expand the rare treasures, both on the origin.
Prefab createQiZhenBtn() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow4.png";
  Prefab root;
  root.insertWithTag("_img_fold", newImage(kArrow)).mirrored();
  root.insertWithTag("_img_expand", newImage(kArrow));
  return root;
}

}  // namespace

FABS_MODULE(createChooseActivatingView, createActivatingItem, createGbottom, createNameCheck, createActiveView,
            createUpdateView, createShareView, createADView, createFullScreenView, createFaqTextView,
            createFaqChooseView2_3, createFaqChooseView4, createFaqItem, createChoosePkHonor, createSendRedPacket,
            createBtnRedPacket, createQiZhenBtn);
// The frames of these popups stand 575 above their origin, which lies near the middle of the 1166-high ones, and so
// does that of the 946-high question chooser, its top level with the text view's. The update, share and advert views
// are laid out about their origin, their backdrop standing on a line 423 below it.
FABS_PLACE(popup, createChooseActivatingView, createNameCheck, createActiveView, createUpdateView, createShareView,
           createADView, createFaqTextView, createFaqChooseView4);
// The 546-high question chooser's frame stands 575 above its origin too, so that its top lies level with the text
// view's: the whole popup lies above its origin, the screen's middle.
FABS_PLACE(popup.offCentre(edge::top,
                           "its 546-high frame is placed 575 above the origin, its top level with the text view's, "
                           "so the whole popup lies above the origin"),
           createFaqChooseView2_3);
// "One activation row, 650 wide, its origin at its top centre".
FABS_PLACE(in("createChooseActivatingView", "_cusScrollView").box(650, 0).origin(325, 0), createActivatingItem);
// The honour chooser and the red-packet popup have the 546-high shared frame at their origin, hanging from it.
FABS_PLACE(centred, createChoosePkHonor, createSendRedPacket);
// The question lists show "a one-column list of question rows", "660 by 340", each "a button `_btn` centred on the
// origin" at its "natural size": its origin stands on the list's centre line, so a row is stated the list's width
// around it. No height is given.
FABS_PLACE(in("createFaqChooseView2_3", "_cusListView").box(660, 0).centredOnOrigin(), createFaqItem);
// "The origin is the bottom-right corner of the strip image ... (240 by 60, anchored at its bottom-right corner"; no
// holder is named.
FABS_PLACE(row.box(240, 60, 240, 60), createBtnRedPacket);
// "Two images ... at the origin", the fold and the expand arrow, with no frame or container; no holder or place is
// given.
FABS_PLACE(row, createQiZhenBtn);
// The profile panel "is built to stand at the foot of a screen: all its parts lie above its origin, which is the
// panel's bottom centre".
FABS_PLACE(atBottom(375), createGbottom);
// The settings page: "the root's origin is the page's top centre", its background's "top edge" "2 above the origin
// line".
FABS_PLACE(at(375, 0).larger(edge::bottom.onShort(),
                             "the home tab bar stands below a short screen's foot, within the background"),
           createFullScreenView);
}  // namespace assets::fabs::home::userView::userViewFabs
