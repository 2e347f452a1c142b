// A term of office, played day by day: its screens, events, results, log and guide.
#include "assets/fabs/active/hundredLeader/leaderParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hundredLeader::hundredLeaderViewFabs {
namespace {

constexpr Color kBrown{45, 29, 3};
constexpr Color kSheetBrown{44, 30, 3};
constexpr Color kLinkYellow{254, 233, 90};
constexpr std::string_view kIdentityPlate = "assets/newImage/scene/hundredLeader/image/img10.png";
constexpr std::string_view kScenePanel = "assets/newImage/scene/hundredLeader/image/img29.png";
constexpr std::string_view kBubble = "assets/image/chat/chat22.png";

struct Size {
  Num width, height;
};

/// Takes the touches of a control that is a group of pictures and texts.
Handle addHitArea(Handle control, Size size) {
  return control.insertWithTag("rectHit", newTouchArea(size.width, size.height)).alpha(0);
}

void addLinkCaption(Handle link, Size plate, std::string_view tag, TextOptions caption) {
  caption.color = kLinkYellow;
  link.insertWithTag(
      "imgBg",
      newSprite9Image(
          {"assets/newImage/scene/hundredLeader/image/img2.png", {11, 11, 11, 11}, plate.width, plate.height}));
  link.insertWithTag(tag, newText(caption)).at(0, -1);
}

void addLinkUnderline(Handle link, Num width, Num y, Size hitArea) {
  link.insertWithTag("rectLine", newRect({width, 2, kLinkYellow})).at(0, y);
  addHitArea(link, hitArea);
}

/// The icon at (`x`, `y`) and the value `gap` to its right.
void addAttribute(Handle parent, int number, double x, double y, double gap, Color fill) {
  addAttributeIcon(parent, number).at(x, y);
  parent.insertWithTag(Joined("_txt_attr", number), newRichText({.size = 26, .color = fill}))
      .at(x + gap, y, {0, 0.5079});
}

void addAttributeColumn(Handle parent, double x, double top, double gap, Color fill) {
  for (int i = 0; i < 4; ++i) addAttribute(parent, i + 1, x, top + 54 * i, gap, fill);
}

/// The activity's frame, full screen: places for the background and the current screen, under the top bar.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("_viewContainer", newGroup());
  root.insertWithTag("_top", common::topView7::createTopView()).at(374.66, 39.34);
  return root;
}

void addStatusColumn(Handle root) {
  auto column = root.insertWithTag("top", newGroup()).at(375, getRelativeOffsetY(327.26));
  column.insertWithTag("imgPointBg", newImage("assets/newImage/scene/hundredLeader/image/img3.png")).at(200, -205);
  column.insertWithTag("imgPoint", newImage(kPointIcon)).at(125, -205);
  column.insertWithTag("_txt_pointNum", newText({.color = color::detail})).at(215, -205);
  column.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img26.png")).at(190, 0);
  column.insertWithTag("imgIdentityBg", newImage(kIdentityPlate)).at(190, -135);
  column.insertWithTag("_txt_identity", newText({.size = 26, .color = kBrown})).at(190, -135);
  addAttributeColumn(column, 100, -70, 31, color::detail);
}

Handle addEntrySlot(Handle block, int number, Point place) {
  auto slot = block.insertWithTag(Joined("entry", number), newGroup()).at(place);
  slot.insertWithTag(Joined("_entryPos", number), newGroup()).at(323.92, -4.41);
  slot.insertWithTag(Joined("_txt_entry", number), newText()).at(323.92, -4.41);
  auto closed = slot.insertWithTag(Joined("_gNoOpen", number), newGroup()).at(0, -4.41);
  closed.insertWithTag(Joined("_img_cover", number), newImage("assets/newImage/scene/hundredLeader/image/img1.png"))
      .anchor(Left);
  closed.insertWithTag(Joined("_txt_openDesc", number), newText({.size = 26, .color = color::detail})).at(323.92, 0);
  return slot;
}

