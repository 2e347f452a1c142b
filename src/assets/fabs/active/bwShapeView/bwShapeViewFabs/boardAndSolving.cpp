// The case board's two full screens, the day's schedule and the solving of a case, with their items.
#include "assets/fabs/active/bwShapeView/boardParts.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::bwShapeView::bwShapeViewFabs {
namespace {

constexpr std::string_view kBackground = "assets/newImage/scene/bwShape/bg/bg1.jpg";
constexpr std::string_view kBookButton = "assets/newImage/scene/bwShape/btn/btn3.png";
constexpr std::string_view kTeamButton = "assets/newImage/scene/bwShape/btn/btn2.png";
constexpr std::string_view kStaminaPlate = "assets/image/image9/image65.png";
constexpr ButtonOptions kAddStamina{.default_ = "assets/image/button/btn1.png",
                                    .over = "assets/image/button/btn1_over.png"};

void addBottomPanel(Handle root) {
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/bwShape/image/img9.png"))
      .at(375, getRelativeOffsetY(1229))
      .sized(750, 226);
}

void addRankStrip(Handle root) {
  const Sprite9Options strip{"assets/newImage/scene/bwShape/image/img14.png", {20, 80, 20, 80}, 490};
  root.insertWithTag("img_rank", newSprite9Image(strip)).at(3, getRelativeOffsetY(1293), Left);
}

void addRankAndScore(Handle root, Num scoreX) {
  root.insertWithTag("_txt_rank", newRichText({.size = 28})).at(24, getRelativeOffsetY(1293), Left);
  root.insertWithTag("_txt_score", newRichText({.size = 28})).at(scoreX, getRelativeOffsetY(1293), Left);
}

void addCoins(Handle root) {
  root.insertWithTag("imgCoinBg", newImage("assets/newImage/scene/hundredLeader/image/img34.png"))
      .at(110, 100)
      .width(160)
      .alpha255(153);
  root.insertWithTag("imgCoin", newImage(kCoin)).at(36, 100).scaled(0.45);
  root.insertWithTag("_txt_coinNum", newRichText({.size = 26})).at(62, 100, Left);
}

/// The bubble of the book or the team button, with the lines `_bm_<name>` and `_bm_<name>2`.
void addButtonBubble(Handle button, std::string_view name, Num x, double y) {
  const BMTextOptions line{.size = 28, .font = font::activeTip};
  button.insertWithTag("img_1", newImage("assets/image/bg/bg167.png")).at(x, y);
  button.insertWithTag(Joined("_bm_", name), newBMText(line)).at(x, y - 24);
  button.insertWithTag(Joined("_bm_", name, 2), newBMText(line)).at(x, y + 16);
}

void addDayBoard(Handle root) {
  auto board = root.insertWithTag("_g_borad", newGroup()).at(375, 487);
  board.insertWithTag("_img_boradBg", newImage("assets/newImage/scene/bwShape/image/img5.png"))
      .at(0, -99)
      .sized(750, 651);
  board.insertWithTag("_img_scBg", newImage("assets/newImage/scene/bwShape/image/img11.png")).at(-152, -342, Top);
  board.insertWithTag("_txt_day", newRichText({.size = 42, .color = {60, 50, 36}})).at(0, -370);
  for (int i = 0; i < 4; ++i) {
    board.insertWithTag(Joined("txt_sc", i + 1), newRichText({.size = 28, .color = color::lemon}))
        .at(-152 + 140 * i, -313);
  }
  for (int i = 1; int y : {-256, -183, -111, -39, 32, 104}) {
    auto slot = board.insertWithTag(Joined("g_container", i), newContainer(106, 70)).at(-282, y);
    slot.insertWithTag(Joined("g_roleIcon", i++), newGroup()).at(0, 41).scaled(1.2);
  }

  auto solve = board.insertWithTag("_g_solve", newGroup()).at(268, 0);
  solve.insertWithTag("img_14", newImage(art::veil)).at(0, -75).sized(140, 422).alpha255(2);
  solve.insertWithTag("img_165", newImage("assets/newImage/scene/fjMeifuSearch/other/magnifier.png"))
      .at(0, -75)
      .scaled(0.8);
  solve
      .insertWithTag("_txt_ta",
                     newRichText({.text = "Text", .size = 30, .width = 120, .color = {110, 70, 51}, .align = 0.5}))
      .at(0, -180);
  solve.insertWithTag("_txt_click", newRichText({.size = 22, .width = 120, .align = 0.5})).at(0, -5, Top);

  board.insertWithTag("_g_rcp", newGroup()).at(0, 225);
  board.insertWithTag("_rt_fill", newTouchArea(420, 425)).at(-222, -288, TopLeft);
  board.insertWithTag("_g_schedule", newGroup()).at(-222, -288);
}

/// The day's schedule of six roles, full screen.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kBackground));
  addBottomPanel(root);
  auto book = root.insertWithTag("_g_bookBtn", newGroup()).at(667, getRelativeOffsetY(1217));
  book.insertWithTag("img_bookBtn", newImage(kBookButton));
  addButtonBubble(book, "book", 0, -110);
  auto team = root.insertWithTag("_g_teamBtn", newGroup()).at(394, getRelativeOffsetY(1249));
  team.insertWithTag("img_teamBtn", newImage(kTeamButton));
  addButtonBubble(team, "team", 115, -48);
  addRankStrip(root);
  root.insertWithTag("_img_set", newImage("assets/newImage/scene/bwShape/image/img19.png"))
      .at(712, getRelativeOffsetY(1293));
  addRankAndScore(root, 204);
  addCoins(root);

