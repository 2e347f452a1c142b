// The FJ line's building-map search and its prizes.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"
#include "assets/fabs/common/families/prizeCards.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/searchMap.hpp"
#include "assets/fabs/common/families/titleBand.hpp"

namespace assets::fabs::active::fjMeifuSearchView::fjMeifuSearchFabs {
namespace {

/// The search map, full screen. It offers two maps, each with an empty layer for createMapBuild.
Prefab createMainView() {
  Prefab root = families::searchBackdrop();
  const ScrollViewOptions sideways{.width = 750, .height = getRelativeOffsetY(1334), .verticalScrollDisabled = true};
  auto view = root.insertWithTag("_cusScrollView", newCusScrollView(sideways)).at(0, 0.5 * H(), Left);
  auto tallMap = view.insertWithTag("gMap", newGroup()).at(0, getRelativeOffsetMiddleY(150));
  auto picture = tallMap.insertWithTag("imgMap", newImage("assets/newImage/scene/fjMeifuSearch/bg/bg1.jpg"));
  picture.at(0, 527.8066, Left).sized(1865, 1624);
  tallMap.insertWithTag("_gBuild", newGroup());

  auto map =
      families::addSearchMap(root, "_cusScrollView2", "gMap2", "assets/newImage/scene/fjMeifuSearch/bg/bg1_558.png");
  map.at(0, getRelativeOffsetMiddleY(0)).insertWithTag("_gBuild2", newGroup());
  families::addSearchOverlay(root);
  return root;
}

/// The twenty buildings; the origin is the map's top-left corner.
Prefab createMapBuild() {
  Prefab root;
  families::addSearchBuildings(root);
  return root;
}

Handle addDrawCheck(Handle draw, std::string_view tag, std::string_view buttonTag, std::string_view labelTag) {
  auto check = draw.insertWithTag(tag, newGroup());
  check.insertWithTag("imgCheck", newImage("assets/newImage/scene/defendCity/bg/img8.png")).width(160);
  check.insertWithTag(buttonTag, newOverButton(art::tickBox)).at(-30.7648, 0.54);
  check.insertWithTag(labelTag, newText({.text = "5×", .color = {205, 188, 168}})).at(18, 0.4587);
  return check;
}

void addCompassDraw(Handle root) {
  auto bottom = root.insertWithTag("Group_256", newGroup()).at(0, 1334);
  auto draw = bottom.insertWithTag("_gDraw", newGroup()).at(374.9998, getRelativeOffsetY(-155.3459));
  draw.insertWithTag("_gSinan", newGroup());
  draw.insertWithTag("_imgFind", newImage("assets/newImage/scene/fjMeifuSearch/tip/cn_tip1.png")).at(-1.7203, -74.1566);
  draw.insertWithTag("_rectTap", newTouchArea(138.4506, 136.7029)).at(-2.3937, -67.478);
  draw.insertWithTag("img_63", newImage(art::plate)).at(0.8742, 32.3332);
  draw.insertWithTag("_rtxtNum", newRichText()).at(0, 32);
  addDrawCheck(draw, "_gCheck", "_btnCheck", "_txtOneKeyTip").at(-129.6069, 90);
  addDrawCheck(draw, "_gCheckAnim", "_btnCheckAnim", "_txtSkip").at(110.6706, 90);
}

/// One region with the compass that searches it, full screen.
Prefab createRegionView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  for (std::string_view tag : {"img_117_0", "img_117"}) families::addSearchShade(root, tag, 420).at(375, 74.47168);
  addCompassDraw(root);
  root.insertWithTag("_gOther", newGroup()).at(0, 1334);
  root.insertWithTag("_gMap", newGroup()).at(0.5 * W(), getRelativeOffsetMiddleY(607.8345));
  root.insertWithTag("_gFind", newGroup()).at(0.5 * W(), getRelativeOffsetMiddleY(607.83));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 37);
  return root;
}

/// A box of a region, centred on the origin.
Prefab createBoxItem() {
  Prefab root;
  root.insertWithTag("img_66", newImage("assets/newImage/scene/fjMeifuSearch/image/image1.png"));
  root.insertWithTag("_gBox", newGroup());
  auto arrow = root.insertWithTag("_gArrow", newGroup());
  arrow.insertWithTag("_imgArrow", newImage("assets/newImage/scene/fjMeifuSearch/image/image5.png"));
  root.insertWithTag("_gAnim", newGroup());
  root.insertWithTag("_gAward", newGroup());
  return root;
}

