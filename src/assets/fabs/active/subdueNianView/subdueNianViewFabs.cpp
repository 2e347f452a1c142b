// The Nian beast event and its popups.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::subdueNianView::subdueNianViewFabs {
namespace {

using namespace draws;

Owned newCaption() { return newIconCaption(56); }

Owned newInfoPlate(Num height) { return newSprite9Image({art::row, {27, 207, 27, 207}, natural, height}); }

void addBeast(Handle root) {
  auto hitArea = root.insertWithTag("_gBoss", newGroup()).at(375, getRelativeOffsetMiddleY(218));
  hitArea.insertWithTag("rectBoss", newTouchArea(750, 412));
  const Point middle{375, getRelativeOffsetMiddleY(667)};
  root.insertWithTag("_gBossSke", newGroup()).at(middle);
  root.insertWithTag("_gBossLight1", newGroup()).at(middle).scaled(2);
  root.insertWithTag("_gBossLight2", newGroup()).at(middle).scaled(2);
}

void addRankStrip(Handle panel) {
  constexpr RichTextOptions kDarkText{.size = 22, .color = {26, 17, 4}};
  auto strip = panel.insertWithTag("gRank", newGroup()).at(375, -802);
  strip.insertWithTag("img_1",
                      newSprite9Image({"assets/newImage/scene/subdueNian/image/image2.png", {17, 124, 17, 124}, 492}));
  strip.insertWithTag("_rtxtRank", newRichText(kDarkText)).at(-215, 0, Left);
  strip.insertWithTag("_rtxtScore", newRichText(kDarkText)).at(21, 0, Left);
}

Handle addTipBubble(Handle icon, int number, Num height, Num textY) {
  auto bubble = icon.insertWithTag(Joined("_gIntroChat", number), newGroup());
  bubble.insertWithTag("img_1", newImage(art::bubble)).sized(300, height);
  auto text = newRichText({.width = 270, .color = color::name, .valign = 0.5});
  bubble.insertWithTag(Joined("_rTxtBTip", number), std::move(text)).at(0, textY);
  return bubble;
}

void addTips(Handle panel) {
  auto tips = panel.insertWithTag("GroupTip", newGroup()).at(140, -910);
  auto defence = tips.insertWithTag("_gDefend", newGroup());
  defence.insertWithTag("img_1", newImage("assets/newImage/scene/subdueNian/image/image5.png"));
  addTipBubble(defence, 3, 150, -12).at(94, -105);
  auto buff = tips.insertWithTag("_gBuff", newGroup()).at(65, 0);
  buff.insertWithTag("img_1", newImage("assets/newImage/scene/subdueNian/image/image4.png"));
  addTipBubble(buff, 2, 100, -9).at(107, -76);
}

void addExperience(Handle panel) {
  auto experience = panel.insertWithTag("_gProgress", newGroup()).at(58, -1086);
  auto upright = experience.insertWithTag("group_1", newGroup()).rotated(-90);
  upright.insertWithTag("img_1",
                        newSprite9Image({"assets/newImage/scene/subdueNian/other/pro_bg1.png", {17, 19, 17, 19}, 300}));
  const ProgressOptions bar{.sBgPath = "assets/newImage/scene/chickenBattle/other/imgNone.png",
                            .sProgressPath = "assets/newImage/scene/subdueNian/other/pro1.png",
                            .iBgWidth = 302};
  upright.insertWithTag("_pbExp", newProgress(bar)).setValue(50);
  upright.insertWithTag("_imgProLight1", newImage("assets/newImage/scene/subdueNian/other/proLight1.png")).width(302);

  auto marker = experience.insertWithTag("_gBq", newGroup()).at(0, 115).scaled(0.7);
  marker.insertWithTag("_gLightBq1", newGroup()).at(0, -25);
  marker.insertWithTag("_gLightBq2", newGroup()).at(0, -30);
  marker.insertWithTag("imgBq1", newImage("assets/newImage/scene/subdueNian/other/proPoint.png"));

  auto dial = experience.insertWithTag("gPan", newGroup()).at(0, 171);
  dial.insertWithTag("img_1", newImage("assets/newImage/scene/subdueNian/image/image3.png"));
  dial.insertWithTag("_gNumExp", newGroup());
  dial.insertWithTag("img_2", newImage(kLabelStrip)).at(0, 44).width(146);
  dial.insertWithTag("_txtTipExp", newStrokeText({.size = 26, .color = {255, 238, 206}, .strokeColor = {32, 33, 38}}))
      .at(0, 44);
}

void addAwardButton(Handle panel) {
  auto award = panel.insertWithTag("_groupAward", newGroup()).at(675, -909);
  award.insertWithTag("_btnAward", newTintButton("assets/newImage/scene/subdueNian/button/btn3.png"));
  award.insertWithTag("_btnAwardOpen", newTintButton("assets/newImage/scene/subdueNian/button/btn4.png"));
  award.insertWithTag("_bmAward", newCaption()).at(0, 30);
  auto badge = award.insertWithTag("_gAward", newGroup()).at(43, -56);
  badge.insertWithTag("imgTip", newImage("assets/image/other/numtip.png"));
  badge.insertWithTag("_txtAwardNum", newText({.text = "99+", .size = 30, .color = {161, 77, 53}})).at(0, -2);
}

void addBottomButtons(Handle root) {
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  auto mission = bottom.insertWithTag("gMission", newGroup()).at(100, 1262);
  mission.insertWithTag("_btnMission", newTintButton("assets/newImage/scene/vtQiqinshi/image/btn4.png"));
  mission.insertWithTag("_bmMission", newCaption()).at(0, 30);
  mission.insertWithTag("_imgRedMission", newImage(art::redDot)).at(42, -42);
  auto info = bottom.insertWithTag("gInfo", newGroup()).at(650, 1262);
  info.insertWithTag("_btnInfo", newTintButton("assets/newImage/scene/subdueNian/button/btn2.png"));
  info.insertWithTag("_bmInfo", newCaption()).at(0, 30);

  auto produce = bottom.insertWithTag("_gCostProp", newGroup()).at(375, 1237);
  auto button = produce.insertWithTag("GroupBtn", newGroup()).at(0, 13);
  button.insertWithTag("_btnProduce", newButton({.default_ = "assets/newImage/scene/subdueNian/button/btn1.png"}));
  produce.insertWithTag("img_1", newImage("assets/newImage/scene/servant/image/1.png")).at(0, 78).height(30);
  produce.insertWithTag("_richTextCost", newRichText()).at(-12, 78);
  produce.insertWithTag("_btnAddProp", newOverButton(art::addButton)).at(100, 76).scaled(0.9);
}

/// Main screen, full screen. The weapon layer lies over everything, the top bar included.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/subdueNian/bg/bg2.jpg"));
  addBeast(root);
  root.insertWithTag("_gNotice", newGroup()).at(375, 89);