void addEntries(Handle root) {
  auto block = root.insertWithTag("middle", newGroup()).at(0, getRelativeOffsetY(670.83));
  block.insertWithTag("_txt_entryCarry", newText({.size = 28, .color = kBrown})).at(375, -60);
  block.insertWithTag("_txt_noEntry", newText({.size = 28, .color = color::lightGrey})).at(375, 35);
  auto link = block.insertWithTag("_btn_allEntries", newGroup()).at(653.13, 103.82);
  addLinkCaption(link, {127, 38}, "_txt_allEntries", {.size = 26});
  link.insertWithTag("_img_red", newImage("assets/newImage/common/other/point1.png")).at(62, -17);
  addLinkUnderline(link, 100, 14, {132.35, 45.28});
  block.insertWithTag("_gAllEntry", newGroup()).at(41.87, -5.43);

  block.insertWithTag("_txt_randomEntry", newText({.size = 28, .color = kBrown})).at(375, 175);
  addEntrySlot(block, 1, {53.49, 271.14});
  auto locked = addEntrySlot(block, 2, {52.57, 404.5}).insertWithTag("_gLocked", newGroup());
  locked.insertWithTag("imgLock", newImage(kGoldenLock)).at(323.92, -22);
  locked.insertWithTag("_txt_unlockCon", newRichText({.size = 26, .color = color::detail})).at(323.92, 28);
}

void addStartButtons(Handle root) {
  auto bottom = root.insertWithTag("bottom", newGroup()).at(0, getRelativeOffsetY(947.28));
  bottom.insertWithTag("_btn_start", common::newBtn_yellow::createBtn()).at(375, 251.9);
  bottom.insertWithTag("imgTodayBg", newImage("assets/newImage/scene/hundredLeader/image/img36.png")).at(375, 303);
  bottom.insertWithTag("_txt_todayNum", newText({.size = 20})).at(375, 303);
  auto oneKey = bottom.insertWithTag("_oneKey", newGroup()).at(545.24, 249.7);
  oneKey.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img5.png", 0, -48)).height(28.61);
  oneKey.insertWithTag("_txt_maxPeople", newText({.size = 20})).at(0, -48);
  oneKey.insertWithTag("_btn_oneKey", common::newBtn_yellow::createBtn());
  bottom.insertWithTag("_txt_oneKey", newText({.size = 22, .color = {69, 39, 24}})).at(721.36, 330, {1, 0.4518});
  auto notice = bottom.insertWithTag("_notice", newGroup()).at(0, 350.69);
  notice.insertWithTag("imgBg", newPanel(766.07, 34.85, {11, 69, 11, 69})).at(375, 18.22);
  notice.insertWithTag("_noticeContent", newGroup());
}

/// The screen before a term begins, for the frame's `_viewContainer`.
Prefab createNoStart() {
  Prefab root;
  root.insertWithTag("_imgTopBg", newImage("assets/newImage/scene/hundredLeader/image/img25.jpg"))
      .at(375, -181.38, Top)
      .sized(750, 824);
  root.insertWithTag("_gCharacter", newGroup()).at(198, getRelativeOffsetY(539.99));
  root.insertWithTag(
          "imgPanel",
          newSprite9Image({"assets/newImage/scene/hundredLeader/image/img27.png", {0, 247, 49, 247}, 750, 986}))
      .at(375, getRelativeOffsetY(913));
  addStatusColumn(root);
  addEntries(root);
  addStartButtons(root);
  return root;
}

void addStatusStrip(Handle root) {
  auto strip = root.insertWithTag("_top", newGroup()).at(0, 89.98).insertWithTag("_topContent", newGroup());
  strip
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/common/image9/img48.png", {20, 20, 20, 23}, 764.1, 53.28}))
      .at(375, 0);
  strip.insertWithTag("_txt_silver", newRichText({.size = 20})).at(18.91, 0, Left);
  addGauge(strip, "_pb_people", 311.74).at(375, 0);
  strip.insertWithTag("_txt_people", newText({.size = 20, .color = color::name})).at(375, 0);
  strip.insertWithTag("_txt_day", newText({.size = 20, .color = color::name})).at(730.25, 0, Right);
  strip.insertWithTag("_posEventLog", newGroup()).at(678.45, 27.22);
}

