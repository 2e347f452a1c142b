// The dice board's choices of role, treasure and skill, its story title and its guide.
#include "assets/fabs/active/diceFightView/diceScene.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::diceFightView::diceFightFabs {
namespace {

/// Returns the name's plate.
Handle addRoleName(Handle roles, int number, Num x, Point plateAt, Point nameAt) {
  // `plateAt` and `nameAt` count from this group, not from the roles' origin. The group is placed
  // at the centre of its tap area, 220 up, so the 440-high area runs from y -440 to 0 in `roles`.
  auto role = roles.insertWithTag(Joined("_gName", number), newGroup()).at(x, -220);
  // The areas are 250 wide and their centres are at -250, 0 and 250, so together they fill the 750
  // of the screen with no gap or overlap. Changing the width or a centre breaks this.
  role.insertWithTag("rectTap", newTouchArea(250, 440));
  auto plate = role.insertWithTag("imgNameBg", newImage("assets/newImage/scene/diceFight/image/img22.png")).at(plateAt);
  // The placeholder stands for a name written downward, one letter to a line. Anchored at its top,
  // the text grows down from `nameAt`.
  role.insertWithTag(Joined("_txtRoleName", number), newText({.text = "M\nM", .color = {251, 246, 228}}))
      .at(nameAt, Top);
  return plate;
}

void addRoles(Handle root) {
  // Role 1 is in the middle, 2 on the right and 3 on the left, for both the figures and the names.
  // The figures go in first, so the names and tap areas lie over them.
  auto roles = root.insertWithTag("gRoles", newGroup()).at(375, getRelativeOffsetY(943.5166));
  auto figures = roles.insertWithTag("GroupRole", newGroup());
  figures.insertWithTag("_gRole1", newGroup()).at(0, -270);
  figures.insertWithTag("_gRole2", newGroup()).at(254.7, -229.7);
  figures.insertWithTag("_gRole3", newGroup()).at(-233, -229.7);
  // The returned plate is used here alone, to set its height to 276.9. Centred at -206.2, it then
  // starts at about -344.7, some 37 above the top of the name.
  addRoleName(roles, 1, 0, {-85, -206.2}, {-85, -307.2}).height(276.9);
  addRoleName(roles, 2, 250, {76.4, -166.8}, {76.45, -236.8});
  addRoleName(roles, 3, -250, {-74, -153}, {-74.05, -227});
}

void addChosenRole(Handle root) {
  // The origin is the bottom centre of the design, so the y values count upward from the bottom
  // edge.
  auto panel = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  panel.insertWithTag("imgPanel", newImage("assets/newImage/scene/diceFight/image/img13.png"))
      .at(0, -1.7, Bottom)
      .sized(750, 394);
  panel.insertWithTag("imgTitleBg", newImage(kTitlePlate)).at(0, -373);
  const StrokeTextOptions name{.size = 28, .color = color::highlight, .strokeColor = kTitleOutline};
  panel.insertWithTag("_txtChooseName", newStrokeText(name)).at(-9.4, -372.9);
  panel.insertWithTag("_txtBloodTip", newText({.text = "blood", .color = color::body})).at(-264, -312);
  panel.insertWithTag("_gBloodNum", newGroup()).at(-264, -223).scaled(0.8);
  panel.insertWithTag("_rtxtAbilityTip", newBodyText({.text = "Ability"})).at(-154, -312, Left);
  panel.insertWithTag("_gAbilityNum", newGroup()).at(-116.5, -223).scaled(0.8);
  // Starting at -51.3 and 384.7 wide, the text ends at 333.4, inside the half width of 375. Its
  // vertical alignment of 0.5 keeps it centred on the line of the two dice groups at -223, however
  // many lines it has.
  panel.insertWithTag("_rtxtAbilityInfo", newRichText({.width = 384.7, .valign = 0.5})).at(-51.3, -223, Left);
  panel.insertWithTag("_txtBottomTip", newText({.text = "choose carefully", .color = {118, 118, 118}})).at(0, -114.1);
  panel.insertWithTag("_btnChoose", newTintButton("assets/newImage/scene/diceFight/language/cn_1.png")).at(0, -50);
}

void addInheritedTreasure(Handle root) {
  constexpr std::string_view kFlourish = "assets/newImage/scene/newRechargeReward/image/image3.png";
  // At x 131.3 and y 858 the badge lies within the left role's tap area, which covers x 0 to 250
  // and y 503.5 to 943.5 on the design. createChooseRoleView adds it last, so that it is drawn
  // over the roles.
  auto badge = root.insertWithTag("_gInherit", newGroup()).at(131.3, getRelativeOffsetY(857.9829));
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/yanwutan/image/img12.png"));
  badge.insertWithTag("imgLeft", newImage(kFlourish)).at(-88, -49);
  // A half turn, not a mirror image: it also turns the flourish upside down, which matters if the
  // picture is replaced.
  badge.insertWithTag("imgRight", newImage(kFlourish)).at(88, -49).rotated(180);
  badge.insertWithTag("_bmInherit", newBMText({.size = 30, .font = font::title})).at(0, -49);
  badge.insertWithTag("_gInheritTrea", newGroup()).at(0, 24);
}

/// The choice between three roles, full screen.
Prefab createChooseRoleView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kScene));
  addHeader(root);
  auto tip = root.insertWithTag("gTip", newGroup()).at(375, 174);
  tip.insertWithTag("imgTipBg", newImage("assets/newImage/common/image9/img103.png")).at(0, 12);
  tip.insertWithTag("_bmTopTip", newBMText({.size = 40, .font = font::title}));
  addRoles(root);
  addChosenRole(root);
  addInheritedTreasure(root);
  return root;
}

