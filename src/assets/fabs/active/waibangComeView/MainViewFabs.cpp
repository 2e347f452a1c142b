// The foreign envoys' name palace, awards, alliance messages and ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::waibangComeView::MainViewFabs {
namespace {

constexpr Color kHeadingYellow{254, 233, 90};
constexpr std::string_view kHeadingArrow = "assets/newImage/common/other/arrow2.png";
constexpr std::string_view kPagePlate = "assets/newImage/scene/waibangCome/image/img11.png";

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame({.title = families::AwardTitle::none, .stripY = 1358});
  families::addAwardTabs(root, {.tabs = {{"tab1", 125}, {"tab1", 289}}, .dots = {{1, 195}, {2, 360}}});
  families::addAwardTab(root, "_btnTab3", {"tab1", 453});
  families::addAwardSlots(root);
  return root;
}

void addPages(Handle root) {
  auto mask = root.insertWithTag("Mask_1", cui::newGroup()).at(375, 685);
  mask.mask("assets/newImage/scene/waibangCome/image/mask.jpg");
  mask.insertWithTag("_gMid", newGroup()).at(1, getRelativeOffsetY(-1));
  root.insertWithTag("_rectBg", newTouchArea(745.05, 594.97)).at(0.5 * W(), getRelativeOffsetY(381.67), Top);
  auto arrows = root.insertWithTag("gArrow", newGroup()).at(0.5 * W(), getRelativeOffsetY(634.37));
  arrows.insertWithTag("_imgRArrow", newImage(art::arrowRight)).at(356, 0);
  arrows.insertWithTag("_imgLArrow", newImage(art::arrowRight)).at(-358, 0).rotated(-180);
  arrows.insertWithTag("_imgRRed", newImage(art::redCount)).at(350, -17.9);
  arrows.insertWithTag("_imgLRed", newImage(art::redCount)).at(-350, -17.9);
}

/// Two buttons, a stamp and a line on one spot; the controller shows one of them.
void addClaimStates(Handle root) {
  constexpr ButtonOptions kCaption{
      .text = "text", .size = 36, .defaultColor = {255, 249, 215}, .isStroke = true, .strokeColor = {77, 40, 24}};
  auto states = root.insertWithTag("gDown", newGroup()).at(0.5 * W(), getRelativeOffsetY(1021.21));
  auto addButton = [&](std::string_view groupTag, std::string_view tag) {
    auto group = states.insertWithTag(groupTag, newGroup()).at(0, -10);
    group.insertWithTag(tag, newTintButton("assets/newImage/common/button/btn2.png", kCaption)).sized(208, 86);
    return group;
  };
  addButton("_gBtnOneKey", "_btnOneKey").insertWithTag("_imgRed1", newImage(art::redCount)).at(90.3, -29.4);
  addButton("_gBtnGet", "_btnGet");
  states.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip4.png")).at(0, -10).rotated(15.6971);
  states
      .insertWithTag("_imgDowntxtBg",
                     newSprite9Image({"assets/newImage/scene/waibangCome/image/img17.png", {13, 5, 13, 5}, 307.6}))
      .at(0, -11);
  states.insertWithTag("_rtxtDownTip", newRichText()).at(0, -11);
}

