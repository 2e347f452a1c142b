/*
 * Lays out a tournament's main view and the regions of its two fight pages. The main view stacks a
 * backdrop, the stage area and the top bar, and leaves `_gContent` and `_gMainTab` empty for the
 * page and the tabs. The regions are separate functions, so a page combines those it needs. Fixed
 * x values assume a design width of 750, while positions tied to the screen's height go through
 * getRelativeOffsetY or getRelativeOffsetMiddleY.
 */
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::tournament {
namespace {

// What differs between the two looks of a tab. `captionY` is shared by the caption and the arrow,
// which keeps them level.
struct StageTab {
  std::string_view face, arrow;
  Color color, outline;
  Num captionY;
};

// Both looks get the same tags, so code that switches between them can treat them alike. The
// caption is 123 wide and centred, ending at 61.5, so the arrow at 61 marks its right end.
Prefab stageTab(const StageTab& look) {
  Prefab root;
  root.insertWithTag("imgBtn", newImage(look.face));
  root.insertWithTag("_imgArrow", newImage(look.arrow)).at(61, look.captionY);
  StrokeTextOptions caption{
      .width = 123, .color = look.color, .strokeColor = look.outline, .offset = 2, .align = "center"};
  root.insertWithTag("_txtBtn", newStrokeText(caption)).at(0, look.captionY);
  return root;
}

}  // namespace

Prefab mainView(std::string_view background, Prefab topBar) {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(background));
  addStageArea(root);
  // The bar goes in last so that it covers the page. It is centred on the actual screen width, not
  // on the fixed 375 of the stage area, and `topBar` is used up by the move.
  root.insertWithTag("_gTop", std::move(topBar)).at(0.5 * W(), 39);
  return root;
}

void addStageArea(Handle root) {
  root.insertWithTag("imgTabBg1", newImage(kStrip)).at(375, 0, Top).sized(750, 170);
  // Both strips start at the top edge, so the upper 170 are covered twice and the rest down to 340
  // once. The taller one reaches behind the score strip, whose list runs from 162 to 322.
  root.insertWithTag("_imgTabBg2", newImage(kStrip)).at(375, 0, Top).sized(750, 340);
  root.insertWithTag("_gContent", newGroup());
  // Inserted after the content, so the tabs stay over whatever a page puts there.
  root.insertWithTag("_gMainTab", newGroup()).at(74.55, 122);
}

Handle addChatStrip(Handle parent, std::string_view tag) {
  // The scale applies on top of the size: the strip is drawn 209 * 0.75 = 156.75 high.
  return parent.insertWithTag(tag, newImage(kStrip)).sized(750, 209).scaled(1, 0.75);
}

void addBottomShade(Handle root, std::string_view tag) {
  auto shade = root.insertWithTag(tag, newImage("assets/newImage/scene/palace/other/mask1.png"));
  // The bottom anchor holds the shade to the foot of the screen. A width of 752 overlaps the 750
  // canvas by 1 on both sides.
  shade.at(375, getRelativeOffsetY(1334), Bottom).sized(752, 544);
}

Prefab darkCaptionTab() {
  return stageTab({.face = "assets/newImage/scene/QNWulinBattle/image/image7.png",
                   .arrow = "assets/newImage/scene/QNWulinBattle/image/image8.png",
                   .color = {13, 12, 12},
                   .outline = {133, 128, 112},
                   .captionY = -17.84});
}

// The caption stands 10 lower than on the dark tab, to suit its different face.
Prefab lightCaptionTab() {
  return stageTab({.face = "assets/newImage/scene/QNWulinBattle/image/image9.png",
                   .arrow = "assets/newImage/scene/QNWulinBattle/image/image10.png",
                   .color = {234, 224, 184},
                   .outline = {70, 45, 29},
                   .captionY = -7.84});
}

void addIconButton(Handle place, std::string_view name, std::string_view icon) {
  // `name` is the tail of the tags: "Guess" gives `_btnGuess` and `_bmGuess`. Buttons under the
  // same parent need different names to be told apart.
  place.insertWithTag(Joined("_btn", name), newTintButton(icon));
  place.insertWithTag(Joined("_bm", name), newIconCaption(48, "text")).at(0, 30);
}

