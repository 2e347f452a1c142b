// The war map of the alliance knockout's first design: its three pages, the morale popup and a member's details.
#include "assets/fabs/common/families/allianceWarMap.hpp"

namespace assets::fabs::active::refuteView::refuteViewMapFabs {
namespace {

using namespace families::knockout;

// Shared by the morale button of the main view and the two action buttons of the member's details,
// so a picture of another size changes both pages. It has no text of its own; newCaption supplies
// that.
constexpr std::string_view kCaptionButton = "assets/image/button/btn153.png";

// The text is raised 5 above its origin, because callers insert it at the same origin as the
// button it labels.
Owned newCaption(std::string_view text, Num size) {
  return newStrokeText({.text = text, .size = size, .y = -5, .color = {255, 249, 215}, .strokeColor = {77, 40, 24}});
}

// The panel stays 720 wide and centred on (375, 667), so a new height moves both its edges. The
// title plate and close button are given in absolute coordinates and don't follow. With a height
// of 820 the top edge is at 667 - 410 = 257, and the morale popup puts its title plate at 293.16,
// 36 below that.
void addPopupPanel(Handle root, Num height, Point titlePlate, Point closeButton) {
  constexpr std::string_view kPanel = "assets/image/scene/battlefield/bg/bigBg.png";
  root.insertWithTag("img_17", newSprite9Image({kPanel, {153, 234, 153, 234}, 720, height})).at(375, 667);
  root.insertWithTag("img_56", newImage("assets/image/scene/horseRace/image/image20.png")).at(titlePlate);
  root.insertWithTag("_btnClose", newOverButton(kCloseButton)).at(closeButton);
}

/// The scene before the battle, full screen.
Prefab createMainView() {
  Prefab root;
  addBattlefield(root);

  // The group's origin is near the foot of the design canvas, so its children count upwards with
  // negative y. The own side's scenery lands at 1304 - 1045.77 = 258.23 and the enemy's at 626.53.
  auto pictures = root.insertWithTag("_gGroupRole", newGroup()).at(0, 1304);
  addOwnPicture(pictures, -930.37);
  addEnemyPicture(pictures, -47.23);
  pictures.insertWithTag("img1", newImage(kOwnSideScenery)).at(280, -1045.77);
  pictures.insertWithTag("img2", newImage(kEnemySideScenery)).at(480.72, -677.47);

  auto panel = root.insertWithTag("_gGroupBottom", newGroup()).at(0, 1284);
  // Centred at 1284 - 322.66 = 961.34 and 300 high, the panel reaches from 811.34 to 1111.34. The
  // title plate at 820.12 therefore straddles its top edge.
  panel.insertWithTag("img3", newSprite9Image({kBattlePanel, {50, 82, 50, 82}, natural, 300})).at(375, -322.66);
  panel.insertWithTag("img_7", newImage(kBattleTitlePlate)).at(385.11, -463.88);
  panel.insertWithTag("img_10", newImage("assets/image/scene2/refute/title/title6.png")).at(387.78, -444.29);

  addBottomStrip(root, 1290);
  const TextOptions hint{.text = "盟主与副盟主可消耗联盟财富值提升士气", .size = 22, .color = kHintGrey};
  // This hint follows the bottom edge of a taller screen, while the button group after it keeps
  // its fixed y of 1134.
  root.insertWithTag("txtBottom", newText(hint)).at(375, getRelativeOffsetY(1282));

  auto inspire = root.insertWithTag("_gBtnInspire", newGroup()).at(375, 1134);
  // Only the button is enlarged. The caption is its sibling, not its child, and keeps its size of
  // 32.
  inspire.insertWithTag("_btnInspire", newOverButton(kCaptionButton)).scaled(1.2);
  inspire.insertWithTag("_tipInspire", newCaption("鼓舞士气", 32));
  return root;
}

/// The battle page, full screen.
Prefab createWarView() {
  Prefab root;
  root.insertWithTag("rect_1", newRect({750, getRelativeOffsetHeight(1334), kBattleBackdrop})).at(375, 0, Top);
  addBattleList(root, 750, 810).at(0, 1063.23, BottomLeft);
  root.insertWithTag("sideBg1", newImage(kSideBorder)).at(0, 1086.58, BottomLeft);
  // The left border's picture serves the right side too. Turned 180 degrees about its top left
  // corner, it extends up and to the left from (750, 1073.66); without the turn it would lie off
  // the screen.
  root.insertWithTag("sideBg2", newImage(kSideBorder)).at(750, 1073.66, TopLeft).rotated(180);
  addBattleFrames(root, "_", 1028, 1314);
  addTopBar(root);
  addBattleBanner(root);

  // This origin is 80 below the 1334 design height, and the negative offsets bring the children
  // back into view: the plate stands at 1414 - 298.31 = 1115.69 on a 1334 screen.
  auto inspire = root.insertWithTag("GroupAdd", newGroup()).at(50, getRelativeOffsetY(1414));
  auto plate = inspire.insertWithTag("imgBgAdd", newImage("assets/image/scene2/refute/image/image5.png"));
  // Size and scale multiply, so the plate shows at about 220 by 108.
  plate.at(593.72, -298.31).sized(447, 140).scaled(0.4929, 0.7704);
  inspire.insertWithTag("_btnInspire", newOverButton("assets/image/button/btn1.png")).at(662.01, -335).scaled(0.8);
  inspire.insertWithTag("txt_73", newText({.text = "鼓舞士气", .size = 22, .color = {255, 202, 58}}))
      .at(596.08, -335.99);

  auto visit = root.insertWithTag("gVisit", newGroup()).at(118.22, getRelativeOffsetY(1113.657));
  addVisitButton(visit, {0, 3.76}, {40.34, -63.88});
  return root;
}

/// The scene after the battle, full screen.
Prefab createWarEndView() { return warEndPage("_gGroupRole", "_gGroupBottom"); }

/// The morale popup, in screen coordinates.
Prefab createBuffListView() {
  constexpr Color kLabel{234, 226, 213};
  constexpr std::string_view kListPlate = "assets/image/scene/lingyange/bg/bg5.png";
  Prefab root;
  addPopupPanel(root, 820, {373.14, 293.16}, {673.81, 291.67});
  root.insertWithTag("txt_41", newText({.text = "当前状态", .color = kLabel})).at(133.93, 371.17);
  root.insertWithTag("img_57", newImage("assets/image/scene2/refute/title/title4.png")).at(373.68, 290.5);
  root.insertWithTag("txt_56", newText({.text = "联盟财富值：", .color = kLabel})).at(457.86, 371.17);
  // Anchored at its left, the amount grows to the right and never runs into its label.
  root.insertWithTag("_txtWealth", newText({.text = "0", .color = kLabel})).at(530, 371.17, Left);
  root.insertWithTag("img_58", newSprite9Image({kListPlate, {20, 20, 20, 20}, 680, 576})).at(375, 737.16);
  // The list is hung by its foot and covers the plate: 576 high about 737.16, the plate ends at
  // 1025.16. Change both heights and positions together.
  root.insertWithTag("_scrollViewList", newScrollView({680, 576})).at(375, 1025.145, Bottom);
  root.insertWithTag("txt_34", newText({.text = "*鼓舞士气对联盟全体有效（仅限本轮战斗）", .size = 22}))
      .at(683.79, 1050.63, Right);
  return root;
}

/// A member's details and damage record, a popup in screen coordinates.
Prefab createUserInfoView() {
  Prefab root;
  addPopupPanel(root, 1100, {364.92, 154.5}, {680.22, 151.02});
  root.insertWithTag("img_57", newImage(kMemberTitle)).at(371.2, 154.36);
  root.insertWithTag("img_8", newImage("assets/image/scene2/show/other/top.png")).at(356.39, 587.18);

  // The origin is a fixed 1334, not a screen-relative one, because the panel behind it is fixed
  // about y 667 as well.
  auto member = root.insertWithTag("GroupTop", newGroup()).at(0, 1334);
  addMember(member, {.backdrop = {375, -800.14},
                     .figure = {375, -800.58},
                     .namePlate = {375, -729.81},
                     .name = {381.43, -729.81},
                     .plate = {375, -584},
                     .values = {0, -650}});
  // Button and caption share a group, so they move together. The tag "tip" can repeat because each
  // one sits under its own group.
  auto addAction = [&](std::string_view tag, std::string_view buttonTag, std::string_view caption, Num x) {
    auto action = member.insertWithTag(tag, newGroup()).at(x, -539.81);
    action.insertWithTag(buttonTag, newOverButton(kCaptionButton));
    action.insertWithTag("tip", newCaption(caption, 24));
  };
  addAction("_Btn_1", "_btnChallenge", "挑战", 221.53);
  addAction("_Btn_2", "_btnChase", "追捕", 570.04);
  root.insertWithTag("_txtCondtion", newText({.text = "condtion", .size = 22})).at(378.25, 840.08);

  auto record = root.insertWithTag("GroupBottom", newGroup()).at(0, 1334);
  record.insertWithTag("img_58", newSprite9Image({kRecordPlate, {20, 20, 20, 20}})).at(391.01, -298.14);
  addBattleList(record, 750, 140, 20).at(0, -186.25, BottomLeft);
  addRecordTitle(record, {373.36, -389.74}, -388.3, 220, 530);
  addRecordHeads(record, -345, 390.69, 100);
  return root;
}

}  // namespace

// The creators have internal linkage, so other source files can't name them directly. A new page
// needs an entry here and a placement below.
FABS_MODULE(createMainView, createWarView, createWarEndView, createBuffListView, createUserInfoView);
// The battle page: a top banner with both alliances over a vertically scrolling battle list.
FABS_PLACE(screen, createWarView);
// The morale popup and the member's detail popup, each "a panel centred on (375, 667)", in screen coordinates.
FABS_PLACE(screen, createBuffListView, createUserInfoView);
// The war map's scene page: both alliances' pictures on a battlefield, with a bottom panel.
FABS_PLACE(screen.larger(edge::sides | edge::bottom,
                         "the bottom strip reaches 17 below the bottom edge, and the enemy's picture runs 47 past the "
                         "left edge and 5 past the right"),
           createMainView);
// The scene page after the battle, the same battlefield with the two alliances' pictures.
FABS_PLACE(screen.larger(edge::sides | edge::bottom,
                         "the bottom strip reaches 6 below the bottom edge, and the enemy's picture runs 47 past the "
                         "left edge and 5 past the right"),
           createWarEndView);
}  // namespace assets::fabs::active::refuteView::refuteViewMapFabs
