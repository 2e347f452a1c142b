// A fight between two children: its preparation, the battle and the skill cards.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

constexpr std::string_view kSkillPanel = "assets/newImage/scene/groomSearch/image/4.png";
constexpr std::string_view kHeaderPlate = "assets/newImage/scene/groomSearch/image/2.png";

void addScene(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/childBattle/bg/bg3.jpg"))
      .at(375, 0, Top)
      .sized(750, 1624);
}

void addOverlay(Handle parent, Num y) {
  parent.insertWithTag("imgMaskBg", newImage("assets/newImage/scene/groomSearch/image/17.png"))
      .at(375, y)
      .sized(750, 1272);
}

/// A fixed row of skill cards that overlap a little.
Owned newSkillRow(Num scrollType, Num vAlign = 0) {
  return newCusList({.width = 750,
                     .height = 170,
                     .layout = 1,
                     .scrollType = scrollType,
                     .hAlign = 1,
                     .vAlign = vAlign,
                     .lineGap = 6,
                     .columnGap = -6,
                     .leftPadding = 12,
                     .maskDisabled = true});
}

void addOpponentSetup(Handle root) {
  constexpr std::string_view kLookPlate = "assets/newImage/scene/waibangCome/image/img14.png";
  auto half = root.insertWithTag("gEnemy", newGroup()).at(375, 209.79);
  half.insertWithTag("img_153", newImage(kSkillPanel)).at(0, -134, Bottom).sized(750, 244.24).flipped();
  half.insertWithTag("imgTop", newImage(kHeaderPlate)).at(0, -103);
  half.insertWithTag("_txtEnemyTop", newText({.size = 26, .color = color::body})).at(0, -103);
  half.insertWithTag("_txtEnemySkill", newText({.size = 22, .color = color::body})).at(-360, -91, Left);
  half.insertWithTag("_CusListViewEnemy", newSkillRow(1, 1)).at(0, 97, Bottom);
  half.insertWithTag("imgName", newImage("assets/newImage/scene/groomSearch/image/1.png")).at(-375, 124.17, Left);
  half.insertWithTag("_txtEnemyName", newText({.size = 22, .color = color::body})).at(-365, 124.17, Left);

  auto look = half.insertWithTag("_gLook", newGroup()).at(251.88, 126.11);
  look.insertWithTag("imgBgLook", newSprite9Image({kLookPlate, {13, 59, 13, 59}, 200}));
  look.insertWithTag("_imgLook", newImage("assets/newImage/scene/groomSearch/btn/btn3.png"));
  half.insertWithTag("_gEnemyChild", newGroup()).at(54.18, 287.25).scaled(0.85);
}

void addOwnSetup(Handle root) {
  auto half = root.insertWithTag("gDown", newGroup()).at(0, getRelativeOffsetY(1334));
  auto child = half.insertWithTag("gHasDispatch", newGroup()).at(0, -476.36);
  child.insertWithTag("_gChild", newGroup()).at(194.07, 0).scaled(0.8);
  auto info = child.insertWithTag("gChildInfo", newGroup()).at(116.14, 127.36);
  info.insertWithTag("img_9_0", newSprite9Image({tournament::kTextPlate, {24, 50, 24, 50}, natural, 114})).alpha(0.6);
  RichTextOptions text{.size = 26, .width = 275.91, .color = color::name, .yDis = "5"};
  info.insertWithTag("_txtChildInfo", newRichText(text)).at(-98.62, 0, Left);

  half.insertWithTag("_btnSkill", newTintButton("assets/newImage/scene/groomSearch/btn/btn1.png")).at(527, -341.4);
  half.insertWithTag("_btnAutoSet", newTintButton("assets/newImage/scene/groomSearch/btn/btn2.png")).at(667, -341.4);
  half.insertWithTag("imgBg", newImage(kSkillPanel)).at(375, 0, Bottom).sized(750, 268);
  half.insertWithTag("imgTop", newImage(kHeaderPlate)).at(375, -232);
  half.insertWithTag("_txtMyTop", newText({.size = 26, .color = color::body})).at(375, -232);
  half.insertWithTag("_txtMySkill", newText({.size = 24, .color = color::body})).at(15, -220, Left);
  half.insertWithTag("_txtOpenAuto", newText({.size = 24, .color = color::body})).at(633.79, -220, Right).hidden();
  half.insertWithTag("_gOpenAuto", newGroup()).at(686.99, -220).scaled(0.8).hidden();
  half.insertWithTag("_CusListViewMy", newSkillRow(1)).at(0, -34, BottomLeft);
  half.insertWithTag("_txtBottom", newText({.size = 20, .color = color::grey})).at(740, -17.24, Right);
}