void addDottedIconButton(Handle place, std::string_view name, std::string_view icon) {
  // The button goes in first so that the dot lies over its upper right corner.
  addIconButton(place, name, icon);
  place.insertWithTag(Joined("_imgRed", name), newImage(kStateDot)).at(35, -35);
}

Handle addButtonStrip(Handle root, double x, double designY, Num width) {
  constexpr std::string_view kBacking = "assets/newImage/scene/sectBattle/image/image1.png";
  auto strip = root.insertWithTag("gBtns", newGroup()).at(x, getRelativeOffsetY(designY));
  auto backing = strip.insertWithTag("_imgBtnBg", newSprite9Image({kBacking, {51, 94, 51, 2}, width}));
  // Taking `x` back off puts the backing's left end at the root's 0. For a strip at 60 the backing
  // starts at -60 within it. The scale also stretches the width, so 500 is drawn as 550.
  backing.at(-x, 0, Left).scaled(1.1).alpha(0.8);
  return strip;
}

Owned newNoticeBand(Num width, Num height) { return newSprite9Image({kBand, {20, 100, 20, 100}, width, height}); }

Owned newTimeBand(Num height) { return newSprite9Image({kBand, {24, 50, 24, 50}, natural, height}); }

// Wraps at 700, which leaves 25 free on both sides of a 750-wide band.
Owned newNoticeText() { return newMessage({.width = 700, .yDis = "10"}); }

void addFightEndTitle(Handle notice, Num distance, Num y) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/newRechargeReward/image/image3.png";
  // Mirrored about its right anchor, this ornament runs outwards from `distance`, as the left one
  // does from -distance. The free space for the text is therefore twice `distance`.
  notice.insertWithTag("_imgRight", newImage(kOrnament)).at(distance, y, Right).mirrored();
  notice.insertWithTag("_imgLeft", newImage(kOrnament)).at(-distance.value(), y, Right);
  notice.insertWithTag("_txtFightEnd", newText({.text = "123456789", .size = 28, .color = color::name})).at(0, y);
}

void addScoreStrip(Handle root, std::string_view caption) {
  auto strip = root.insertWithTag("gScoreAward", newGroup()).at(375, 237);
  // Cells are 110 wide without gaps, matching the container in scoreRewardCell. Any gap here would
  // break the progress bar between neighbouring cells.
  CusListOptions rewards{.width = 630, .height = 160, .itemWidth = 110, .lineGap = 0, .columnGap = 0};
  // From 375 - 255 = 120 the list's 630 reach exactly to 750, the right edge of the canvas.
  strip.insertWithTag("_cusList", newRowList(rewards)).at(-255, 5, Left);

  auto own = strip.insertWithTag("gMyInfo", newGroup()).at(-308, -7.5);
  own.insertWithTag("img_142", newImage("assets/newImage/scene/QNWulinBattle/image/image6.png"));
  own.insertWithTag("_bmMyScore", newBMText({.text = caption, .size = 28, .font = font::activeTip})).at(0, -30);
  StrokeTextOptions score{.text = "9999",
                          .size = 30,
                          .color = color::highlight,
                          .strokeColor = color::darkOutline,
                          .offset = 2,
                          .align = "center"};
  own.insertWithTag("_txtMyScore", newStrokeText(score)).at(0, 3);
  // The width is scaled as well, so the plate is drawn 280 * 0.45 = 126 wide, close to the 130 of
  // the text on it.
  own.insertWithTag("img_437_0", newImage("assets/image/bg/bg306.png")).at(0, 64).width(280).scaled(0.45, 1.1);
  own.insertWithTag("_rtxtRank", newMessage({.text = "9999\n999/999", .size = 22, .width = 130})).at(0, 64);
}