void addRandomEvents(Handle root) {
  auto markers = root.insertWithTag("allRandomEvent", newGroup()).at(375, 0.5 * H());
  auto addMarker = [&](std::string_view tag, Point place, int facing) {
    auto marker = markers.insertWithTag(tag, newGroup()).at(place);
    auto picture = marker.insertWithTag("anim", newGroup());
    picture.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img15.png"))
        .at(-46 * facing, 42, BottomLeft)
        .scaled(facing, 1);
    picture.insertWithTag("imgIcon", newImage("assets/newImage/scene/hundredLeader/image/img14.png")).at(0, -4);
    addHitArea(marker, {100, 100});
  };
  addMarker("_randomEvent1", {-263.36, -163.12}, 1);
  addMarker("_randomEvent2", {-39.71, -406.5}, 1);
  addMarker("_randomEvent3", {113.07, -122.79}, -1);
}

void addInfoPlate(Handle bottom) {
  auto info = bottom.insertWithTag("info", newGroup()).at(317.41, -223.21);
  info.insertWithTag(
          "imgBg",
          newSprite9Image({"assets/newImage/scene/hundredLeader/image/img11.png", {19, 19, 19, 19}, 433.73, 207.52}))
      .anchor(TopLeft);
  info.insertWithTag("imgIdentityBg", newImage(kIdentityPlate)).at(105, 26);
  info.insertWithTag("_txt_identity", newText({.size = 26, .color = color::darkOutline})).at(105, 26);
  auto points = info.insertWithTag("_gPointNum", newGroup()).at(295, 26);
  points.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img33.png"));
  points.insertWithTag("imgPoint", newImage(kPointIcon)).at(-55, 0);
  points.insertWithTag("_txt_pointNum", newText({.size = 20, .color = color::name})).at(15, 0);
  auto share = info.insertWithTag("_btn_share", newGroup()).at(398, 26);
  share.insertWithTag("imgShare", newImage("assets/newImage/scene/hundredLeader/btn/btn_share.png"));
  addHitArea(share, {60, 50});
  for (int i = 0; i < 4; ++i) addAttribute(info, i + 1, 42 + 205 * (i % 2), i < 2 ? 80 : 125, 34, color::white);
  info.insertWithTag("_gEntries", newGroup()).at(21.88, 155.14);
  auto link = info.insertWithTag("_btn_entryCarry", newGroup()).at(395, 175);
  addLinkCaption(link, {49.51, 26.5}, "_txt_details", {.text = "Text", .size = 20});
  addLinkUnderline(link, 39.86, 10, {50.66, 28.92});
}

void addEventCard(Handle cards, int number, Num x) {
  auto card = cards.insertWithTag(Joined("_btn_event", number), newGroup()).at(x, 116.5);
  card.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img13.png"));
  card.insertWithTag("imgEvent", newImage(Joined("assets/newImage/scene/hundredLeader/type/event/", number, ".png")))
      .at(0, 14);
  card.insertWithTag(Joined("_txt_eventName", number), newText({.size = 26, .color = color::darkOutline})).at(0, -52);
  card.insertWithTag(Joined("_txt_cost", number), newRichText({.size = 20})).at(0, 90);
  addHitArea(card, {231.67, 144.92});
  card.insertWithTag("imgTitle", newImage(Joined("assets/newImage/scene/hundredLeader/title/title_", number, ".png")))
      .at(-92, -52);
  auto advice = card.insertWithTag(Joined("_recom", number), newGroup()).at(110, 54);
  advice.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img38.png")).anchor(Right);
  advice.insertWithTag(Joined("_txt_eventRecom", number), newRichText({.size = 20})).at(-6, 0, Right);
}