/// Preparation, full screen. The box of the status grows with its text.
Prefab createFightPrepareView() {
  Prefab root;
  addScene(root);
  addOpponentSetup(root);
  addOverlay(root, 846);
  addOwnSetup(root);

  auto status = root.insertWithTag("gStatInfo", newGroup()).at(375, getRelativeOffsetMiddleY(650.21));
  auto box = status.insertWithTag("imgTimeBg", newSprite9Image({tournament::kTextPlate, {14, 39, 14, 39}, 440.28, 60}))
                 .alpha(0.8);
  RichTextOptions tip{
      .text = "text label", .size = 26, .width = 600, .yDis = "5", .change_comp = box, .change_h = 1, .change_oh = 26};
  status.insertWithTag("_rTxtTip5", tournament::newMessage(tip));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

Owned newBloodBar() {
  return newProgress({.sBgPath = art::barTrack,
                      .sProgressPath = "assets/newImage/common/progress/16.png",
                      .sDotPath = "",
                      .iBgWidth = 750,
                      .tBgEdge = {3, 10, 3, 10}});
}

Owned newBloodText() { return newStrokeText({.size = 22, .strokeColor = color::darkOutline}); }

void addOwnFighter(Handle content) {
  constexpr std::string_view kNamePlate = "assets/image/bg/yamen/yamen_bg9.png";
  auto half = content.insertWithTag("gDown", newGroup());
  half.insertWithTag("_gMyRole", newGroup()).at(176.27, getRelativeOffsetY(-528));

  auto info = half.insertWithTag("gInfoDown", newGroup()).at(0, getRelativeOffsetY(0));
  info.insertWithTag("imgDown", newImage(kSkillPanel)).at(375, 1.95, Bottom).sized(750, 268);
  info.insertWithTag("img_67", newImage(kHeaderPlate)).at(375, -235.05);
  info.insertWithTag("_txtTitle", newText({.size = 26, .color = color::body})).at(375, -234.52);
  auto plate = info.insertWithTag("img_9", newSprite9Image({kNamePlate, {24, 50, 24, 50}, natural, 114}));
  plate.at(-15.85, -334.25, Right).mirrored().alpha(0.6);
  RichTextOptions name{.text = "ChildName（xxxxx）", .size = 26, .width = 329.39, .color = color::name, .yDis = "10"};
  info.insertWithTag("_richMyName", newRichText(name)).at(14.6, -334.25, Left);
  info.insertWithTag("_myProessBlood", newBloodBar()).at(375, -0.05, Bottom).setValue(11);
  info.insertWithTag("_myBloodText", newBloodText()).at(375, -15.05);
  info.insertWithTag("_CusListViewDown", newSkillRow(0)).at(375, -37.05, Bottom);
  info.insertWithTag("_btnSkip", newSkipButton()).at(702.2, -439.21, Bottom);
}

/// The battle, full screen.
Prefab createBattleView() {
  Prefab root;
  addScene(root);
  auto content = root.insertWithTag("gContent", newGroup()).at(0, 1334);
  content.insertWithTag("imgUp", newImage(kSkillPanel)).at(375, -1225.05).sized(750, 268).flipped();
  content.insertWithTag("_CusListViewUp", newSkillRow(0)).at(375, -1273.06, Top);
  content.insertWithTag("_enemyBlood", newBloodBar()).at(375, -1334.05, Top).setValue(11);
  content.insertWithTag("_enemyBloodText", newBloodText()).at(375, -1319.05);
  content.insertWithTag("_gEnemyRole", newGroup()).at(430, -851.36).scaled(0.85);
  addOverlay(content, -488);
  content.insertWithTag("_txtEnemyName", newText({.size = 22, .color = color::body})).at(16.38, -1288.55, Left);
  addOwnFighter(content);

  auto skills = root.insertWithTag("gSkill", newGroup());
  skills.insertWithTag("_gAniEnemy", newGroup()).at(480.06, 573.16);
  skills.insertWithTag("_gAniMy", newGroup()).at(252.5, 908.56);
  return root;
}

/// Skill card, from its top-left corner.
Prefab createEnemySkillItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/groomSearch/image/3.png")).anchor(TopLeft);
  auto centre = root.insertWithTag("gCenter", newGroup()).at(68.5, 0);
  centre.insertWithTag("_gIcon", newGroup()).at(0, 85.66).scaled(0.5);
  centre.insertWithTag("_gName", newGroup()).at(-33.05, 45.47).scaled(0.68);
  StrokeTextOptions skill{.size = 26, .color = {255, 246, 228}, .strokeColor = {121, 100, 62}, .offset = 2};
  centre.insertWithTag("_txtSkill", newStrokeText(skill)).at(0, 142.31);
  centre.insertWithTag("_imgLight", newImage("assets/newImage/scene/groomSearch/image/10.png")).at(0, 87);
  return root;
}