  const double staminaY = getRelativeOffsetY(1134);
  root.insertWithTag("imgTiLiBg", newImage(kStaminaPlate)).at(375, staminaY).scaled(0.75);
  root.insertWithTag("_txt_tiLi", newRichText()).at(375, staminaY);
  root.insertWithTag("_btn_tiLi", newButton(kAddStamina)).at(461, staminaY);
  root.insertWithTag("_btn_oneKey", common::newBtn_yellow::createBtn()).at(592, getRelativeOffsetY(1294));
  addDayBoard(root);

  auto start = root.insertWithTag("_g_zxrc", newGroup()).at(375, getRelativeOffsetY(1032));
  start.insertWithTag("img_zxrcBtn", newImage("assets/newImage/scene/bwShape/btn/btn1.png"));
  start.insertWithTag("_img_zxrc", newImage(art::redDot)).at(66, -52);
  start.insertWithTag("_bm_zxrc", newBMText({.size = 60, .font = font::btnTitle})).at(0, 48);
  root.insertWithTag("_g_adventureBtn", newGroup())
      .at(70, getRelativeOffsetY(1109))
      .insertWithTag("_g_chat", newGroup());
  root.insertWithTag("_g_touchLayer", newGroup());
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A card of the row under the board; the origin is the centre of its picture.
Prefab createRcpItem() {
  Prefab root;
  root.insertWithTag("img_149", newImage("assets/newImage/scene/bwShape/image/img3.png"));
  root.insertWithTag("_img_selected", newImage("assets/newImage/scene/bwShape/image/img4.png"));
  root.insertWithTag("_txt_rcpNum",
                     newRichText({.text = "123", .size = 26, .width = 55, .color = color::ink, .align = 0.5}))
      .at(0, -38);
  root.insertWithTag("_rt_touch", newTouchArea(55, 130)).at(0, -38);
  return root;
}

/// A cell of the schedule with all its marks, centred on the origin.
Prefab createScheduleItem() {
  Prefab root;
  root.insertWithTag("_img_2", newImage("assets/newImage/scene/bwShape/image/img12.png")).hidden();
  root.insertWithTag("_img_1", newImage("assets/newImage/scene/bwShape/image/img13.png"));
  root.insertWithTag("_img_coin2", newImage("assets/newImage/scene/bwShape/image/image15.png"));
  root.insertWithTag("_img_zzz", newImage("assets/newImage/scene/bwShape/image/img8.png"));
  root.insertWithTag("_img_coin1", newImage("assets/newImage/scene/bwShape/image/image8.png")).at(-30, 0);
  root.insertWithTag("_g_icon", newGroup()).at(-34, 0);
  root.insertWithTag("_txt_rcpAdd", newRichText({.size = 26, .width = 102, .color = {245, 209, 142}, .align = 0.5}))
      .at(15, 0);
  root.insertWithTag("_txt_rcpName", newText({.text = "1234", .size = 26, .color = {170, 53, 50}})).at(15, 0);
  return root;
}

void addRewardChoice(Handle root) {
  auto choice = root.insertWithTag("_g_choseReward", newGroup()).at(375, getRelativeOffsetMiddleY(467));
  choice.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img104.png"))
      .at(0, -264)
      .scaled(1.2)
      .flipped();
  choice.insertWithTag("_img_gaiYin", newImage("assets/newImage/scene/bwShape/image/img10.png"))
      .at(175, 300)
      .scaled(1.2);
  choice.insertWithTag("_img_yz", newImage("assets/newImage/scene/bwShape/image/img18.png")).at(175, 300).scaled(1.05);
  choice.insertWithTag("_g_rewardList", newGroup()).at(0, -20);
  choice.insertWithTag("_bm_reward", newBMText({.size = 38, .font = font::activeTip, .charSpace = 10})).at(0, -264);
  choice.insertWithTag("_txt_noReward", newRichText({.size = 28, .color = color::ink})).at(0, -20);
  choice.insertWithTag("_txt_choseTip", newRichText({.size = 28, .color = color::ink})).at(0, 170);
}

void addCaseYield(Handle npc) {
  auto award = npc.insertWithTag("_g_award", newGroup()).at(0, -18);
  award.insertWithTag("imgCoinBg", newImage(art::shade)).at(30, -50).width(250).scaled(1, 0.3);
  award.insertWithTag("imgScoreBg", newImage(art::shade)).at(30, -10).width(250).scaled(1, 0.3);
  award.insertWithTag("imgBadge", newImage("assets/newImage/scene/nineSnakeWar/image/img15.png"))
      .at(-127, -30)
      .scaled(1.5);
  const StrokeTextOptions caption{.text = "Text",
                                  .size = 26,
                                  .width = 110,
                                  .color = {255, 255, 237},
                                  .strokeColor = {78, 14, 13},
                                  .offset = 3,
                                  .align = "center"};
  award.insertWithTag("_txt_reward", newStrokeText(caption)).at(-127, -30);
  award.insertWithTag("_txt_getScore", newRichText({.size = 26})).at(30, -10);
  award.insertWithTag("_txt_getCoin", newRichText({.size = 26})).at(30, -50);
}

void addCaseProgress(Handle npc) {
  auto progress = npc.insertWithTag("_g_pro", newGroup()).at(0, 118);
  progress
      .insertWithTag("_img_preBg", newSprite9Image({"assets/newImage/common/other/dialog3.png", {50, 0, 50, 0}, 470}))
      .at(0, 16, Bottom)
      .scaled(0.3, -0.3);
  progress.insertWithTag("imgTrack", newSprite9Image({art::barTrack, {9, 35, 9, 35}, 502, 31}));
  auto addFill = [&](std::string_view tag, std::string_view path) {
    progress.insertWithTag(tag, newProgress({.sProgressPath = path, .iBgWidth = 500})).scaled(1, 1.2).setValue(100);
  };
  addFill("_pro_ta2", art::greenFill);
  addFill("_pro_ta", "assets/newImage/common/progress/16_red.png");
  progress.insertWithTag("_txt_pre", newRichText({.text = "1234578910", .size = 22})).at(0, 40);
  progress.insertWithTag("_txt_solveCase", newStrokeText({.strokeColor = color::darkOutline, .align = "center"}));
}

void addNpcAndCase(Handle root) {
  constexpr Point kPictures[] = {{-85, 0}, {100, 44}, {-85, 25}, {-85, 57}, {-85, 69}, {-85, -1}};
  auto npc = root.insertWithTag("_g_npcInfo", newGroup()).at(375, getRelativeOffsetMiddleY(549));
  npc.insertWithTag("_img_npcNameBg",
                    newSprite9Image({"assets/newImage/scene/bwShape/image/img17.png", {140, 0, 140, 0}}))
      .at(-210, -165);
  addCaseYield(npc);
  for (std::string_view name : {"solve", "back"}) {
    auto button = npc.insertWithTag(Joined("_g_", name), newGroup()).at(0, 220).scaled(1.2);
    button.insertWithTag("img_47", newImage("assets/newImage/scene/baoQingtian/other/iconBg2.png"));
    button.insertWithTag(Joined("_bm_", name), newBMText({.size = 70, .font = font::btnTitle}));
  }
  auto stamina = npc.insertWithTag("_g_tiLi", newGroup()).at(0, 285);
  stamina.insertWithTag("imgPlate", newImage(kStaminaPlate)).scaled(0.75);
  stamina.insertWithTag("_txt_tiLi", newRichText());
  stamina.insertWithTag("_btn_tiLi", newButton(kAddStamina));

  auto pictures = npc.insertWithTag("_g_npc", newGroup()).at(48, -212);
  for (int i = 1; Point place : kPictures) pictures.insertWithTag(Joined("g_npc", i++), newGroup()).at(place);
  npc.insertWithTag("_bm_npcName", newBMText({.size = 36, .font = font::zxTitle})).at(-210, -165);
  addCaseProgress(npc);
  npc.insertWithTag("_g_npcBuffInfo", newGroup()).at(0, 30);
}

/// Solving a case, full screen. The controller shows either the case or the choice of its reward.
Prefab createSolveCaseView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kBackground));
  root.insertWithTag("imgVeil", newBackdrop(art::veil)).alpha255(89);
  addBottomPanel(root);
  root.insertWithTag("imgPanel", newImage("assets/newImage/scene/bwShape/image/img7.png"))
      .at(375, getRelativeOffsetMiddleY(521));
  root.insertWithTag("img_bookBtn", newImage(kBookButton)).at(667, getRelativeOffsetY(1217));
  root.insertWithTag("img_teamBtn_0", newImage(kTeamButton)).at(394, getRelativeOffsetY(1249));
  addRankStrip(root);
  addRankAndScore(root, 285);
  addCoins(root);
  addRewardChoice(root);
  addNpcAndCase(root);
  root.insertWithTag("_g_roleList", newGroup()).at(340, getRelativeOffsetMiddleY(1042));

  auto refresh = root.insertWithTag("_g_refresh", newGroup()).at(630, getRelativeOffsetMiddleY(844));
  addRefreshStrip(refresh);
  refresh.insertWithTag("_img_fresh", newImage("assets/newImage/scene/QNWulinBattle/btn/btn5.png")).at(45, 0);
  refresh.insertWithTag("_txt_refresh", newRichText({.align = 1})).anchor(Right);
  root.insertWithTag("_g_aniLayer", newGroup());
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The banner of a solved case's reward, in screen coordinates.
Prefab createSolveCaseRewardView() {
  Prefab root;
  families::addBanner(root, "imgBg", 514).at(375, 387);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(375, 564);
  root.insertWithTag("_txt_info", newRichText({.width = 700, .align = 0.5, .yDis = "10"})).at(375, 749);
  return root;
}

