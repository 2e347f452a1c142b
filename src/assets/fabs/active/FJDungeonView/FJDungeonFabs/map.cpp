// The FJ dungeon's main screen and the markers on its map.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::FJDungeonView::FJDungeonFabs {
namespace {

using namespace dungeon;

/// A bubble that stands on `foot` and grows upwards with its text.
struct Bubble {
  std::string_view imageTag, textTag;
  double width, height, textWidth;
  Point foot;
};

void addBubble(Handle parent, const Bubble& look) {
  auto bubble = parent.insertWithTag(look.imageTag, newImage("assets/image/chat/chat25.png"));
  bubble.at(look.foot, Bottom).sized(look.width, look.height);
  auto text = newBodyText({.size = 22,
                           .width = look.textWidth,
                           .valign = 0.5,
                           .yDis = "5",
                           .change_comp = bubble,
                           .change_h = 1,
                           .change_oh = 24});
  parent.insertWithTag(look.textTag, std::move(text))
      .at(look.foot.x, look.foot.y.value() - look.height / 2 + 8, Bottom);
}

void addQuickFightSwitch(Handle bottom) {
  const StrokeTextOptions label{
      .text = "quick fight", .size = 22, .color = {237, 237, 239}, .strokeColor = color::darkOutline, .offset = 2};
  auto quickFight = bottom.insertWithTag("_gCheckSkip", newGroup()).at(375, -137);
  quickFight.insertWithTag("img_3", newImage("assets/newImage/scene/defendCity/bg/img8.png"));
  quickFight.insertWithTag("_btnCheckSkip", newOverButton(art::tickBox)).at(-80, 0);
  quickFight.insertWithTag("_txtSkipTip", newStrokeText(label));
  quickFight.insertWithTag("_imgSkipIntro", newImage("assets/newImage/common/button/btn57.png")).at(80, 0);
  addBubble(quickFight.insertWithTag("_gSkipChat", newGroup()), {"imgSkipChat", "_rTxtSTip", 185, 70, 160, {159, -17}});
}

void addBuffCounters(Handle bottom) {
  auto buffs = bottom.insertWithTag("gBuff", newGroup()).at(0, -39);
  buffs.insertWithTag("img_326", newImage("assets/newImage/common/box/58.png")).at(110, 0).sized(180, 63.42);
  auto addCounter = [&](std::string_view name, std::string_view icon, Num x) {
    auto counter = buffs.insertWithTag(Joined("_gBuff", name), newGroup()).at(x, 0);
    counter.insertWithTag(Joined("img", name), newImage(icon));
    counter.insertWithTag(Joined("_txt", name), newText({"1", 26})).at(14, 15);
  };
  addCounter("Immun", "assets/newImage/scene/FJDungeon/dynamic/skill1/2.png", 70);
  addCounter("Weak", "assets/newImage/scene/FJDungeon/dynamic/skill1/1.png", 70);
  addCounter("Close", "assets/newImage/scene/FJDungeon/dynamic/skill1/3.png", 150);
}

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("img_327", newImage("assets/newImage/common/image9/img4.png")).at(375, -19).sized(750, 124);
  bottom.insertWithTag("_rtxtClueNum", newRichText({.text = "clue:10/100", .color = kCounterColor})).at(345, -37);

  auto stamina = bottom.insertWithTag("gBtnTili", newGroup()).at(675, -37);
  stamina.insertWithTag("_btnAddTili", newOverButton(art::addButton)).at(10, 0, Left);
  stamina.insertWithTag("_txtCurTili", newRichText({.text = "text", .color = kCounterColor})).anchor(Right);

  auto prop = bottom.insertWithTag("gWeakProp", newGroup()).at(670, -175);
  prop.insertWithTag("_btnWeakProp", newTintButton("assets/newImage/scene/FJDungeon/btn/btn2.png"));
  prop.insertWithTag("_bmWeakProp", newIconCaption(56)).at(0, 30);

  addQuickFightSwitch(bottom);
  bottom.insertWithTag("_GroupPro", newGroup()).at(375, -95);
  addBuffCounters(bottom);
}