  auto panel = root.insertWithTag("_gUP", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  panel.insertWithTag("imgConBg", newImage("assets/newImage/scene/subdueNian/image/image1.png"))
      .at(375, -431)
      .sized(750, 941);
  addRankStrip(panel);
  addTips(panel);
  addExperience(panel);
  addAwardButton(panel);

  addBottomButtons(root);
  auto bar = root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::title}));
  bar.insertWithTag("_imgKf", newImage(kCrossServerMark));
  root.insertWithTag("gContent", newGroup()).insertWithTag("_groupWeapon", newGroup());
  return root;
}

/// A weapon on the board, centred on the origin.
Prefab createWeapontem1() {
  Prefab root;
  root.insertWithTag("_gIconBg", newGroup());
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_gLv", newGroup()).at(0, 48);
  root.insertWithTag("_iconLight", newImage("assets/newImage/scene/subdueNian/other/light.png"));
  return root;
}

/// A bag on the board, centred on the origin.
Prefab createBagtem() {
  Prefab root;
  root.insertWithTag("imgIcon", newImage("assets/newImage/scene/subdueNian/other/bag.png"));
  root.insertWithTag("_gBagPro", newGroup()).at(-3, -2);
  root.insertWithTag("_txtNum", newText({.text = "11/20", .size = 22})).at(0, 35);
  root.insertWithTag("_gLight", newGroup());
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(49, -47);
  root.insertWithTag("_gTapFinger", newGroup()).at(42, 14).scaled(0.7);
  return root;
}