/// A role who works on the case, centred on the origin.
Prefab createSolveRoleItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(kIconFrame)).alpha255(165);
  root.insertWithTag("_g_roleIcon", newGroup()).at(0, 45);
  const Sprite9Options strip{"assets/newImage/scene/summerPalace/image9/img2.png", {10, 70, 10, 70}, natural, 34};
  root.insertWithTag("imgStrip", newSprite9Image(strip)).at(0, 45);
  root.insertWithTag("_g_buff", newGroup());
  root.insertWithTag("_txt_st", newRichText({.size = 26})).at(0, 45);
  root.insertWithTag("_g_effect", newGroup());
  return root;
}

constexpr TextOptions kAttributeText{.text = "1234", .size = 22, .color = color::body};

Prefab attributeLine() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup());
  root.insertWithTag("_txt_attr", newText(kAttributeText));
  return root;
}

/// An attribute on the origin, and its gain as a text.
Prefab createAddAttrItem() {
  Prefab root = attributeLine();
  root.insertWithTag("_txt_add", newText(kAttributeText)).at(40, 0, Left);
  return root;
}

/// An attribute on the origin, and a place for its number.
Prefab createBuyAttrItem() {
  Prefab root = attributeLine();
  root.insertWithTag("_g_num", newGroup()).at(35, 0);
  return root;
}