void addRandomDraw(Handle panel) {
  // The button and its cost share a group, so they can be hidden together without moving the
  // confirm button, which stands at 160 on the other side of the panel.
  auto draw = panel.insertWithTag("_gRandom", newGroup()).at(-160, 30);
  draw.insertWithTag("_btnRandom", common::newBtn_yellow::createBtn());
  auto cost = draw.insertWithTag("GroupNum", newGroup()).at(0, -54);
  cost.insertWithTag("imgCostBg", newImage(kLabelPlate)).width(133.5);
  // The icon ends at -17 and the text starts at -7.5. The gap of 9.5 therefore stays the same
  // whatever the cost's length.
  cost.insertWithTag("imgClue", newImage(kClue)).at(-17, 0, Right).scaled(0.8);
  cost.insertWithTag("_rtextCost", newRichText({.text = "100/1", .color = color::name})).at(-7.5, 0, Left);
}

/// The choice of a treasure, in screen coordinates.
Prefab createChooseTreasureView() {
  Prefab root;
  // The panel's origin is the middle of the screen, with 667 being half of 1334. Its 942-high
  // picture reaches from -471 to 471, so the title at -492.4 stands above the picture's top edge.
  auto panel = root.insertWithTag("_gContent", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/diceFight/image/img17.png")).sized(750, 942);
  panel.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::title})).at(0, -492.4);
  panel.insertWithTag("imgArrow", newImage("assets/image/scene/lingyange/other/btnLine.png"))
      .at(0, -466.9)
      .rotated(180);
  // The handle is kept because the tip's options below take the plate, so the plate has to be
  // created first. Its top is 6 above the top of the text.
  auto tipPlate = panel.insertWithTag("imgTipBg", newImage(kLabelPlate)).at(0, -350.5, Top).width(632.6);
  const RichTextOptions tip{.text = "Text Label Text Label Text Label",
                            .size = 22,
                            .width = 630,
                            .color = color::name,
                            .align = 0.5,
                            .change_comp = tipPlate,
                            .change_h = 1,
                            .change_oh = 23};
  panel.insertWithTag("_rtxtTip", newRichText(tip)).at(0, -344.5, Top);
  panel.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/diceFight/image/img15.png")).at(0, 98.4);
  panel.insertWithTag("_txtTitle", newText({.size = 30, .color = color::highlight})).at(0, 91.6);
  addRandomDraw(panel);
  panel.insertWithTag("_btnConfirm", common::newBtn_red::createBtn()).at(160, 30);
  // These two groups are on the root, not in the panel, so what they hold is measured from the
  // screen's corner and does not move with `_gContent`. They are drawn over the panel, `_gUp`
  // last.
  root.insertWithTag("_gDown", newGroup());
  root.insertWithTag("_gUp", newGroup());
  return root;
}

