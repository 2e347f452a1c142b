// The martial tournament's war preparation: the player's side on the left, the opponent's on the right.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1 {
namespace {

constexpr Color kBlankOut{24, 24, 27};

void addOpponentHalf(Handle half) {
  half.insertWithTag("_rectInsight", newRect({352, 205, kBlankOut})).at(0, 81, Top);
  half.insertWithTag("_rectEmpty", newRect({352, 261.32, kBlankOut})).at(0, 286, Bottom);
  half.insertWithTag("_txtTopTip2", newText({.color = color::body})).at(162, 0, Right);
  half.insertWithTag("_txtMapScore2", newText({.size = 26, .color = color::body})).at(0, 63.65);
  half.insertWithTag("_gTxtInfo2", newGroup()).at(0, 103);

  auto newNotice = [](std::string_view text) { return newBodyText({.text = text, .width = 300, .align = 0.5}); };
  auto offer = half.insertWithTag("_gTxtInfo3", newGroup()).at(0, 151.5);
  offer.insertWithTag("_rtxtCost", newNotice("cost 100 gold")).at(0, -12, Top);
  offer.insertWithTag("_btnInsight", common::newBtn_yellow::createBtn()).at(0, 89.2);
  auto noEnemy = half.insertWithTag("_gTxtInfo4", newGroup()).at(0, 132.5);
  noEnemy.insertWithTag("_rtxtNoEnemy", newNotice("no enemy")).at(0, 18);
}

void addComparison(Handle root) {
  auto panel = root.insertWithTag("gUP", newGroup()).at(375, 252);
  panel.insertWithTag("img_514", newImage("assets/newImage/scene/QNWulinBattle/image/image18.png"));

  auto own = panel.insertWithTag("Group_1", newGroup()).at(-178, -132);
  own.insertWithTag("_txtTopTip1", newText({.color = color::body})).at(-162, 0, Left);
  own.insertWithTag("_txtMapScore1", newText({.size = 26, .color = color::body})).at(0, 63.65);
  own.insertWithTag("_gTxtInfo1", newGroup()).at(0, 103);

  addOpponentHalf(panel.insertWithTag("Group_2", newGroup()).at(178, -132));
}

void addBuffTips(Handle panel) {
  constexpr std::string_view kEndTag = "assets/image/scene2/trade/other/iconTag.png";
  auto strip = panel.insertWithTag("_gTopBuffTip", newGroup()).at(0, 121.2);
  strip.insertWithTag("img_624", newImage("assets/newImage/scene/QNWulinBattle/image/image17.png"));
  strip.insertWithTag("img_625", newImage(kEndTag)).at(-330, 0);
  strip.insertWithTag("img_626", newImage(kEndTag)).at(330, 0);
  strip.insertWithTag("_txtBuffTip1", newText({.size = 26, .color = {180, 187, 197}})).at(-315, 0, Left);
  strip.insertWithTag("_txtBuffTip2", newText({.size = 26, .color = {202, 174, 176}})).at(315, 0, Right);
}

Owned newSectionList(double designHeight) {
  return newColumnList({.width = 700, .height = getRelativeOffsetY(designHeight), .topPadding = 12, .leftPadding = 22});
}

void addSections(Handle root) {
  auto panel = root.insertWithTag("gDown", newGroup()).at(375, 455.1);
  panel.insertWithTag("rect_19", newRect({704, getRelativeOffsetHeight(814), {48, 49, 54}})).at(0, 34, Top).alpha(0.8);
  panel.insertWithTag("rect_20", newRect({700, getRelativeOffsetHeight(810), {23, 24, 27}})).at(0, 36, Top).alpha(0.8);
  panel.insertWithTag("_CusListPre1", newSectionList(746)).at(0, 96, Top);
  panel.insertWithTag("_CusListPre2", newSectionList(696)).at(0, 145.9, Top);
  panel.insertWithTag("_txtNo", newText({.size = 28, .color = color::grey})).at(0, 453.5);

  panel.insertWithTag("img_71", newImage(tournament::kTitleStrip)).at(0, 66.65).width(739.13);
  tournament::addHeadingArrows(panel, 168, 66.65);
  panel.insertWithTag("_rtxtTip", newBodyText()).at(0, 66);
  panel.insertWithTag("_imgDetail", newImage("assets/newImage/scene/newManyBoss/other/rule.png")).at(80, 66);

  for (int i = 0; i < 4; ++i) panel.insertWithTag(Joined("_btn", i + 1), newPlainTab()).at(-275 + 164 * i, 8);
  addBuffTips(panel);
}

/// War preparation, full screen.
Prefab createPrepareWarView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  auto bar = root.insertWithTag("_gTop", common::topView3::createTopView()).at(375, 32);
  bar.insertWithTag("_bmTitle", newPopupTitle(48)).at(0, -2);
  addComparison(root);
  addSections(root);
  return root;
}