/// The name palace, full screen.
Prefab createNamePalaceView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/waibangCome/bg/2.jpg"));
  root.insertWithTag("imgBg1", newImage("assets/newImage/scene/waibangCome/image/img10.png"))
      .at(0.5 * W(), getRelativeOffsetY(1334), Bottom)
      .sized(750, 1103);
  root.insertWithTag("_txtTip1", newText({.color = color::detail})).at(0.5 * W(), getRelativeOffsetY(348.99));
  auto bubble = root.insertWithTag("_gTop", newGroup()).at(0.5092 * W(), 0.1621 * H());
  bubble.insertWithTag("imgChat", newImage(art::bubble, -104, -63.8)).sized(284.6, 132.1).mirrored();
  bubble.insertWithTag("_rtxtChat", newRichText({.size = 26, .width = 268.5})).at(-104.6, -75.1);
  addPages(root);
  addClaimStates(root);
  auto messages = newTintButton("assets/newImage/scene/waibangCome/btn/btn5.png",
                                {.text = "text", .size = 26, .defaultColor = {223, 191, 165}});
  root.insertWithTag("_btnAllianceMsg", std::move(messages)).at(646.2, getRelativeOffsetY(1008.83));
  root.insertWithTag("_gTitle", common::topView7::createTopView()).at(375, 39);

  auto heading = root.insertWithTag("_gDownArrow", newGroup()).at(0.494 * W(), getRelativeOffsetY(1115.56));
  heading.insertWithTag("imgLeft", newImage(kHeadingArrow)).at(-150, 0);
  heading.insertWithTag("_txtDown", newText({.size = 26, .color = kHeadingYellow}));
  heading.insertWithTag("imgRight", newImage(kHeadingArrow)).at(150, 0).mirrored();
  root.insertWithTag("_gMyProp", newGroup()).at(0.5 * W(), getRelativeOffsetY(1213));
  return root;
}

/// A page of the palace, centred on its origin.
Prefab createNamePalaceItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/waibangCome/image/img15.png")).at(0, 1);
  root.insertWithTag("imgDownBg",
                     newSprite9Image({"assets/newImage/scene/waibangCome/image/img16.png", {7, 7, 7, 7}, 668.6, 201.2}))
      .at(0, 280.5, Bottom);
  auto title = root.insertWithTag("gTop", newGroup()).at(0, -256);
  title.insertWithTag("imgTitleBg", newImage(kPagePlate));
  title.insertWithTag("_txtTitle", newRichText({.size = 28, .color = kHeadingYellow}));
  root.insertWithTag("_gRole", newGroup()).at(0, -82.1);
  auto reward = root.insertWithTag("gDown", newGroup()).at(0, 113);
  reward.insertWithTag("imgTipBg", newSprite9Image({kPagePlate, {14, 149, 14, 143}, 426.2}));
  reward.insertWithTag("_txtTip", newBodyText({.size = 26}));
  reward.insertWithTag("_gProp", newGroup()).at(0, 92);
  return root;
}

/// A role's card on a page, centred on its origin.
Prefab createNamePalaceRoleItem() {
  auto newNumber = [](std::string_view text) {
    return newStrokeText({.text = text, .size = 22, .color = color::body, .strokeColor = {42, 42, 42}});
  };
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/waibangCome/image/img9.png")).at(0, 10);
  auto mask = root.insertWithTag("Mask_4", cui::newGroup()).mask("assets/newImage/scene/waibangCome/other/mask2.jpg");
  mask.insertWithTag("_gRole", newGroup()).at(19, -52.9).scaled(0.65);
  root.insertWithTag("_gName", newGroup()).at(0, 100);
  root.insertWithTag("_gProp", newGroup()).at(59.8, 44.6).scaled(0.63);
  root.insertWithTag("_prg", newBar(art::greenFill, 202.6)).at(0, 138).setValue(50);
  root.insertWithTag("_txtTip", newNumber("1")).at(-25, 139.5);
  root.insertWithTag("_txtNum", newNumber("2")).at(30, 139.5);
  return root;
}

/// The alliance's messages, centred on the origin.
Prefab createAllianceMsgView() {
  Prefab root;
  families::addRankFrame(root).at(0, -538.4);
  root.insertWithTag("imgPanel", newPanel(667, 1007.1)).at(0, -447.8, Top);
  root.insertWithTag("_list", newColumnList({.hAlign = 1, .lineGap = 12, .topPadding = 10, .bottomPadding = 10}))
      .at(0, -442.9, Top)
      .sized(656, 997);
  root.insertWithTag("_txtNoMsg", newText({.size = 26})).at(0, 42);
  root.insertWithTag("_rtxt1", newBodyText()).at(-328.7, -474.9, Left);
  return root;
}