void addTodaysEvents(Handle bottom) {
  auto events = bottom.insertWithTag("_event", newGroup());
  events.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img12.png", 375, 121.75))
      .sized(750, 269);
  events.insertWithTag("_txt_todayEvent", newText({.size = 26, .color = {255, 225, 186}})).at(375, 14);
  auto cards = events.insertWithTag("_allEvent", newGroup());
  addEventCard(cards, 1, 129.66);
  addEventCard(cards, 2, 376.5);
  addEventCard(cards, 3, 620.42);
}

void addAnimationSwitch(Handle bottom) {
  auto place = bottom.insertWithTag("_jump", newGroup()).at(93.59, -29.2);
  place.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img34.png"));
  auto checkBox = place.insertWithTag("_chk_closeFilm", newGroup());
  checkBox.insertWithTag("imgBox", newImage(art::tickBox)).at(-68, 0);
  checkBox.insertWithTag("_img_chk", newImage("assets/newImage/common/button/btn22_over.png")).at(-68, 0);
  checkBox.insertWithTag("_txt_closeFilm", newText()).at(-42, 0, Left);
  addHitArea(checkBox, {186.62, 38.47});
}

/// The screen while a term runs, for the frame's `_viewContainer`.
Prefab createStart() {
  Prefab root;
  addStatusStrip(root);
  addRandomEvents(root);
  auto bottom = root.insertWithTag("_bottom", newGroup()).at(0, getRelativeOffsetY(1077.08));
  bottom.insertWithTag("imgScene", newImage(kScenePanel)).at(375, -209.17).sized(750, 436);
  auto figure = bottom.insertWithTag("_gCharacter", newGroup()).at(164.19, -17.43);
  figure.insertWithTag("imgCharacter", newImage("assets/newImage/scene/hundredLeader/type/character/7.png"))
      .anchor(Bottom);
  addInfoPlate(bottom);
  addTodaysEvents(bottom);
  addAnimationSwitch(bottom);
  bottom.insertWithTag("_posWord", newGroup()).at(277.36, -373.3);
  return root;
}

/// The pictures with which a term opens, in screen coordinates.
Prefab createStartAnim() {
  Prefab root;
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/hundredLeader/image/img39.png"))
      .at(375, 667, Bottom);
  root.insertWithTag("go_titleBg", newImage("assets/newImage/scene/hundredLeader/tip/img5.png")).at(375, 733.7);
  return root;
}

/// An entry, centred on its origin.
Prefab createEntryItem() {
  Prefab root;
  root.insertWithTag("_gItemPos", newGroup());
  root.insertWithTag("_txt_entryName", newText({.size = 20}));
  return root;
}

/// Two speakers behind a text box on the bottom edge, in screen coordinates.
Prefab createDialog() {
  Prefab root;
  root.insertWithTag("imgScene", newImage(kScenePanel)).at(375.68, getRelativeOffsetY(906.73)).sized(750, 436);
  root.insertWithTag("_posLeft", newGroup()).at(171.92, getRelativeOffsetY(1162.35));
  root.insertWithTag("_posRight", newGroup()).at(581.48, getRelativeOffsetY(1170.48));
  root.insertWithTag("imgBox", newImage("assets/newImage/common/image9/img40.png"))
      .at(375, getRelativeOffsetY(1228.21))
      .sized(750, 214);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::highlight}))
      .at(32.81, getRelativeOffsetY(1155.5), Left);
  root.insertWithTag("_txt_word", newText({.width = 678.47})).at(35.13, getRelativeOffsetY(1179.18), TopLeft);
  root.insertWithTag("_txt_continue", newText({.size = 26, .color = {115, 221, 247}}))
      .at(664.17, getRelativeOffsetY(1316.93));
  return root;
}

/// The figure's speech bubble, above and to the right of its origin.
Prefab createStatusWord() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage(kBubble)).at(108.88, -76.22);
  root.insertWithTag("_txt_statusWord", newText({.size = 26, .width = 271.08})).at(111.7, -90.76);
  return root;
}