/// A small green label, centred on the origin.
Prefab createAddTAItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({kSmallPlate, {16, 24, 16, 24}, 80, 35}));
  root.insertWithTag("_img_add", newImage("assets/image/scene/alliance/other/add.png"));
  root.insertWithTag("_txt_name", newText({.text = "1324l", .size = 22, .color = color::green})).at(-10, 0);
  return root;
}

/// The story's dialogue, full screen.
Prefab createStoryView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/bwShape/bg/bg2.jpg"));
  auto dialogue = root.insertWithTag("_g_dialogueItem", newGroup()).at(400, getRelativeOffsetMiddleY(684));
  dialogue.insertWithTag("imgBubble", newImage("assets/newImage/scene/krvWorld/image/img8.png")).at(0, -140);
  const RichTextOptions words{.text = "1234\n1234", .size = 50, .width = 300, .color = color::black, .yDis = "10"};
  dialogue.insertWithTag("_txt_name", newRichText(words)).at(-156, -146, Left);
  return root;
}

}  // namespace

FABS_MODULE(createGameView, createRcpItem, createScheduleItem, createSolveCaseView, createSolveCaseRewardView,
            createSolveRoleItem, createAddAttrItem, createBuyAttrItem, createAddTAItem, createStoryView);
// The story dialogue, full screen.
FABS_PLACE(screen, createStoryView);
// The "reward banner across the screen", with no frame, laid out in screen coordinates, its banner from y 387.
FABS_PLACE(screen, createSolveCaseRewardView);
// "Where the controller places the lines of `createAddAttrItem`, `createBuyAttrItem` and `createAddTAItem`" is not
// said: each attribute line is "an icon group `_g_icon` at the origin" with its value to the right, of no stated size,
// and the label's plate is "80 x 35", centred on its origin.
FABS_PLACE(row, createAddAttrItem, createBuyAttrItem);
FABS_PLACE(row.box(80, 35, 40, 17.5), createAddTAItem);
// Full screen, 750 wide, with its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom panel, centred at y 1229, reaches 8 below the bottom edge"),
           createGameView);