/// A region's building and rewards; the origin is the title plate.
Prefab createRegionReward() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("img_41", newPanel(667, 287.0782)).at(-0.0008, 112.0783, Top);
  root.insertWithTag("_txtTip1", newText({.color = color::grey})).at(-327.0153, 79.0071, Left);
  root.insertWithTag("_txtTip2", newText({.color = color::highlight})).at(-100.8069, 151.7774, Left);
  root.insertWithTag("_gBuild", newGroup()).at(-214.0401, 257.105);
  root.insertWithTag("rect_8", newRect({179.4297, 40.1022, color::black})).at(-214.0401, 378.107, Bottom).alpha255(127);
  root.insertWithTag("_txtName", newText({.color = color::highlight})).at(-214.0401, 358.0559);
  const ScrollViewOptions rewards{.width = 417, .height = 183, .horizontalScrollDisabled = true};
  root.insertWithTag("_cusScrollView", newCusScrollView(rewards)).at(-100.7831, 176.3337, TopLeft);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(-0.0002, 452.0755);
  return root;
}

/// The review of all rewards, with four tabs; the origin is the title plate.
Prefab createRewardReview() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("img_152", newPanel(667, 967.0416)).at(0.0005, 115.4961, Top);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-248, 86);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(164.9996, 0);
  tabs.insertWithTag("_btn3", newTabButton("btn2", 28)).at(329.9993, 0);
  tabs.insertWithTag("_btn4", newTabButton("btn2", 28)).at(494.1898, -0.1294);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(-170.4881, 60.3448);
  root.insertWithTag("_gContent", newGroup()).at(0.2415, 116.9709);
  return root;
}

/// A page of that review with a line over a scroll view; the origin is its top centre.
Prefab createChangeView() {
  Prefab root;
  root.insertWithTag("txt_111", newText()).at(-314.7586, 25.4567, Left);
  root.insertWithTag("_cusScrollView", newCusScrollView({642, 906})).at(0.0023, 48.3291, Top);
  return root;
}

/// A page of that review with a list; the origin is its top centre.
Prefab createRewardView() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 667, .height = 950, .hAlign = 1})).at(0, -0.0001, Top);
  return root;
}

void addProgressRow(Handle root) {
  auto row = root.insertWithTag("gPro", newGroup()).at(375, -1160);
  const Sprite9Options frame{"assets/newImage/scene/dragonWish/image/img4.png", {10, 7, 10, 7}, 479.4634};
  row.insertWithTag("img_37", newSprite9Image(frame)).at(7.0001, 0);
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/20.png",
                            .sProgressPath = "assets/newImage/common/progress/20_green.png",
                            .iBgWidth = 429.1683};
  row.insertWithTag("_progress", newProgress(bar)).at(6.2786, 0.0085).setValue(50).rotated(-0.0147);
  row.insertWithTag("img_2", newImage("assets/newImage/scene/fjMeifuSearch/image/image2.png")).at(-272.1533, -1.0471);
  row.insertWithTag("img_3", newImage("assets/newImage/scene/fjMeifuSearch/image/image6.png")).at(266.0914, 0);
  row.insertWithTag("_rtxtPro", newRichText({.size = 20, .color = color::yellow})).at(266.0913, 16.4744);

  row.insertWithTag("_gReward", newGroup()).at(-272.1532, -1.0471);
  const Sprite9Options namePlate{"assets/newImage/common/image9/img101.png", {11, 18, 11, 18}, 102.9303};
  auto plate = row.insertWithTag("img_72", newSprite9Image(namePlate)).at(-272.1532, 57.359);
  const TextOptions name{.size = 20, .color = color::yellow, .change_comp = plate, .change_w = 1, .change_ow = 88};
  row.insertWithTag("_txtName", newText(name)).at(-272.1533, 57.359);
  row.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip4.png")).at(-270.0058, 8.2657);
}