/// An event's result, in screen coordinates.
Prefab createEventResult() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img16.png")).at(375, 667);
  root.insertWithTag("_gInset", newGroup()).at(378.11, 597.01);
  root.insertWithTag("_txt_title", newText({.size = 50, .color = color::darkOutline})).at(375, 368);
  root.insertWithTag("_txt_result", newText({.size = 26, .color = kBrown})).at(375, 822);
  root.insertWithTag("_txt_desc", newRichText({.width = 586.21, .color = kBrown})).at(84.21, 857.08, TopLeft);
  root.insertWithTag("_flyUp", newGroup()).at(375, 534);
  auto keptEntry = root.insertWithTag("_gEntrySave", newGroup()).at(372.3, 207.07);
  keptEntry.insertWithTag("imgEntry", newImage("assets/newImage/scene/hundredLeader/type/entry/big_1.png"));
  keptEntry.insertWithTag("imgStamp", newImage("assets/newImage/scene/hundredLeader/tip/img4.png"));
  root.insertWithTag("_txt_reward", newRichText({.width = 587.35, .color = kBrown, .align = 1}))
      .at(670.93, 970.91, BottomRight);
  return root;
}

/// A row of an event's result, centred on its origin.
Prefab createEventResultItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/image/bg/bg386.png", {12, 112, 12, 112}, natural, 48}));
  root.insertWithTag("_posIcon", newGroup()).at(-63.16, -0.1);
  root.insertWithTag("_txt_desc", newText({.size = 20})).at(-26.11, -0.38, Left);
  return root;
}

void addFinalStanding(Handle root) {
  auto block = root.insertWithTag("top_0", newGroup()).at(415.86, 470.75);
  block.insertWithTag("_gCharacter", newGroup()).at(-194.82, 145.81);
  addGauge(block, "_pb_people", 567.12, "assets/newImage/common/progress/8.png").at(-41, -148);
  block.insertWithTag("imgIdentityBg", newImage(kIdentityPlate)).at(95, -95);
  block.insertWithTag("_txt_people", newText({.size = 20, .color = color::body})).at(-41, -148);
  block.insertWithTag("_txt_identity", newText({.size = 26, .color = kSheetBrown})).at(95, -95);
  addAttributeColumn(block, 10, -40, 34, kSheetBrown);
}

/// The result of a whole term, in screen coordinates.
Prefab createRoundResult() {
  constexpr std::string_view kLongPlaceholder = "Text LabelText Label";
  constexpr TextOptions kHeading{.text = kLongPlaceholder, .size = 28, .color = kSheetBrown};
  constexpr Face kClose{"assets/newImage/common/button/btn59.png", {11, 9, 11, 9}};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img17.png")).at(375, 667);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/hundredLeader/tip/img1.png")).at(384.07, 212.48);
  addFinalStanding(root);
  root.insertWithTag("_txt_totalDays", newText({.text = "就任天数：九十九日", .size = 26, .color = kSheetBrown}))
      .at(352.16, 276.44);
  auto history = root.insertWithTag("_btn_history", newGroup()).at(491.11, 277.33);
  history.insertWithTag("imgHistory", newImage("assets/newImage/scene/hundredLeader/image/img20.png"));
  addHitArea(history, {81.47, 40.72});

  root.insertWithTag("_gEntries", newGroup()).at(82.66, 695.57);
  auto link = root.insertWithTag("_btn_allEntries", newGroup()).at(598.29, 793.73);
  addLinkCaption(link, {108.38, 36.83}, "_txt_allEntries", {.size = 20});
  addLinkUnderline(link, 83.46, 11, {113.02, 42.07});
  root.insertWithTag("_txt_entries", newText(kHeading)).at(375, 655);
  root.insertWithTag("_txt_rewards", newText(kHeading)).at(375, 862);
  root.insertWithTag("_txt_desc",
                     newText({.text = kLongPlaceholder, .width = 493.61, .color = kSheetBrown, .align = "center"}))
      .at(122.62, 913.12, TopLeft);
  root.insertWithTag("_gLog", newGroup()).at(488.28, 299.26);
  root.insertWithTag("_btn_close", newButton({kClose, kClose})).at(684.4, 176.69);
  root.insertWithTag("_props", newGroup()).at(376.82, 1044.91);
  return root;
}