// The case-solving screen, "full screen, 750 wide, with the top bar `topView6`".
FABS_PLACE(
    screen.larger(edge::right | edge::bottom,
                  "the refresh strip runs 220 right from x 630, and the bottom panel reaches 8 below the bottom edge"),
    createSolveCaseView);
// "The controller puts the cards made by `createRcpItem` into `_g_rcp`", the card row "under the board background";
// "how many the controller lays out in `_g_rcp` and at which step" is not given, so the first card, its image "at the
// origin", stands at the group's origin. The card is "55 wide and 130 high (its touch area)", the touch area "centred
// 38 above the card's origin": the origin stands 27.5 right of and 103 below the card's top-left corner.
FABS_PLACE(in("createGameView", "_g_rcp").box(55, 130, 27.5, 103), createRcpItem);
// A cell is centred on its origin; the schedule group's origin is the grid's top-left corner, and the grid's first
// column is centred 70 right of it, its first row beside the first role slot, 32 below it.
FABS_PLACE(in("createGameView", "_g_schedule").at(70, 32), createScheduleItem);
// "The rows of `createSolveRoleItem` go into `_g_roleList`", each "one role of the role list; its size is that of its
// background picture": no point of the group is given.
FABS_PLACE(in("createSolveCaseView", "_g_roleList"), createSolveRoleItem);
}  // namespace assets::fabs::active::bwShapeView::bwShapeViewFabs