/// A treasure card, empty or filled, centred on its origin.
Prefab createChooseTreasureItem() {
  // Here the alignment is given as a word, while the rich texts in this file take a fraction such
  // as 0.5.
  const StrokeTextOptions info{
      .size = 22, .width = 169.7, .color = color::detail, .strokeColor = {45, 25, 22}, .align = "center"};
  Prefab root;
  root.insertWithTag("imgCard", newImage("assets/newImage/scene/diceFight/image/img18.png"));
  // The sign for an empty card and the `_gHave` group for a filled one both start visible. Showing
  // a single state means hiding the other.
  root.insertWithTag("_imgAdd", newImage("assets/newImage/scene/servantQizhens/image/image7.png"));
  auto treasure = root.insertWithTag("_gHave", newGroup());
  treasure.insertWithTag("imgFrame", newImage("assets/newImage/scene/diceFight/image/img23.png"));
  treasure.insertWithTag("_gIcon", newGroup()).at(0, -52.9);
  treasure.insertWithTag("_txtName", newText({.color = color::orange})).at(0, 20.5);
  treasure.insertWithTag("_txtInfo", newStrokeText(info)).at(0, 80);
  // Both tag groups stand at the same point near the card's top-left corner, so if both are
  // filled, `_gTag2` covers `_gTag1`.
  for (const char* tag : {"_gTag1", "_gTag2"}) treasure.insertWithTag(tag, newGroup()).at(-63.3, -101.8);
  // Nine-slicing stretches the die's light to 213 by 288 while its 30-wide borders keep their
  // size. Coming last, it lies over either state.
  root.insertWithTag("_imgLight4", newSprite9Image({kDieLight, {30, 30, 30, 30}, 213, 288}));
  return root;
}

/// The skills' popup, centred on its origin.
Prefab createSkillView() {
  constexpr Sprite9Options kPanel{
      "assets/newImage/scene/diceFight/image/img16.png", {198, 244, 198, 244}, natural, 1094.5};
  // The height of 915 shows at most six whole rows of 139, which take 834; the rest is reached by
  // scrolling.
  constexpr CusListOptions kList{.width = 613, .height = 915, .itemHeight = 139, .hAlign = 1, .leftPadding = 3};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image(kPanel));
  root.insertWithTag("_bmTitle", newBMText({.size = 45, .font = font::activeTip, .charSpace = 15})).at(0, -495.6);
  // Hung from -409.1, the list ends at 505.9. The panel, 1094.5 high and centred, ends at about
  // 547, so some 41 of it stay free below the list.
  root.insertWithTag("_cusList", newColumnList(kList)).at(0, -409.1, Top);
  root.insertWithTag("_txtTip", newText({.color = color::grey})).at(316.4, 560.4, Right);
  // At 36.7 high the plate ends at about -414.9, just under 6 above the list's top edge. A taller
  // plate would run into the first row.
  root.insertWithTag("imgCurBg", newImage(art::plate)).at(0, -433.2).height(36.7);
  root.insertWithTag("_rtxtCur", newRichText({.size = 26})).at(0, -433.2);
  root.insertWithTag("_btnClose", newTintButton("assets/image/scene2/shopping/btn/btn2.png")).at(318.1, -462.5);
  return root;
}