/// The log of events; it hangs down and to the left of its origin.
Prefab createEventLog() {
  Prefab root;
  root.insertWithTag(
          "_imgBg",
          newSprite9Image({"assets/newImage/scene/hundredLeader/image/img23.png", {31, 72, 3, 6}, 299, 542.22}))
      .at(55.28, -1.56, TopRight);
  root.insertWithTag("_cusLog", newColumnList({.width = 280, .height = 510, .lineGap = 10})).at(-93.17, 22.09, Top);
  return root;
}

/// A day in the log, from its top-left corner.
Prefab createEventLogItem() {
  Prefab root;
  root.insertWithTag("_txt_day", newText({.size = 20, .color = color::name})).anchor(TopLeft);
  root.insertWithTag("_txt_desc", newText({.size = 20, .width = 187.89, .color = color::name}))
      .at(82.78, 0.34, TopLeft);
  root.insertWithTag("_imgLine", newImage("assets/newImage/scene/hundredLeader/image/img24.png")).at(133.16, 34, Top);
  return root;
}

/// A promotion and a demotion, over one another, in screen coordinates.
Prefab createIDChange() {
  constexpr std::string_view kDragon = "assets/newImage/scene/hundredLeader/image/img31.png";
  constexpr std::string_view kPromoted = "assets/newImage/scene/hundredLeader/tip/img3.png";
  Prefab root;
  auto up = root.insertWithTag("_up", newGroup()).at(377.26, 705.46);
  up.insertWithTag("long", newImage(kDragon)).at(0, -149.5);
  up.insertWithTag("long_1", newImage(kDragon)).at(0, -149.5);
  up.insertWithTag("jinsheng1", newImage(kPromoted)).at(0, -564.5);
  up.insertWithTag("jinsheng2", newImage(kPromoted)).at(0, -564);
  up.insertWithTag("guang", newImage("assets/newImage/scene/hundredLeader/image/img30.png")).at(0, -149.5);
  up.insertWithTag("imgArrow", newImage("assets/newImage/scene/wife/other/arrow1_1.png")).at(-3, 230.5);
  up.insertWithTag("imgGround", newImage("assets/newImage/scene/hundredLeader/image/img28.png")).at(0, 303.5, Bottom);

  auto down = root.insertWithTag("_down", newGroup()).at(375, 667);
  down.insertWithTag("_img_down", newImage("assets/newImage/scene/hundredLeader/tip/img2.png")).at(0, -544);
  down.insertWithTag("imgBg", newImage("assets/newImage/scene/hundredLeader/image/img35.png")).at(0, -131);
  down.insertWithTag("imgArrow", newImage("assets/newImage/scene/wife/other/arrow2_1.png")).at(0, 271);
  down.insertWithTag("imgGround", newImage("assets/newImage/scene/hundredLeader/image/img37.png")).at(0, 343, Bottom);

  auto places = root.insertWithTag("base", newGroup()).at(373.27, 712.87);
  places.insertWithTag("_posCharacter", newGroup()).at(1.36, 112.21).scaled(1.2);
  places.insertWithTag("_posPreID", newGroup()).at(-169.86, 225.63);
  places.insertWithTag("_posCurID", newGroup()).at(167.31, 226.56);
  return root;
}