/// A message, from its top-left corner.
Prefab createAllianceMsgViewItem1() {
  Prefab root;
  root.insertWithTag("_imgBg_0", newSprite9Image({"assets/newImage/common/image9/img10_over.png", {21, 19, 29, 23}}))
      .anchor(TopLeft)
      .height(172.6);
  root.insertWithTag("imgTitleBg",
                     newSprite9Image({"assets/newImage/common/image9/img70.png", {18, 159, 11, 179}, 619.9, 40.9}))
      .at(2, 6, TopLeft);
  auto heading = root.insertWithTag("gInfo", newGroup()).at(78, 2);
  heading.insertWithTag("_rtxt1", newRichText({.text = "WWWWWWWWWW", .color = {238, 176, 90}})).at(-53.6, 23.3, Left);
  heading.insertWithTag("_rtxt3", newBodyText()).at(528.7, 23.3, Right);
  root.insertWithTag("_gProp", newGroup()).at(17.4, 107.1);
  return root;
}

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// An envoy's preview card; it hangs from its origin.
Prefab createPreviewItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/common/image9/img42.png")).at(0, 5.5, Top).height(544.4);
  root.insertWithTag("_gBg", newGroup()).at(0, 185);
  auto window = root.insertWithTag("container_5", newContainer(604.8, 319)).at(0, 24.9, Top);
  window.insertWithTag("_gImgNpc", newGroup()).at(-0.4, -11.9);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 286);
  info.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/flagBattle/img29.png", {4, 97, 26, 121}, 606.4, 46.4}))
      .at(0, 58.55, Bottom);
  info.insertWithTag("_gName", newGroup()).at(0, -22);
  info.insertWithTag("_sliderHp", newBar("assets/newImage/common/progress/12.png", 533.7)).at(0, 36).setValue(50);
  info.insertWithTag("_txtHp", newRichText()).at(0, 34);
  auto tip = root.insertWithTag("gTip", newGroup()).at(0, 367.2);
  tip.insertWithTag("imgBg", newImage("assets/newImage/scene/newMultiActive/image/2.png"));
  tip.insertWithTag("_txtDownTip", newText({.color = color::body}));
  root.insertWithTag("_gItem1", newGroup()).at(-312.9, 384.7);
  return root;
}

/// An envoy's name plate, around its origin.
Prefab createNpcName() {
  Prefab root;
  root.insertWithTag("_gNameBg", newGroup()).at(6.7, 0);
  root.insertWithTag("_txtName", newBodyText({.size = 22})).at(-39.1, 5, Left);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createNamePalaceView, createNamePalaceItem, createNamePalaceRoleItem,
            createAllianceMsgView, createAllianceMsgViewItem1, createRankView, createRankViewItem, createPreviewItem,
            createNpcName);
// The name palace, a full-screen hall.
FABS_PLACE(screen, createNamePalaceView);
// A copy of the tabbed award popup with three tabs, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 24 below the screen's bottom edge"), createAwardView);
// "Which screens place the envoy preview card and the envoy name plate, and into which groups" is left open: the card,
// its background "544.4 high ... anchored at its top centre at (0, 5.5)", and the plate, whose name "runs to the right
// from just left of the plate's middle", are each shown alone.
FABS_PLACE(row, createPreviewItem, createNpcName);
// Both popups' 1166-high frames are raised about 540 above their origin, which lies near their middle.
FABS_PLACE(popup, createAllianceMsgView, createRankView);
// `_gMid`, "the page area, into which the controller puts the pages of `createNamePalaceItem`, clipped by the mask";
// each page is "built around" its origin.
FABS_PLACE(in("createNamePalaceView", "_gMid"), createNamePalaceItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "_tableView").box(630, 65, 315, 32.5), createRankViewItem);
// A message row laid out from its top-left corner.
// Its design gives it no width.
FABS_PLACE(in("createAllianceMsgView", "_list").origin(0, 0), createAllianceMsgViewItem1);
// A page's `_gRole` holds "the row of role cards (`createNamePalaceRoleItem`)", the first at its origin.
FABS_PLACE(in("createNamePalaceItem", "_gRole"), createNamePalaceRoleItem);
}  // namespace assets::fabs::active::waibangComeView::MainViewFabs