/// A skill to study, from its top-left corner.
Prefab createSkillItem() {
  constexpr Color kInk{43, 43, 43};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/diceFight/image/img8.png")).anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(76, 71);
  root.insertWithTag("_gLight5", newGroup()).at(75, 71).scaled(0.5);
  auto level = root.insertWithTag("_gLv", newGroup()).at(76, 119.5);
  // The transparency is set on the rectangle and not on `_gLv`, so the level's text stays fully
  // opaque.
  level.insertWithTag("rectLvBg", newRect({59.1, 21.7, color::black})).alpha255(140);
  level.insertWithTag("_rtxtLv", newRichText({.text = "lv.1"}));
  root.insertWithTag("_rtxtName", newRichText({.size = 26, .color = kInk})).at(169.5, 41.4, Left);
  // The text starts at 169.5 and wraps at 281.7, ending at 451.2. That leaves about 76 before the
  // centre of the study button.
  root.insertWithTag("_rtxtEffect", newRichText({.width = 281.7, .color = kInk})).at(169.5, 60, TopLeft);

  auto study = root.insertWithTag("_gStudy", newGroup()).at(527.4, 88.2);
  study.insertWithTag("_btnStudy", common::newBtn_yellow::createBtn()).at(0, 2.3).scaled(0.8);
  study.insertWithTag("imgNeedBg", newImage(kLabelPlate)).at(0, -43).width(140).alpha255(204);
  study.insertWithTag("_rtxtNeed", newRichText({.size = 26})).at(-0.5, -42.2);
  // The mark stands almost where `_gStudy` does, and both start visible, so a row that shows one
  // of them has to hide the other.
  root.insertWithTag("_imgMax", newImage("assets/newImage/scene/diceFight/language/cn_2.png")).at(530.8, 66.4);
  return root;
}

/// A story's title, full screen.
Prefab createStoryTitle() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kScene));
  auto title = root.insertWithTag("gGuideText", newGroup()).at(375, 484);
  // Centred on 375 and 856.7 wide, the band runs about 53 past either side of the 750-wide screen,
  // so its ends are not seen.
  title.insertWithTag("imgBand", newImage("assets/newImage/scene/VTfenglai/image/image1.png"))
      .at(0, 15)
      .sized(856.7, 99);
  title.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::title}));
  root.insertWithTag("_btnSkip", newOverButton("assets/image/button/btn66.png")).at(630, 100);
  return root;
}

/// The guide's layers, in screen coordinates.
Prefab createGuideView() {
  Prefab root;
  root.insertWithTag("_guChat1", newGroup()).at(470.2, 709.3);
  // This group and `_gFinger` stay at the root's origin, so what they hold can be placed in screen
  // coordinates. The finger is added last and is drawn over the chat.
  root.insertWithTag("_gChatPop", newGroup());
  root.insertWithTag("_gFinger", newGroup());
  return root;
}

/// The guide's close button. Placed like the top bar, it covers the bar's own.
Prefab createGuideClose() {
  Prefab root;
  // The origin is meant to be the bar's centre. Placed at (375, 39) as below, the button's right
  // edge falls at 375 + 375 = 750, the screen's edge, and its middle at y 49.5.
  root.insertWithTag("btnClose", newOverButton("assets/newImage/common/button/btn50.png")).at(375, 10.5, Right);
  return root;
}

}  // namespace

FABS_MODULE(createChooseRoleView, createChooseTreasureView, createChooseTreasureItem, createSkillView, createSkillItem,
            createStoryTitle, createGuideView, createGuideClose);
// The role choice and the story title are full screen, the treasure choice is centred on the screen, and the guide's
// three empty groups stand at the root's origin.
FABS_PLACE(screen, createChooseRoleView, createChooseTreasureView, createStoryTitle, createGuideView);
// A skill row, from its top-left corner, for the skill popup's list.
// Its row picture keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createSkillView", "_cusList").origin(0, 0), createSkillItem);
// The skill popup and a treasure card are each centred on the root's origin.
FABS_PLACE(popup, createSkillView, createChooseTreasureItem);
// Where a screen puts its top bar, so that the button covers the bar's own close button.
FABS_PLACE(at(375, 39), createGuideClose);
}  // namespace assets::fabs::active::diceFightView::diceFightFabs