Prefab scoreRewardCell() {
  constexpr std::string_view kTrack = "assets/newImage/scene/repairHouse/image/img9.png";
  Prefab root;
  root.insertWithTag("rect_5", newTouchArea(100, 160)).at(0, 14);

  // Track and fill are wider than the cell and clipped to it, so that neighbouring cells make one bar.
  auto bar = root.insertWithTag("gProCon", newContainer(110, 49));
  bar.insertWithTag("_imgProBg", newSprite9Image({kTrack, {16, 53, 16, 9}, 156})).at(98, 0, Right);
  // The fill covers -60 to 60, while the 110-wide container shows -55 to 55, so a full bar reaches
  // both ends of the cell.
  bar.insertWithTag("_imgPro", newImage("assets/newImage/scene/fight/image/img15.png")).at(-60, 0, Left).sized(120, 18);

  // The four point pictures lie on one spot, with `_imgPoint1` on top. The cell's state is shown
  // by leaving one visible.
  root.insertWithTag("_imgPoint4", newImage("assets/newImage/scene/fight/other/point_bg.png")).scaled(1.1);
  root.insertWithTag("_imgPoint3", newImage("assets/newImage/scene/xuncha/image/25.png")).scaled(0.9);
  root.insertWithTag("_imgPoint2", newImage("assets/newImage/scene/xuncha/image/23.png")).scaled(1.1);
  root.insertWithTag("_imgPoint1", newImage("assets/newImage/scene/xuncha/image/24.png")).scaled(0.9);

  root.insertWithTag("_gIcon", newGroup()).at(0, 57).scaled(0.55);
  // At scale 0.55 the square is about 63 wide. Being half transparent and inserted after the icon,
  // it dims the icon but not the tick that follows.
  root.insertWithTag("_rect", newRect({115, 115, color::black})).at(0, 57).scaled(0.55).alpha255(127);
  root.insertWithTag("_imgGou", newImage("assets/newImage/common/other/tick.png")).at(0, 57).scaled(1.4);

  auto goal = root.insertWithTag("_gGoal", newGroup()).at(0, -51);
  auto plate = goal.insertWithTag("imgFrame", newImage("assets/newImage/scene/repairHouse/image/img10.png"));
  // Flipped about its bottom anchor, the plate hangs down from the group's origin, so the score,
  // which starts 1.5 below that origin, lies on it.
  plate.anchor(Bottom).width(90).flipped();
  goal.insertWithTag("_txtGoalScore", newText({.text = "123456", .color = color::body})).at(0, 1.5, Top);
  return root;
}

void addPlainEndNotice(Handle root) {
  // 667 is half the design height of 1334, so the notice is placed from the middle and not from
  // the foot.
  auto notice = root.insertWithTag("_gTxt", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  notice.insertWithTag("img_144", newNoticeBand(750, 150));
  notice.insertWithTag("_rtxtInfo", newNoticeText());
}

Handle addPlayerGroup(Handle root) {
  // The children count upwards from 1334, which puts kCountdownY at 1334 - 967 = 367, just below
  // the 340-high strip behind the stage tabs.
  auto player = root.insertWithTag("_g_player", newGroup()).at(0, 1334);
  player.insertWithTag("imgBg", newImage(kEdgeStrip)).at(0, kCountdownY, Left).scaled(1.15, 1);
  player.insertWithTag("_txtCountdown", newBodyText()).at(13, kCountdownY, Left);
  return player;
}

void addRefreshLine(Handle player) {
  auto line = player.insertWithTag("gBtnRefreshProp", newGroup()).at(750, kCountdownY);
  // The negative x scale turns the strip about its left anchor, so it runs from the right screen
  // edge inwards. `player` has to be the group from addPlayerGroup, because kCountdownY counts
  // from that group's foot.
  line.insertWithTag("_imgRefreshPropBg", newImage(kEdgeStrip)).anchor(Left).scaled(-1, 1.1);
  line.insertWithTag("img_543", newImage("assets/newImage/scene/QNWulinBattle/btn/btn5.png")).at(-30, 0).scaled(1.2);
  line.insertWithTag("_rtxtRefreshProp", newBodyText({.valign = 0.5})).at(-62, 0, Right);
}

Handle addStaminaLine(Handle parent, std::string_view plate) {
  // Left on the parent's origin until the caller places it through the returned handle. The plate,
  // text and button then move as one.
  auto line = parent.insertWithTag("gTili", newGroup());
  line.insertWithTag("img_266", newImage(plate)).scaled(0.75);
  line.insertWithTag("_rtxtTili", newMessage());
  ButtonOptions plus{.default_ = "assets/image/button/btn1.png", .over = "assets/image/button/btn1_over.png"};
  line.insertWithTag("_btnAddTili", newButton(plus)).at(118, 0);
  return line;
}

}  // namespace assets::fabs::tournament