/// The time, the progress and the corner buttons. The origin is the design canvas's bottom-left corner, `_gOther`.
Prefab createOtherView() {
  Prefab root;
  auto time = root.insertWithTag("gTime", newGroup()).at(375, -1227.018);
  time.insertWithTag("img_116", newImage(art::shade)).height(53.7245);
  time.insertWithTag("_rtxtTime", newRichText());
  addProgressRow(root);

  const BMTextOptions caption{.font = font::btnTitle, .charSpace = -5};
  auto shop = root.insertWithTag("_gShop", newGroup()).at(79, getRelativeOffsetY(-130.2238));
  shop.insertWithTag("_btnShop", newTintButton("assets/newImage/scene/fjMeifuSearch/button/btn1.png"));
  shop.insertWithTag("_bmShop", newBMText(caption)).at(-0.0006, 30.8961);
  shop.insertWithTag("_imgRedShop", newImage(art::redDot)).at(45.3584, -35.8898);
  root.insertWithTag("_gNotice", newGroup()).at(375, getRelativeOffsetY(-19));
  auto reward = root.insertWithTag("gReward", newGroup()).at(663.325, getRelativeOffsetY(-131.4512));
  reward.insertWithTag("_btnReward", newTintButton("assets/newImage/scene/fjMeifuSearch/button/btn2.png"));
  reward.insertWithTag("_bmReward", newBMText(caption)).at(-0.0005, 30.8964);
  reward.insertWithTag("_imgRedReward", newImage(art::redDot)).at(42.3582, -34.6624);
  return root;
}

/// A building and its rewards; the origin is the top-left corner.
Prefab createRewardItem() {
  Prefab root;
  const Sprite9Options card{art::card, {26, 29, 26, 29}, 665, 309.0792};
  root.insertWithTag("_imgBg", newSprite9Image(card)).at(-1.0421, 0.0016, TopLeft);
  root.insertWithTag("_gReward", newGroup()).at(220.2195, 71.1139);
  root.insertWithTag("_gBuild", newGroup()).at(117.0798, 154.783);
  root.insertWithTag("rect_6", newRect({176.7592, 44.7615, color::black})).at(117.0789, 253.8266).alpha255(83);
  root.insertWithTag("_txtTip1", newText({.color = color::highlight})).at(216.5198, 46.4579, Left);
  root.insertWithTag("_txtTip2", newText({.size = 20, .width = 409.6389, .color = color::grey}))
      .at(218.5193, 233.9211, Left);
  root.insertWithTag("_txtTip3", newRichText({.size = 22, .color = color::grey})).at(637.0466, 46.4578, Right);
  root.insertWithTag("_txtName", newText({.color = color::highlight})).at(117.0793, 255.0562);
  return root;
}

/// Preview card of plain awards; the origin is the top-left corner.
Prefab createPreItem1() { return families::awardPrizeCard(); }

/// Preview card of a skin; the origin is the top-left corner.
Prefab createPreItem2() { return families::skinPrizeCard(); }

/// Preview card of a role with a halo; the origin is the top-left corner.
Prefab createPreItem3() { return families::rolePrizeCard(); }

/// A book of a preview card's list; the origin is the top-left corner.
Prefab createPreBookItem() { return families::bookPreviewItem(); }

/// The banner of a main prize over further awards, which hangs from the origin.
Prefab createGetAwardView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/treasureShip/image/img70.png";
  Prefab root;
  families::addBanner(root, "_imgBg", 746.7204).at(-0.0135, -0.0013);
  families::addBannerTitle(root).at(0, 162.9248);
  auto note = root.insertWithTag("gNote", newGroup()).at(0, 250.6805);
  note.insertWithTag("_txtInfo", newBodyText({.width = 700, .align = 0.5})).at(0.0007, 1.0012);
  note.insertWithTag("_gMIcon", newGroup()).at(0, 99.7836);

  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, 450);
  bottom.insertWithTag("imgTipBg", newImage(art::shade)).sized(257, 45);
  bottom.insertWithTag("imgR", newImage(kOrnament)).at(210, 10).mirrored();
  bottom.insertWithTag("imgL", newImage(kOrnament)).at(-210, 10);
  bottom.insertWithTag("_txtATip", newRichText({.color = color::name}));
  auto awards = bottom.insertWithTag("_cusScrollView", newCusScrollView({750, 290})).at(0, 39.456, Top);
  awards.insertWithTag("_rt_tap", newTouchArea(750, 290)).at(0, 290, BottomLeft);
  awards.insertWithTag("_gAward", newGroup()).at(375, 10);
  return root;
}