/// Section row with a slot for each side, from its top-left corner.
Prefab createPrepareWarItem1() {
  constexpr std::string_view kCard = "assets/newImage/common/image9/img69.png";
  constexpr std::string_view kStrip = "assets/newImage/scene/QNWulinBattle/image/image35.png";
  constexpr std::string_view kCloud = "assets/newImage/common/other/cloud.png";
  constexpr std::string_view kCover = "assets/newImage/scene/QNWulinBattle/image/image25.png";
  Prefab root;
  root.insertWithTag("imgBg1", newSprite9Image({kCard, {95, 36, 95, 36}, 680, 225})).at(-12, 0, TopLeft);

  auto centre = root.insertWithTag("GroupCenter", newGroup()).at(328, 25.84);
  centre.insertWithTag("img_640", newSprite9Image({kStrip, {21, 23, 1, 23}, 663}));
  centre.insertWithTag("img_627", newImage(kCloud)).at(-173, 0);
  centre.insertWithTag("img_628", newImage(kCloud)).at(173, 0).mirrored();
  centre.insertWithTag("_txtTitle", newText({.size = 26, .color = color::body}));
  centre.insertWithTag("img_629", newImage("assets/newImage/common/line/line16.png")).at(0, 25, Top).height(161);
  centre.insertWithTag("_gMy", newGroup()).at(-244.43, 105.83);
  centre.insertWithTag("_imgEmpty", newSprite9Image({kCover, {23, 19, 23, 19}, 328, 163})).at(330, 187, BottomRight);
  centre.insertWithTag("_gEnemy", newGroup()).at(87.35, 105.83);
  return root;
}

/// Preparation slot with its three states on the origin and its texts to the right.
Prefab createPrepareWarItem2() {
  Prefab root;
  auto addable = root.insertWithTag("_gAdd", newGroup());
  addable.insertWithTag("img_632", newImage("assets/newImage/scene/QNWulinBattle/image/image4.png"));

  auto vacant = root.insertWithTag("_gNo", newGroup());
  vacant.insertWithTag("img_633", newImage(tournament::kIconFrame));
  vacant.insertWithTag("img_93", newImage("assets/newImage/scene/QNWulinBattle/image/image34.png")).scaled(0.5);

  auto filled = root.insertWithTag("_gHas", newGroup());
  filled.insertWithTag("img_633", newImage(tournament::kIconFrame));
  filled.insertWithTag("_gIcon", newGroup()).scaled(0.5);

  root.insertWithTag("_rtxtInfo", newBodyText({.width = 151.94, .yDis = "10"})).at(76.34, 0, Left);
  RichTextOptions none{.size = 26, .width = 250, .color = color::grey, .align = 0.5, .yDis = "10"};
  root.insertWithTag("_rtxtNone", newRichText(none)).at(72.48, 0);
  return root;
}

/// Value grid, from its top centre: two rows of two short values, then two long ones.
Prefab createPrepareWarItem3() {
  constexpr double kLeft = -159.84, kRight = 5.77;
  constexpr Point kPlaces[] = {{kLeft, 11.09},  {kRight, 11.09}, {kLeft, 56.05},
                               {kRight, 56.05}, {kLeft, 101.01}, {kLeft, 145.97}};
  Prefab root;
  for (int i = 0; i < 6; ++i) root.insertWithTag(Joined("_g", i + 1), newGroup()).at(kPlaces[i]);
  return root;
}

