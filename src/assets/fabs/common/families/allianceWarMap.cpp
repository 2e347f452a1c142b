/*
 * Builds the regions that the knockout's war maps are put together from, by inserting tagged nodes
 * under a handle the caller passes in. Insertion order is drawing order, so the order of calls
 * decides what covers what. `warEndPage` is the one whole prefab here and combines the
 * battlefield, the bottom strip and the two pictures; the battle page's and member's regions are
 * left for a caller to combine. Several groups stand near the screen's lower end and give their
 * children negative y values, so a child's place on the page is the sum of both.
 */
#include "assets/fabs/common/families/allianceWarMap.hpp"

namespace assets::fabs::families::knockout {

// The picture's top edge stays at 56.31 while its height is scaled, so a taller screen moves only
// the lower edge. The top bar and the plate come afterwards and therefore lie over the picture.
void addBattlefield(Handle root) {
  auto field = root.insertWithTag("imgBg", newImage("assets/image/scene/battlefield/bg/bg1.jpg"));
  field.at(375, 56.31, Top).sized(750, getRelativeOffsetHeight(1193));
  addTopBar(root);
  root.insertWithTag("imgTime", newImage("assets/image/scene2/refute/image/image35.png")).at(375, 107);
}

// Anchored by its right edge at 750, so at 756 wide it reaches 6 past the left edge of a parent
// that starts at x 0.
void addOwnPicture(Handle parent, Num y) {
  constexpr std::string_view kPicture = "assets/image/scene2/refute/type/ali2/image.png";
  parent.insertWithTag("imgMy", newImage(kPicture)).at(750, y, Right).sized(756, 345);
}

// The y is fixed for a parent placed low on the page: under the group at 1284 in `warEndPage` the
// picture is centred at 1284 - 663.12 = 620.88.
void addEnemyPicture(Handle parent, Num x) {
  constexpr std::string_view kPicture = "assets/image/scene2/refute/type/ali1/image.png";
  parent.insertWithTag("imgEnemy", newImage(kPicture)).at(x, -663.12, Left).sized(802, 342);
}

// `designY` is a y on the design screen. It is converted here, so a caller must not pass one that
// has already gone through `getRelativeOffsetY`.
void addBottomStrip(Handle root, double designY) {
  constexpr std::string_view kStrip = "assets/image/box/box20.png";
  root.insertWithTag("imgBottom", newImage(kStrip)).at(375, getRelativeOffsetY(designY)).sized(750, 122);
}

// The strip and the summary text are inserted before the two groups, so pictures or panel parts
// that reach down to them are drawn on top. The caller's two tags go to the groups only; the tags
// inside are the same for every caller.
Prefab warEndPage(std::string_view picturesTag, std::string_view panelTag) {
  Prefab root;
  addBattlefield(root);
  addBottomStrip(root, 1279);
  const RichTextOptions summary{
      .text = "killinfo", .size = 22, .width = 730, .color = kHintGrey, .align = 0.5, .valign = 0.5};
  root.insertWithTag("_richTextBottom", newRichText(summary)).at(375, getRelativeOffsetY(1282));

  // This group and the panel's have fixed y values, unlike the strip, so they keep their distance
  // from the top on any screen height. The own picture ends up at 1284 - 923.93 = 360.07.
  auto pictures = root.insertWithTag(picturesTag, newGroup()).at(0, 1284);
  auto own = pictures.insertWithTag("_GroupMy", newGroup());
  addOwnPicture(own, -923.93);
  own.insertWithTag("img1", newImage(kOwnSideScenery)).at(300.81, -1042.93);
  auto enemy = pictures.insertWithTag("_GroupEnemy", newGroup());
  addEnemyPicture(enemy, -47.47);
  enemy.insertWithTag("img2", newImage(kEnemySideScenery)).at(540.72, -630);

  auto panel = root.insertWithTag(panelTag, newGroup()).at(0, 1334);
  // With a height of 320 around -354.39 the panel's upper edge is at -514.39, which puts the title
  // plate at -513.29 astride that edge. Changing the height means moving the plate and the title
  // too.
  panel.insertWithTag("img3", newSprite9Image({kBattlePanel, {33, 82, 33, 82}, natural, 320})).at(375, -354.39);
  panel.insertWithTag("img_7", newImage(kBattleTitlePlate)).at(388.03, -513.29);
  panel.insertWithTag("img_10", newImage("assets/image/scene2/refute/title/title5.png")).at(396.26, -491.82);
  return root;
}

// The view is not placed here; the caller does that through the returned handle.
Handle addBattleList(Handle parent, Num width, Num height, Num topPadding) {
  const ScrollViewOptions list{
      .width = width, .height = height, .topPadding = topPadding, .horizontalScrollDisabled = true};
  return parent.insertWithTag("_scrollViewList", newScrollView(list));
}

// Call this after `addBattleList`, or the list is drawn over the shades and frames. An empty
// `prefix` leaves tags such as `imgMask1`, while "_" turns them into `_imgMask1`.
void addBattleFrames(Handle root, std::string_view prefix, Num lowerShadeY, Num lowerFrameY) {
  constexpr std::string_view kShade = "assets/image/scene2/refute/image/image3.png";
  constexpr std::string_view kFrame = "assets/image/scene2/refute/image/image12.png";
  root.insertWithTag(Joined(prefix, "imgMask1"), newImage(kShade)).at(375, 287.09).sized(715, 70).rotated(180);
  root.insertWithTag(Joined(prefix, "imgBgTop"), newImage(kFrame)).at(375, 0, Top).sized(750, 297);
  root.insertWithTag(Joined(prefix, "imgMask2"), newImage(kShade)).at(375, lowerShadeY).sized(715, 70);
  auto lowerFrame = root.insertWithTag(Joined(prefix, "imgBgBottom"), newImage(kFrame));
  // The half turn is about the top anchor, so the frame extends upwards: `lowerFrameY` is its
  // lower edge and it covers the 297 above that.
  lowerFrame.at(375, lowerFrameY, Top).sized(750, 297).rotated(180);
}

void addBattleBanner(Handle root) {
  constexpr std::string_view kPlate = "assets/image/scene2/refute/image/image18.png";
  // Children count upwards from 1345, so the plates begin at about 73 and the HP rows lie at 158.
  auto banner = root.insertWithTag("GroupTop", newGroup()).at(0, 1345);
  banner.insertWithTag("img_77", newImage(kPlate)).at(0, -1271.99, TopLeft).height(102);
  // Turned about its bottom left corner, the plate runs leftwards and down from x 750 and so
  // mirrors the first one. `nameBg2` uses its left anchor in the same way.
  banner.insertWithTag("img_78", newImage(kPlate)).at(750, -1271.99, BottomLeft).height(103).rotated(180);
  banner.insertWithTag("nameBg1", newImage(kEnemyNamePlate)).at(0, -1252.23, Left).sized(292, 46);
  banner.insertWithTag("nameBg2", newImage(kOwnNamePlate)).at(750, -1252.32, Left).sized(292, 46).rotated(180);
  banner.insertWithTag("imgTime", newImage("assets/image/scene2/refute/image/image15.png")).at(375, -1235);

  auto newLabel = [](std::string_view text) { return newText({.text = text, .size = 20, .color = color::name}); };
  banner.insertWithTag("_txtName1", newText({.text = "name\n", .color = kAllianceBlue})).at(20, -1248, Left);
  banner.insertWithTag("_txtName2", newText({.text = "name\n", .color = color::highlight})).at(730, -1248, Right);
  banner.insertWithTag("_txtLive1", newLabel("成员状态：0/0")).at(20, -1216, Left);
  banner.insertWithTag("_txtLive2", newLabel("成员状态：0/0")).at(730, -1216, Right);
  // The two holders are mirrored about the middle, 375 - 145 = 230 and 375 + 145 = 520.
  // `_gProTop1` and `_gProTop2` stay empty here, and each percentage is inserted after its group
  // so that it remains readable over whatever is put there.
  for (int side : {1, 2}) {
    auto hp = banner.insertWithTag(Joined("GroupProgress", side), newGroup()).at(side == 1 ? 230 : 520, -1187);
    hp.insertWithTag(Joined("_gProTop", side), newGroup());
    hp.insertWithTag(Joined("_txtPro", side), newText({.text = "0%", .size = 18}));
  }
  banner.insertWithTag("txt_64", newLabel("联盟总血量")).at(20, -1187, Left);
  banner.insertWithTag("txt_65", newLabel("联盟总血量")).at(730, -1187, Right);
}

// Both points are in the parent's coordinates, so moving the button does not take the badge along.
void addVisitButton(Handle parent, Point button, Point badge) {
  parent.insertWithTag("_btnVisit", newOverButton("assets/image/button/btn47.png")).at(button);
  auto count = parent.insertWithTag("_gNum", newGroup()).at(badge);
  count.insertWithTag("img_1", newImage("assets/image/other/numtip.png"));
  count.insertWithTag("_txtNum", newText({.text = "0", .size = 30, .color = {161, 77, 53}})).at(0.98, -3.31);
}

// The places are relative to `block`. The figure's container goes in between the backdrop and the
// name plate, which keeps the name in front of the figure.
void addMember(Handle block, const MemberPlaces& places) {
  // Two columns at x 100 and 428.7 and two rows 40 apart, measured from `places.values`. With
  // `anchorX` 0 each text starts at its x and grows to the right.
  constexpr RankColumn kValues[] = {
      {"_richTextPower", "power", 100, 0},
      {"_richTextNum", "num", 428.7, 0},
      {"_richTextHurt", "hurt", 100, 40},
      {"_richTextKill", "kill", 428.7, 40},
  };
  block.insertWithTag("img_2", newImage("assets/image/scene2/refute/image/image24.png")).at(places.backdrop);
  block.insertWithTag("_containerRole", newContainer(659, 655)).at(places.figure);
  block.insertWithTag("img_3", newImage("assets/image/scene2/refute/image/image27.png")).at(places.namePlate);
  block.insertWithTag("_txtName", newText({.text = "name", .color = color::yellow})).at(places.name);
  block.insertWithTag("img_9", newImage("assets/image/scene2/refute/image/image26.png")).at(places.plate);
  auto values = block.insertWithTag("_GroupText", newGroup()).at(places.values);
  values.insertWithTag("imgBg", newImage("assets/image/scene2/refute/image/image34.png")).at(375, -55.33);
  addRankRichTexts(values, kValues, {.anchorX = 0});
}

// One picture serves both sides; the left one is turned by 180 degrees to face the other way.
void addRecordTitle(Handle record, Point title, Num flourishY, Num leftX, Num rightX) {
  constexpr std::string_view kFlourish = "assets/image/scene2/refute/other/line1.png";
  record.insertWithTag("img_5", newImage(kFlourish)).at(rightX, flourishY);
  record.insertWithTag("img_6", newImage(kFlourish)).at(leftX, flourishY).rotated(180);
  record.insertWithTag("txtBottomTitle", newText({.text = "伤害记录", .color = color::yellow})).at(title);
}

// The columns keep fixed distances from `rankX`: 50 gives 50, 215, 400 and 560. The band has its
// own x, so a shift of the columns needs a matching `bandX`.
void addRecordHeads(Handle record, Num y, Num bandX, float rankX) {
  auto newHead = [](std::string_view text, Color fill = color::highlight) {
    return newText({.text = text, .size = 22, .color = fill});
  };
  auto heads = record.insertWithTag("Group_3", newGroup()).at(0, y);
  heads.insertWithTag("img_4", newImage("assets/image/scene2/refute/image/image28.png")).at(bandX, 0);
  heads.insertWithTag("txtBottomTip1", newHead("排名")).at(rankX, 0);
  heads.insertWithTag("txtBottomTip2", newHead("昵称")).at(rankX + 165, 0);
  heads.insertWithTag("txtBottomTip3", newHead("来犯次数", {255, 255, 203})).at(rankX + 350, 0);
  heads.insertWithTag("txtBottomTip4", newHead("造成伤害")).at(rankX + 510, 0);
}

}  // namespace assets::fabs::families::knockout