/// The same card with the marks for its outcome.
Prefab createBattleSkillItem() {
  Prefab root = createEnemySkillItem();
  auto result = root.child("gCenter").insertWithTag("_gRes", newGroup());
  result.insertWithTag("imgGray", newImage("assets/newImage/scene/groomSearch/image/11.png")).at(0, 87);
  result.insertWithTag("_imgLose", newImage(tournament::kLoseMark)).at(0, 85.66);
  result.insertWithTag("_imgWin", newImage(tournament::kWinMark)).at(0, 85.66);
  result.insertWithTag("_imgDraw", newImage("assets/newImage/scene/groomSearch/language/cn_tip7.png")).at(0.11, 82.17);
  return root;
}

/// A skill in play, around its icon.
Prefab createBattleSkillAni() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("img_77", newImage("assets/newImage/scene/groomSearch/image/6.png")).at(-59.09, -45.91);
  root.insertWithTag("_gName", newGroup()).at(-58, -45.53);
  root.insertWithTag("_gNum", newGroup()).at(-33, 111.91);
  return root;
}

}  // namespace

FABS_MODULE(createFightPrepareView, createBattleView, createEnemySkillItem, createBattleSkillItem,
            createBattleSkillAni);
// The fight preparation view, "a full screen": its background "anchored at its top centre at (375, 0), so that it hangs
// from the top edge".
FABS_PLACE(screen.larger(edge::bottom.onShort(),
                         "the overlay is centred at y 846, below the bottom edge of a 1334 screen"),
           createFightPrepareView);
// The battle view, "a full screen": everything but the background "hangs in a plain group `gContent` placed at y 1334
// of the design canvas".
FABS_PLACE(screen.larger(edge::left | edge::top | edge::bottom,
                         "the top panel reaches 25 above the top edge and the lower plate 16 past the left, and the "
                         "overlay is centred at y 846, below a 1334-high screen"),
           createBattleView);
// The skill card, placed from its top-left corner.
// The skill card, "placed from its top-left corner": "a plain group `gCenter` at x 68.5 is the card's centre line", so
// a card is 137 wide.
FABS_PLACE(in("createFightPrepareView", "gEnemy/_CusListViewEnemy").box(137, 0).origin(0, 0), createEnemySkillItem);
// "The tree of `createEnemySkillItem`" with a result group added: the skill card "placed from its top-left corner".
// The battle skill card is the skill card "placed from its top-left corner", whose "plain group `gCenter` at x 68.5 is
// the card's centre line": a card 137 wide.
FABS_PLACE(in("createBattleView", "gContent/_CusListViewUp").box(137, 0).origin(0, 0), createBattleSkillItem);
// The skill animation, built "around its origin"; "`_gAniEnemy` and `_gAniMy` take trees of `createBattleSkillAni`".
FABS_PLACE(in("createBattleView", "gSkill/_gAniEnemy").centredOnOrigin(), createBattleSkillAni);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