/// The guide, who points out today's events, in screen coordinates.
Prefab createGuide() {
  Prefab root;
  root.insertWithTag("imgNpc", newImage("assets/newImage/scene/hundredLeader/type/npc/1.png"))
      .at(556.12, getRelativeOffsetY(1113.79), Bottom);
  auto speech = root.insertWithTag("_posWord", newGroup()).at(501.23, getRelativeOffsetY(723.81));
  speech.insertWithTag("imgBg", newSprite9Image({kBubble, {19, 34, 17, 8}, 402.65, 191.41}))
      .at(-136.61, -104.92, {0.5005, 0.4471})
      .mirrored();
  speech.insertWithTag("_txt_word", newRichText({.size = 26, .width = 372.49})).at(-136.69, -112.3);
  auto bottom = root.insertWithTag("_bottom", newGroup()).at(-0.01, getRelativeOffsetY(1030.53));
  bottom
      .insertWithTag("_img_frame",
                     newSprite9Image({"assets/image/image9/image54.png", {51, 87, 51, 87}, 774.88, 319.87}))
      .at(-1.2, 1.33, TopLeft);
  root.insertWithTag("_top", newGroup()).at(9.99, 1040.53);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createNoStart, createStart, createStartAnim, createEntryItem, createDialog,
            createStatusWord, createEventResult, createEventResultItem, createRoundResult, createEventLog,
            createEventLogItem, createIDChange, createGuide);
// The frame: "a holder for the full-screen background, a holder for the screen of the current state and the top bar",
// the background's holder "at x 375 and y = 0.5 × `_H` (the screen's middle)".
FABS_PLACE(screen, createMainView);
// "The start animation, the event result, the term result and the identity change use design-canvas positions only,
// around the canvas middle (375, 667)"; "the dialog strip places every element through `layout.getRelativeOffsetY`
// and so keeps its distance from the bottom edge".
FABS_PLACE(screen, createStartAnim, createDialog, createEventResult, createRoundResult, createIDChange);
// "One row of an event result", "48 high", its strip "centred on the origin" at its natural width; "what the rows of
// `createEventResultItem` show and where the controller puts them" is left open, so it is shown alone.
FABS_PLACE(row.box(0, 48).centredOnOrigin(), createEventResultItem);
// The guide, in screen coordinates: its figure, bubble and frame kept from the bottom edge, `_top` "at the design
// position".
FABS_PLACE(screen.larger(edge::right | edge::bottom,
                         "the guide's frame, 775 by 320 from y 1032, reaches 18 below the bottom edge and 24 past "
                         "the right"),
           createGuide);
// The not-started and running screens "are made for the controller to put into `_viewContainer` of the main view",
// "empty holder at the root's origin for the screen of the current state", so they are laid out in the screen's
// coordinates.
FABS_PLACE(in("createMainView", "_viewContainer"), createStart);
FABS_PLACE(
    in("createMainView", "_viewContainer")
        .larger(edge::every,
                "its upper picture starts 181.4 above the top edge, its lower panel reaches 72 below the bottom, and "
                "the notice strip runs 8 past both sides"),
    createNoStart);
// "The figure's speech bubble (`createStatusWord`), into the running screen's `_posWord`", "drawn up and right of its
// origin".
FABS_PLACE(in("createStart", "_posWord"), createStatusWord);
// "The event log panel (`createEventLog`), into the running screen's `_posEventLog`", "299 by 542.22, hanging from its
// upper right corner", that corner "at (55.28, −1.56)": its origin 243.72 right of and 1.56 below the panel's top-left
// corner.
FABS_PLACE(in("createStart", "_posEventLog").box(299, 542.22, 243.72, 1.56), createEventLog);
// "One entry (`createEntryItem`), into the entries holders", here `_gEntries`, "holder of the entries row"; the entry
// is "small, centred on its origin".
FABS_PLACE(in("createStart", "_gEntries").centredOnOrigin(), createEntryItem);
// "One row of the event log", "about 271 wide", its day "anchored at its top left at (0, 0)".
FABS_PLACE(in("createEventLog", "_cusLog").box(271, 0).origin(0, 0), createEventLogItem);
}  // namespace assets::fabs::active::hundredLeader::hundredLeaderViewFabs