/// The guide over the main screen, full screen.
Prefab createGuideView() {
  Prefab root;
  auto arrow = root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/treasureShip/image/image14.png"));
  arrow.at(140, getRelativeOffsetY(413)).rotated(180);
  root.insertWithTag("_guChat1", newGroup()).at(470, 709);
  root.insertWithTag("_guChat2", newGroup()).at(470, 935);
  root.insertWithTag("_gFinger", newGroup());
  root.insertWithTag("_gMask", newGroup());
  return root;
}

/// Award popup, full screen; its red dot stands 70 right of and 24.3 above the first tab's centre, as in the family.
Prefab createAwardView() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab2", 289}}, .dots = {{1, 195, 109.7}}, .titleSize = 40});
}

/// A rank row, centred on the origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// The popup that explains weapons and bags, centred on the origin.
Prefab createInfoListView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -583);
  frame.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("img_1", newPanel(647, 950));
  addTwoTabs(root, 82).at(-322, -501);
  root.insertWithTag("img_2", newImage("assets/newImage/common/image9/img14.png")).at(0, -451);
  root.insertWithTag("_txtTip", newText()).at(0, -451);
  root.insertWithTag("_CusListView_8", newColumnList({.width = 645, .height = 900, .hAlign = 1, .lineGap = 15}))
      .at(0, -428, Top);
  return root;
}

/// A weapon's row of that popup, from its top left corner.
Prefab createWeapontem3() {
  constexpr std::string_view kTextPanel = "assets/newImage/scene/subdueNian/image/image6.png";
  Prefab root;
  root.insertWithTag("img_1", newInfoPlate(353)).at(4, 0, TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(319, 73);
  auto texts = root.insertWithTag("gBg", newGroup()).at(319, 177);
  texts.insertWithTag("_imgConBg", newSprite9Image({kTextPanel, {22, 27, 22, 27}, 590, 128})).at(0, -18, Top);
  texts.insertWithTag("_imgToTop", newImage("assets/newImage/scene/subdueNian/image/image7.png")).at(0, -26);
  texts.insertWithTag("_rtxtName", newRichText({.color = color::highlight})).at(-285, -5, TopLeft);
  texts.insertWithTag("_rtxtIntro", newRichText({.size = 22, .width = 570, .color = color::grey}))
      .at(-285, 21, TopLeft);
  texts.insertWithTag("_rtxtEffect", newRichText({.size = 22, .width = 570})).at(-285, 77, TopLeft);
  return root;
}

/// A bag's row of that popup, from its top left corner.
Prefab createBagItem() {
  Prefab root;
  root.insertWithTag("img_1", newInfoPlate(170)).anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(84, 90);
  root.insertWithTag("_rtxtName", newRichText({.color = color::amber})).at(148, 45, TopLeft);
  root.insertWithTag("_rtxtIntro", newRichText({.width = 469, .color = color::detail})).at(148, 82, TopLeft);
  return root;
}

/// Got-award popup; the origin is its top centre.
Prefab createGetAwardView() {
  return families::gotAwardPopup(
      {.title = "assets/newImage/common/title/cn_title_jgjl.png", .height = 505, .message = {.y = 242}, .iconY = 297});
}

/// What came out of a bag; the origin is the panel's top centre.
Prefab createBagAwardView() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/image/scene/lingyange/box/box5.png")).anchor(Top).sized(750, 292);
  root.insertWithTag("img_2", newImage("assets/image/scene/lingyange/other/other1.png"));
  root.insertWithTag("_txtTitle", newText({.size = 32, .color = color::yellow})).at(0, -5);
  root.insertWithTag("_txtTip1", newRichText({.size = 26, .color = color::name, .align = 0.5})).at(0, 53, Top);
  root.insertWithTag("_gIcon", newGroup()).at(0, 155);
  root.insertWithTag("_txtTip2", newRichText({.size = 26, .width = 700, .color = {255, 240, 221}, .align = 0.5}))
      .at(0, 234, Top);
  families::addBannerNote(root, "_txtTip3").at(0, 320);
  return root;
}