/// The guide's words on a picture, centred on the origin.
Prefab createGuideView() {
  Prefab root;
  root.insertWithTag("imgScene", newImage("assets/newImage/scene/fjMeifuSearch/bg/bg4.jpg")).sized(750, 1624);
  families::addTitleBand(root, 178.3667);
  root.insertWithTag("_txtTip1", newText({.width = 642.1064, .color = color::body, .align = "center"}))
      .at(0.0018, -7.1282);
  root.insertWithTag("_txtTip2", newText({.color = color::grey})).at(365.7184, 89.2156, Right);
  return root;
}

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::framed); }

/// A tip over two buttons, centred on the origin.
Prefab createTipView() {
  Prefab root;
  const Sprite9Options bar{"assets/newImage/common/bg/11.png", {98, 247, 98, 247}, 750, 226.7098};
  root.insertWithTag("imgBg", newSprite9Image(bar)).at(-0.0002, 0);
  root.insertWithTag("_txtTip", newText({.size = 26})).at(-0.0002, -21);
  root.insertWithTag("_btnHalo", common::newBtn_blue::createBtn()).at(-170, 60);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(170, 60);
  return root;
}

void addServantPlates(Handle panel) {
  panel.insertWithTag("img_1", newImage("assets/newImage/scene/fjMeifuSearch/image/img9.png"))
      .at(0, 105.6024)
      .sized(750, 560);
  const Sprite9Options strip{"assets/newImage/scene/lingyange/box/box1.png", {15, 146, 15, 146}, 639.3673, 40.0041};
  panel.insertWithTag("_imgEBg", newSprite9Image(strip)).at(-0.0022, -300.5013, Top);
  panel.insertWithTag("_rtxtBtip", newBodyText({.size = 22})).at(0, -281.8061);
  panel.insertWithTag("imgLine2", newImage("assets/newImage/common/line/line14.png"))
      .at(0, -257.5022)
      .width(610)
      .hidden();
  panel.insertWithTag("img_2", newImage(art::headingPlate)).at(0.0001, -238.7535);
  panel.insertWithTag("img_3", newImage("assets/newImage/common/image9/img25.png"))
      .at(-0.004, -188.109)
      .width(534.6672);
  panel.insertWithTag("img_4", newImage("assets/newImage/common/tip/tip65.png")).at(165.2241, -119.3127).scaled(0.7);
  panel.insertWithTag("img_4_0", newImage("assets/newImage/common/tip/tip66.png")).at(-161.0661, -117.033).scaled(0.7);
  panel.insertWithTag("img_6", newImage("assets/newImage/scene/summerPalace/tip/cn_tip10.png")).at(0, 99.2872);
}

void addServantColumns(Handle panel) {
  const RichTextOptions heading{.size = 26, .color = {255, 192, 0}};
  const RichTextOptions column{.width = 257.4205, .align = 0.5};
  const StrokeTextOptions title{.size = 26, .color = {255, 218, 171}, .strokeColor = color::blackOutline};
  panel.insertWithTag("_txt_title", newStrokeText(title)).at(0, -241.7243);
  panel.insertWithTag("_strTipPlan", newRichText({.size = 22, .width = 550.3619, .align = 0.5})).at(-6.6099, -187.5342);
  panel.insertWithTag("_strBook", newRichText(heading)).at(164.336, 17.0883);
  panel.insertWithTag("_strHalo", newRichText(heading)).at(-173.5902, 15.8616);
  panel.insertWithTag("_strQzText", newRichText(column)).at(-176.0039, -81.8631, Top);
  panel.insertWithTag("_strServantTc", newRichText(column)).at(156.3391, -81.8632, Top);
  panel.insertWithTag("_strHaloNum", newRichText()).at(-173.5893, 312.6172);
  const CusListOptions books{.width = 222, .height = 184, .hAlign = 1, .columnCount = 3};
  panel.insertWithTag("_CusListBookView", newGridList(books)).at(50.7047, 224.8593, BottomLeft);
  panel.insertWithTag("_gHalo", newGroup()).at(-174.3445, 177.2067);
  panel.insertWithTag("_strFormat", newRichText(heading)).at(161.5627, 244.9044);
  panel.insertWithTag("_gPropIcon", newGroup()).at(159.9687, 314.084).scaled(0.7);
}