void addMiddleNotice(Handle root) {
  auto layer = root.insertWithTag("_gMiddleTip", newGroup());
  layer.insertWithTag("_gMask", newGroup());
  auto notice = layer.insertWithTag("Group_3156", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  notice.insertWithTag("img_1", newImage("assets/image/scene/multiListRank/titlebox/titlebox7.png")).height(160);
  notice.insertWithTag("_txtMiddleTip1",
                       newText({.text = "xxxxxxxxxxxxx", .size = 30, .width = 560, .align = "center"}));
}

/// Main screen, full screen: a map that scrolls both ways under the controls.
Prefab createMainView() {
  Prefab root;
  auto map = root.insertWithTag("_cusScrollView", newCusScrollView({750, getRelativeOffsetY(1154)})).at(0, 74, TopLeft);
  map.insertWithTag("_imgBg", newImage("assets/newImage/scene/FJDungeon/bg/bg2.jpg")).anchor(TopLeft).sized(1891, 2047);
  map.insertWithTag("_gContent", newGroup());
  map.insertWithTag("_gOther", newGroup());
  root.insertWithTag("_gTopRank", newGroup()).at(375, 85);
  addBottomPanel(root);
  addMiddleNotice(root);

  auto messages = root.insertWithTag("gMsg", newGroup()).at(80, getRelativeOffsetY(1159));
  messages.insertWithTag("_btnMsg", newTintButton("assets/newImage/scene/FJDungeon/btn/btn1.png")).scaled(0.9);
  addMessageLabels(messages);

  auto intro = root.insertWithTag("_gIntroChat", newGroup()).at(70, getRelativeOffsetY(1267.131));
  addBubble(intro, {"imgIntroChat", "_rTxtBTip", 240, 100, 200, {100, 0}});
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// What was gained: a word that starts at the origin, and a place for the number.
Prefab createGetText() {
  const StrokeTextOptions word{.text = "clue", .size = 32, .color = kCounterColor, .strokeColor = {54, 22, 15}};
  Prefab root;
  root.insertWithTag("_txtGet1", newStrokeText(word)).anchor(Left);
  root.insertWithTag("_gNum1", newGroup()).at(59.39, 0);
  return root;
}

/// A cell of the map, centred on its origin. A turned square in a widened group makes the diamond that takes taps.
Prefab createMapRect() {
  Prefab root;
  auto diamond = root.insertWithTag("_rectTap", newGroup()).insertWithTag("gRect", newGroup()).scaled(1.8, 1);
  diamond.insertWithTag("rect", newTouchArea(77.0025, 77.0128)).at(0, -10.36).rotated(-45);
  root.insertWithTag("_gFloor", newGroup());
  root.insertWithTag("_gEvent", newGroup());
  root.insertWithTag("_imgPre", newImage("assets/newImage/scene/FJDungeon/dynamic/floor/pre.png"));
  root.insertWithTag("_gBlue", newGroup());
  root.insertWithTag("_gAniTap", newGroup());
  return root;
}

/// An event's marker, centred on its origin.
Prefab createEventRect() {
  Prefab root;
  root.insertWithTag("img_551", newImage("assets/newImage/scene/FJDungeon/dynamic/floor/event.png"));
  root.insertWithTag("_imgUnlock", newImage("assets/newImage/scene/FJDungeon/dynamic/floor/unlock.png"));
  root.insertWithTag("_imgLock", newImage("assets/newImage/scene/FJDungeon/dynamic/floor/lock.png"));
  return root;
}

/// A name above the origin and the choices below it.
Prefab createGoRect() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/richMan/other/playerFrame.png", {4, 32, 4, 32}}))
      .at(0, -134.63);
  root.insertWithTag("_btnNext", common::newBtn_yellow::createBtn()).at(-85, 50);
  auto fight = root.insertWithTag("_gFight", newGroup()).at(-85, 50);
  fight.insertWithTag("_btnFight", common::newBtn_yellow::createBtn());
  auto timed = fight.insertWithTag("_gFTime", newGroup());
  timed.insertWithTag("_btnFTime", common::newBtn_yellow::createBtn());
  timed.insertWithTag("_txtFTime", newText({.color = color::green}));
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(85, 50);
  root.insertWithTag("_txtName", newText({.color = kCounterColor})).at(0, -136.8);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createGetText, createMapRect, createEventRect, createGoRect);
// "The four factories whose pieces lie on the dungeon map", a gain label, "one cell of the dungeon map, all of its
// layers at the origin", an event marker and the go plate, go onto the map's "content layer", `_gContent`, whose
// origin lies on the map's top-left corner. "The screen controllers ... place the markers" at points of the map that
// no design gives: each piece stands at the layer's origin until the controller places it.
FABS_PLACE(in("createMainView", "_cusScrollView/_gContent"), createGetText, createEventRect);
FABS_PLACE(in("createMainView", "_cusScrollView/_gContent")
               .larger(edge::left,
                       "the cell's hit area waits across the map's top-left corner until the controller "
                       "places it"),
           createMapRect);
// The go plate, its name 136.8 above its origin and its buttons left and right of it, waits there too.
FABS_PLACE(in("createMainView", "_cusScrollView/_gContent")
               .larger(edge::left | edge::top,
                       "the go plate waits on the map's top-left corner, its buttons left of it and its name above, "
                       "until the controller places it"),
           createGoRect);
// The activity's full-screen main view, built from the top of the screen downwards.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip, centred 19 up from the bottom edge, reaches 43 below it"),
           createMainView);
}  // namespace assets::fabs::active::FJDungeonView::FJDungeonFabs