/// The choice of an award, without a close button. The origin is the title plate.
Prefab createChooseAwardView() {
  Prefab root;
  root.insertWithTag("img_1", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 736})).at(0, -38, Top);
  auto title = root.insertWithTag("gTop", newGroup());
  title.insertWithTag("img_1", newImage(art::titlePlate));
  title.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("img_2", newPanel(660, 460)).at(0, 100, Top);
  root.insertWithTag("_txtInfo", newText({.color = color::body})).at(-330, 77, Left);
  const CusListOptions cells{
      .width = 650, .height = 450, .hAlign = 1, .columnCount = 3, .lineGap = 15, .columnGap = 15};
  root.insertWithTag("_CusListView_13", newGridList(cells)).at(0, 105, Top);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(0, 630);
  return root;
}

/// A cell of that choice, from its top left corner.
Prefab createChooseAwardItem() {
  Prefab root;
  root.insertWithTag("_btnBox", newTintButton("assets/newImage/scene/prop/img5.png")).anchor(TopLeft);
  root.insertWithTag("gCenter", newGroup()).at(99, 115).insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_txtName", newText({.size = 22, .color = {255, 225, 186}})).at(99, 31);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png")).at(99, 115);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createWeapontem1, createBagtem, createGuideView, createAwardView, createRankViewItem,
            createInfoListView, createWeapontem3, createBagItem, createGetAwardView, createBagAwardView,
            createChooseAwardView, createChooseAwardItem);
// The guide overlay of the main screen.
FABS_PLACE(screen, createGuideView);
// The information popup's inner panel is centred on its origin.
FABS_PLACE(popup, createInfoListView);
// "The weapon item `createWeapontem1` (icon, level and light)" goes into the main screen's weapon layer
// `_groupWeapon`, "empty, in the plain group `gContent` at the root's origin", one of the groups "for the screen
// controllers to fill (... the weapons ...)". Where in the layer the controller puts each weapon is not given: an item
// waits on the layer's origin, the screen's top-left corner, until the controller moves it.
FABS_PLACE(in("createMainView", "_groupWeapon")
               .larger(edge::left | edge::top,
                       "an item waits on the weapon layer's origin, the screen's top-left corner"),
           createWeapontem1);
// "The bag item `createBagtem` (bag image, progress, count, light, red dot and tap hint)", its bag image "at the
// origin": no holder or place is given for it.
FABS_PLACE(row, createBagtem);
// The rank row, 630 by 65 and centred on its origin, in a list that nothing names.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The bag award and got-award panels hang from their origin, and the choice popup's own frame does, 38 above it, in
// the manner of the shared frames.
FABS_PLACE(centred, createBagAwardView, createChooseAwardView, createGetAwardView);
// The award popup, a full-screen page under the award top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// "The full-screen main screen", its background "centred at x 375 and `layout.getRelativeOffsetMiddleY(667)`".
FABS_PLACE(
    screen.larger(edge::left | edge::bottom,
                  "the content panel reaches 40 below the design bottom edge, and the progress plate 15 past the left"),
    createMainView);
// The bag and weapon rows, each on a background "anchored at its top-left corner", "170 high" and "353 high".
// The bag row shares the weapon row's list and backdrop art and states no width of its own, so it stands as wide as
// the weapon row, and the two rows' origins stand at one place across their list.
FABS_PLACE(in("createInfoListView", "_CusListView_8").box(638, 170), createBagItem);
// "A plain group `gBg`, 319 right of and 177 below the origin, holds the text panel and the texts": a row 638 wide.
FABS_PLACE(in("createInfoListView", "_CusListView_8").box(638, 353), createWeapontem3);
// "The award cell, laid out from its top-left corner", its icon in "the plain group `gCenter`, which stands at (99,
// 115)" and its name "centred at (99, 31)": a cell 198 wide, three to a row.
FABS_PLACE(in("createChooseAwardView", "_CusListView_13").box(198, 0).origin(0, 0), createChooseAwardItem);
}  // namespace assets::fabs::active::subdueNianView::subdueNianViewFabs