Prefab labelledValue(std::string_view placeholder, double boxWidth) {
  constexpr std::string_view kBox = "assets/newImage/scene/xuncha/image/wldiban.png";
  Prefab root;
  root.insertWithTag("_txtTip", newText({.text = "Text", .size = 22, .color = color::grey})).anchor(Left);
  root.insertWithTag("img", newSprite9Image({kBox, {16, 24, 16, 24}, boxWidth})).at(50, 0, Left);
  RichTextOptions value{.text = placeholder, .size = 21, .color = color::body};
  root.insertWithTag("_txtValue", newRichText(value)).at(50 + boxWidth / 2, 0);
  return root;
}

/// Short value, from the left end of its label.
Prefab createPrepareWarItem4() { return labelledValue("123", 110); }

/// Long value, from the left end of its label.
Prefab createPrepareWarItem5() { return labelledValue(kPlaceholder, 275); }

/// Buff popup; the origin is on the title plate.
Prefab createPrepareBuffView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle2", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("img_556", newPanel(660, 980)).at(0, 88, Top);
  CusListOptions buffs{.width = 660, .height = 971, .lineGap = 0, .columnGap = 0};
  root.insertWithTag("_cusList", newColumnList(buffs)).at(0, 91.44, Top);
  root.insertWithTag("_rtxtTip2", tournament::newMessage()).at(-319.81, 62.54, Left);
  root.insertWithTag("_txtNo2", newText({.size = 28, .color = color::grey})).at(0, 610);
  return root;
}

/// Buff row, from its top-left corner.
Prefab createPrepareWarItem6() {
  Prefab root;
  root.insertWithTag("rect_57", newTouchArea(656, 180)).anchor(TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 180, Left);
  root.insertWithTag("img_472", newImage(tournament::kIconFrame)).at(79.22, 90);
  root.insertWithTag("_gIcon", newGroup()).at(79.22, 90).scaled(0.5);
  RichTextOptions description{.width = 322.96, .color = color::body, .valign = 0.5, .yDis = "5"};
  root.insertWithTag("_rtxtInfo", newRichText(description)).at(152, 90, Left);
  root.insertWithTag("_btnWear", common::newBtn_yellow::createBtn()).at(556.58, 90);
  root.insertWithTag("_btnRemove", common::newBtn_red::createBtn()).at(556.5, 90);
  return root;
}

}  // namespace

FABS_MODULE(createPrepareWarView, createPrepareWarItem1, createPrepareWarItem2, createPrepareWarItem3,
            createPrepareWarItem4, createPrepareWarItem5, createPrepareBuffView, createPrepareWarItem6);
// The war preparation screen, a full-screen view under its top bar.
FABS_PLACE(screen, createPrepareWarView);
// "The section row, 680 by 225", "placed 22 in from the list's left edge by `leftPadding`, so the row's background
// stands 10 in from both edges": its origin at the box's left edge, the background 12 left of it.
FABS_PLACE(in("createPrepareWarView", "gDown/_CusListPre1").box(680, 225), createPrepareWarItem1);
// "Each row's `_gMy` and `_gEnemy` take a preparation slot", whose state groups "lie on one spot at the origin", the
// centre of its half.
FABS_PLACE(in("createPrepareWarItem1", "GroupCenter/_gMy"), createPrepareWarItem2);
// "The screen's `_gTxtInfo1` and `_gTxtInfo2` take a value grid", laid out about its origin "103 below the top tip".
FABS_PLACE(in("createPrepareWarView", "gUP/Group_1/_gTxtInfo1"), createPrepareWarItem3);
// The grid's "`_g1` to `_g4` take `createPrepareWarItem4`" and its "`_g5` and `_g6` take `createPrepareWarItem5`",
// each "a grey label anchored at its left middle at the origin" with its box right of it.
FABS_PLACE(in("createPrepareWarItem3", "_g1").origin(0, 0).centredOnOrigin(display::kY), createPrepareWarItem4);
FABS_PLACE(in("createPrepareWarItem3", "_g5").origin(0, 0).centredOnOrigin(display::kY), createPrepareWarItem5);
// The buff row, 656 by 180 from its touch area's top-left corner at the origin.
FABS_PLACE(in("createPrepareBuffView", "_cusList").box(656, 180), createPrepareWarItem6);
// The buff popup in the 1166-high frame at the origin, from which it hangs.
FABS_PLACE(centred, createPrepareBuffView);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1