/// Tall preview card of a servant with halo and books; the origin is the top-left corner.
Prefab createPreItem4() {
  Prefab root;
  families::addPrizeCardBackground(root, 1128.609, "imgBg").at(0, -0.0134);
  families::addPrizeRoleScene(root);
  auto panel = root.insertWithTag("group3", newGroup()).at(332.5, 704.8788);
  addServantPlates(panel);
  addServantColumns(panel);
  return root;
}

/// The story's opening, centred on the origin.
Prefab createOpenStroy() { return families::storyOpener(); }

}  // namespace

FABS_MODULE(createMainView, createMapBuild, createRegionView, createBoxItem, createRegionReward, createRewardReview,
            createChangeView, createRewardView, createOtherView, createRewardItem, createPreItem1, createPreItem2,
            createPreItem3, createPreBookItem, createGetAwardView, createGuideView, createBigNotice, createTipView,
            createPreItem4, createOpenStroy);
// The search map screen and the region view, each a full screen.
FABS_PLACE(screen, createMainView, createRegionView);
// "The building layer", whose buildings are "measured from the building layer's origin, which in the FJ screen's
// second map layer ... is the top-left corner of the 1864 by 1103 map image": it goes into that layer, `_gBuild2`.
FABS_PLACE(in("createMainView", "_cusScrollView2/gMap2/_gBuild2")
               .larger(edge::right, "its twenty buildings spread along the 1864-wide map, past the right edge"),
           createMapBuild);
// "The box item, a cell whose parts all sit at its origin"; "whether the box items go into `_gMap`" is left open, so it
// is shown alone.
FABS_PLACE(row, createBoxItem);
// The preview cards, 665 wide and laid out from their top-left corner, are rows for the reward list, which takes the
// preview rows.
FABS_PLACE(in("createRewardView", "_cusListView").box(665, 0).origin(0, 0), createPreItem1, createPreItem2,
           createPreItem3);
// "The tall preview card, 665 by 1128.609", on the cards' one background "anchored at its top-left corner at about
// (0, 0)".
FABS_PLACE(in("createRewardView", "_cusListView")
               .box(665, 1128.609)
               .larger((edge::top | edge::bottom).onShort(),
                       "the tall card reaches 34 below the bottom of a 1334 screen, in the list that the player moves"),
           createPreItem4);
// `_gContent`, "the place of the tab's content": "`createChangeView` ... and `createRewardView` ... fit inside the
// panel below this point, anchored at their top centre".
FABS_PLACE(in("createRewardReview", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createChangeView,
           createRewardView);
// The guide overlay, the big-prize notice and the story opener are laid out around their group's origin; the tip
// bar's 750 x 227 plate is centred on its origin.
FABS_PLACE(popup, createGuideView, createBigNotice, createTipView, createOpenStroy);
// The region reward popup (546-high frame) and the reward review (1166-high frame) are measured from the frame's
// origin, the centre of its title plate, and hang from it; the got-award popup's backdrop, 750 x 747, hangs from its
// top centre at the origin, a frame of its own.
FABS_PLACE(centred, createRegionReward, createRewardReview, createGetAwardView);
// The book preview item, measured from its top-left corner over its touch area of 280 x 110, as the family's form.
FABS_PLACE(in("createPreItem2", "_gInfo/_CusListBook").box(280, 110), createPreBookItem);
// The reward row, 665 wide and 309.0792 high, its origin at its top-left corner.
FABS_PLACE(in("createRewardView", "_cusListView").box(665, 309.0792), createRewardItem);
// "The progress, shop and reward panel `createOtherView` ... is laid out for a parent at this place", `_gOther`, "an
// empty group at (0, 1334)".
FABS_PLACE(in("createMainView", "_gOther"), createOtherView);
}  // namespace assets::fabs::active::fjMeifuSearchView::fjMeifuSearchFabs
