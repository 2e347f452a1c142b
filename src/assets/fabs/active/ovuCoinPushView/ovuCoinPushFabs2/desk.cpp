// The coin pusher's desk screen and the coins of its guide.
#include "assets/fabs/active/ovuCoinPushView/coinPusherLook.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2 {
namespace {

// Builds the full-screen coin desk and, as a separate prefab, the fixed coins that its guide lays
// on that desk. `createDeskView` makes the root and passes it through the `add` helpers, which
// insert straight into it; the order of the calls is the order of the layers, back to front.
// Heights are given in three ways: plain numbers near the top, `getRelativeOffsetMiddleY` for the
// desk, stage and side panels, and `getRelativeOffsetY` for the bottom controls and the leave
// notice. Several groups are left empty here as places for coins, dancers and effects.
constexpr std::string_view kCoinGlow = "assets/newImage/scene/ovuCoinPush/image/img14.png";
constexpr Color kBrownOutline{73, 32, 18};

// Points count from the desk's origin with y growing downwards, so all 20 have a negative y, from
// −258 to −4. The place in the array sets the tag: the first is `img_coin_1`, the last
// `img_coin_20`, and a point added in between renumbers those after it.
constexpr Point kCoins[] = {{-251, -230}, {-312, -193}, {-117, -248}, {-266, -133}, {-152, -190},
                            {315, -73},   {-206, -110}, {24, -257},   {124, -69},   {-189, -144},
                            {114, -257},  {193, -258},  {-135, -84},  {-325, -71},  {207, -218},
                            {163, -171},  {257, -174},  {104, -141},  {250, -104},  {186, -4}};

/// Six coins of each dancer.
constexpr Point kDancerCoins[][6] = {
    {{-188, -230}, {70, -230}, {133, -213}, {-209, -176}, {150, -108}, {-135, -142}},
    {{-130, -221}, {-327, -131}, {-206, -73}, {254, -247}, {207, -145}, {218, -56}},
    {{-269, -167}, {-267, -81}, {-148, -38}, {97, -185}, {284, -212}, {128, -6}},
};

/// The guide's fixed arrangement of coins; the origin is the desk's.
Prefab createGuideCoin() {
  Prefab root;
  auto coins = root.insertWithTag("_g_coin", newGroup());
  for (int number = 0; Point place : kCoins) {
    coins.insertWithTag(Joined("img_coin_", ++number), newImage("assets/newImage/scene/ovuCoinPush/image/img3.png"))
        .at(place);
  }
  coins.insertWithTag("_txt_coinTip2", newText({.color = color::yellow})).at(-266.3, -108.4);

  auto bigCoins = root.insertWithTag("_g_bigCoin", newGroup());
  bigCoins.insertWithTag("img_133", newImage(kBigCoin)).at(-35, -220);
  bigCoins.insertWithTag("img_134", newImage(kBigCoin)).at(-23, -153);
  bigCoins.insertWithTag("img_135", newImage(kBigCoin)).at(-4, -82);
  bigCoins.insertWithTag("_txt_coinTip1", newText({.color = color::yellow})).at(-37.8, -174.3);

  auto dancerCoins = root.insertWithTag("_g_dancerCoin", newGroup());
  // `number` is not reset between dancers, so the second one's coins are `img_dancer_7` to
  // `img_dancer_12` and the third's go on to 18. `dancer` picks the picture, `coin1.png` to
  // `coin3.png`, so a fourth row of points needs a fourth picture.
  for (int dancer = 0, number = 0; const auto& places : kDancerCoins) {
    const Joined path("assets/newImage/scene/ovuCoinPush/dynamic/dancer2/coin", ++dancer, ".png");
    for (Point place : places) dancerCoins.insertWithTag(Joined("img_dancer_", ++number), newImage(path)).at(place);
  }
  return root;
}

// Only the height goes through `getRelativeOffsetMiddleY`; x is used as given, with 375 as the
// middle of a 750 screen. A caller may fill the group through the returned handle or ignore it, as
// `createDeskView` does for groups that stay empty.
Handle addMiddleGroup(Handle root, std::string_view tag, Num x, double designY) {
  return root.insertWithTag(tag, newGroup()).at(x, getRelativeOffsetMiddleY(designY));
}

Owned newAddCoinButton() { return newOverButton(art::addButton); }

void addDesk(Handle root) {
  auto desk = addMiddleGroup(root, "_g_desk", 375, 1034);
  desk.insertWithTag("_g_desk2", newGroup());
  desk.insertWithTag("_g_desk1", newGroup());
  desk.insertWithTag("img_top", newImage("assets/newImage/scene/ovuCoinPush/image/img26.png"))
      .at(0, -322.2)
      .sized(750, 262);
  // Anchored at its bottom, so −270 is the plate's front edge whatever the picture's height.
  // `_g_coin` follows it, so coins lie over the plate.
  desk.insertWithTag("_img_push", newImage("assets/newImage/scene/ovuCoinPush/image/img2.png")).at(0, -270, Bottom);
  desk.insertWithTag("_g_coin", newGroup());
}

void addStage(Handle root) {
  root.insertWithTag("img_stage", newImage("assets/newImage/scene/ovuCoinPush/bg/bg6.png"))
      .at(372.6, getRelativeOffsetMiddleY(416.5));
  root.insertWithTag("img_slotBg", newImage("assets/newImage/scene/ovuCoinPush/image/img24.png"))
      .at(377, getRelativeOffsetMiddleY(561.6), Bottom)
      .sized(469, 167);

  auto dancers = addMiddleGroup(root, "_g_dancer", 375, 508.8364);
  dancers.insertWithTag("g_dan1", newGroup()).at(0, -90.8);
  dancers.insertWithTag("g_dan2", newGroup()).at(-200, -126.2);
  dancers.insertWithTag("g_dan3", newGroup()).at(200, -129.4);

  // Slots are numbered from right to left: `g_slot_1` is at x 255 and `g_slot_6` at −237.8, so a
  // walk by number moves leftwards. The y values go from −12 up to 8.2 and back to −10.5, which
  // makes the row sag in the middle.
  constexpr Point kSlots[] = {{255, -12}, {156.1, -0.2}, {56.2, 8.2}, {-39.4, 8.2}, {-137.1, -1}, {-237.8, -10.5}};
  auto slots = addMiddleGroup(root, "_g_slot", 363.9, 471.0878);
  for (int number = 0; Point place : kSlots) slots.insertWithTag(Joined("g_slot_", ++number), newGroup()).at(place);
}

// The plate starts at 78.8 − 122.1 = −43.3, beyond the screen's left edge, and ends at 201. The
// button's centre at 78.8 − 53.9 = 24.9 and the text from 52.9 on lie on the part that can be
// seen.
void addCornerCoins(Handle root) {
  auto coins = root.insertWithTag("_g_myAdd2", newGroup()).at(78.8, 148);
  coins.insertWithTag("img_109", newImage(kPlate)).at(-122.1, 0, Left).sized(244.3, 35);
  coins.insertWithTag("_txt_myCoin2", newRichText()).at(-25.9, -1, Left).scaled(1, 1.03);
  coins.insertWithTag("_btn_addCoin2", newAddCoinButton()).at(-53.9, 0).scaled(0.86);
}

/// `_btn_sit` and `_btn_coin` are groups: the controller supplies their controls.
void addOwnControls(Handle bottom) {
  constexpr std::string_view kArrow = "assets/newImage/scene/ovuCoinPush/image/arrow3.png";
  auto controls = bottom.insertWithTag("_g_myop", newGroup());
  auto arrows = controls.insertWithTag("_g_arrow", newGroup()).at(0, -204.8);
  arrows.insertWithTag("img_center", newImage("assets/newImage/scene/ovuCoinPush/image/img12.png"));
  arrows.insertWithTag("_img_left", newImage(kArrow)).at(-180, 0);
  arrows.insertWithTag("_img_right", newImage(kArrow)).at(180, 0).rotated(180);

  // `_btn_sit` and `_btn_coin` take the same point, (0, −216.5), so their controls overlap while
  // both are shown. The cost hangs inside `_btn_sit`, 46.3 lower, and is shown and hidden with it.
  auto seat = controls.insertWithTag("_btn_sit", newGroup()).at(0, -216.5);
  auto cost = seat.insertWithTag("_g_sitCost", newGroup()).at(0, 46.3);
  cost.insertWithTag("img_costBg", newImage(kPlate));
  cost.insertWithTag("_txt_sitCost", newRichText());
  controls.insertWithTag("_btn_coin", newGroup()).at(0, -216.5);

  auto coins = controls.insertWithTag("_g_myAdd1", newGroup()).at(-1.5, -130);
  coins.insertWithTag("img_109", newImage(kPlate)).at(0.1, 0).sized(244.3, 35);
  coins.insertWithTag("_txt_myCoin", newRichText()).at(0.1, 0).scaled(1, 1.03);
  coins.insertWithTag("_btn_addCoin", newAddCoinButton()).at(0.1, 0).scaled(0.86);
}

// Stands where `_g_myop` has its controls, 230 above the bottom group's origin. Neither group is
// hidden here, so the code that uses the desk has to choose which of the two shows.
void addSeatedPlayer(Handle bottom) {
  auto player = bottom.insertWithTag("_g_other", newGroup()).at(0, -230);
  auto namePlate = player.insertWithTag("img_nameBg", newImage(kNamePlate)).at(-233.1, -29, Left).width(492.1);
  player.insertWithTag("img_infoBg", newImage(kInfoPlate)).at(-233.1, 33, Left).width(408);
  player.insertWithTag("img_headBg", newImage("assets/newImage/scene/ovuCoinPush/image/img41.png")).at(-265.6, 10.7);
  player.insertWithTag("img_scoreBg", newImage(kGainPlate)).at(168.3, 47.7).scaled(0.48, 0.62);
  player.insertWithTag("img_coin", newImage(kCoinIcon)).at(276.3, 44.3);
  player.insertWithTag("_g_head", newGroup()).at(-270.4, 12.2);
  const RichTextOptions name{.color = color::body, .change_comp = namePlate, .change_w = 1, .change_ow = 102};
  player.insertWithTag("_txt_sitName", newRichText(name)).at(-188.7, -28.4, Left);
  player.insertWithTag("_txt_sitCoin", newBodyText()).at(-188.7, 48.4, Left);
  player.insertWithTag("_txt_useCoin", newBodyText()).at(-188.7, 15, Left);
  // Anchored at its right end, so a longer figure grows to the left, away from the coin icon at
  // 276.3.
  player.insertWithTag("_txt_getScore", newText({.color = {255, 254, 227}})).at(249.7, 47.6, Right);
}

void addScoreAndRank(Handle bottom) {
  auto score = bottom.insertWithTag("_g_score", newGroup()).at(-348.7, -88.3);
  score.insertWithTag("img_scoreBg", newImage(kPlate)).at(2.6, 0, Left).sized(279.3, 31.6);
  score.insertWithTag("img_glow", newImage(kCoinGlow)).at(7.8, 0);
  score.insertWithTag("img_coin", newImage(kCoinIcon)).at(8, 0);
  score.insertWithTag("_txt_score", newBodyText()).at(55.6, 0, Left);
  score.insertWithTag("_txt_addScore", newText({.text = "", .color = color::green})).at(162.3, 0, Left);

  // The origin is the right edge of a 750 screen, 375 + 375. The plate ends 71 beyond it, out of
  // sight, and starts at 821 − 329.8 = 491.2, while the text ends at 732.6. The group has to be
  // shown before a rank can be seen.
  auto rank = bottom.insertWithTag("_g_rank", newGroup()).at(375, -89.4).hidden();
  rank.insertWithTag("img_rankBg", newImage(kPlate)).at(71, 0, Right).sized(329.8, 31.6);
  rank.insertWithTag("_txt_rank", newBodyText()).at(-17.4, 0, Right);
  bottom.insertWithTag("_txt_addIntegral", newText({.text = "", .color = color::green})).at(-245.2, -124.4);
}

void addRangeMarker(Handle root) {
  auto range = addMiddleGroup(root, "_g_range", 375, 684);
  range.insertWithTag("img_arrow", newImage("assets/newImage/scene/ovuCoinPush/image/img1.png")).sized(213, 125);
  range.insertWithTag("_txt_range", newOutlined(28, color::lemon, kBrownOutline));
}

// The arrow sits at the group's origin and the rest hangs from it, so moving `_g_curDou` along x
// takes the plate, coin and figure along. In the meter, `_pro_double` runs from 224.2 − 170.95 =
// 53.25 to 395.15, and the marker starts between these ends at 274.4.
void addMeterMarker(Handle meter) {
  constexpr Sprite9Options kMarkerPlate{"assets/newImage/common/image9/img101.png", {11, 18, 11, 18}, 107};
  auto marker = meter.insertWithTag("_g_curDou", newGroup()).at(274.4, 53.1);
  marker.insertWithTag("img_plate", newSprite9Image(kMarkerPlate)).at(1.2, 9.7, Left);
  marker.insertWithTag("img_arrow", newImage("assets/newImage/scene/chargeBuilding/other/arrow.png"))
      .scaled(0.6)
      .rotated(-90);
  marker.insertWithTag("img_glow", newImage(kCoinGlow)).at(0, 11.4);
  marker.insertWithTag("img_coin", newImage(kCoinIcon)).at(0, 13.3);
  marker.insertWithTag("_txt_doupro", newText({.text = "+100", .size = 26})).at(63.9, 10.1);
}

void addDoubleMeter(Handle root) {
  auto caption = addMiddleGroup(root, "_g_doubleTip", 164.6, 628.129).scaled(1, 0.9108);
  caption.insertWithTag("img_caption", newImage("assets/newImage/scene/ovuCoinPush/language/cn_2.png"));
  caption.insertWithTag("_txt_double", newRichText({.color = color::grey})).at(-112.9, 23.4, Left);

  constexpr Sprite9Options kFrame{"assets/newImage/scene/ovuCoinPush/image/img7.png", {14, 17, 14, 17}, 408.7};
  constexpr ProgressOptions kAmount{.sBgPath = "assets/newImage/common/progress/20.png",
                                    .sProgressPath = "assets/newImage/common/progress/20_green.png",
                                    .iBgWidth = 341.9};
  constexpr ProgressOptions kTime{
      .sBgPath = kNoBackground, .sProgressPath = "assets/newImage/scene/ovuCoinPush/image/img8.png", .iBgWidth = 338.2};
  auto meter = addMiddleGroup(root, "_g_doupro", 83.2, 594);
  meter.insertWithTag("img_label", newImage("assets/newImage/scene/ovuCoinPush/image/img6.png"))
      .at(0, 16)
      .sized(112, 32);
  meter.insertWithTag("img_frame", newSprite9Image(kFrame)).at(19, 8.8, Left);
  meter.insertWithTag("_pro_double", newProgress(kAmount)).at(224.2, 13.3).setValue(50);
  meter.insertWithTag("_pro_doutime", newProgress(kTime)).at(225.4, 24.3).setValue(50);
  // Sits on the frame's right end: the frame starts at 19 and is 408.7 wide, which gives 427.7. A
  // change to the frame has to be carried over here and to `_txt_doutar`.
  meter.insertWithTag("img_target", newImage("assets/newImage/scene/ovuCoinPush/image/img9.png")).at(427.6, 21);
  meter.insertWithTag("_txt_doutar", newBarText("100")).at(427.6, 21);
  meter.insertWithTag("_bm_double", newBMText({.size = 30, .font = font::activeTip})).at(0, 15);
  addMeterMarker(meter);
}

void addNotices(Handle root) {
  auto wait = addMiddleGroup(root, "_g_wait", 102.4, 382.9273);
  wait.insertWithTag("img_arrow", newImage("assets/newImage/scene/ovuCoinPush/image/arrow2.png"));
  wait.insertWithTag("_txt_wait", newOutlined(24, color::highlight, {135, 73, 58})).at(-53, -1, Left);

  constexpr Sprite9Options kLeavePlate{"assets/newImage/common/image9/img103.png", {16, 124, 50, 124}, natural, 88.9};
  // The group's origin is the lower edge of the plate, which is 88.9 high and anchored at its
  // bottom. The warning, 40.5 high around −115.9, ends at −95.65, so it clears the plate by 6.75;
  // as a group of its own it can be hidden alone.
  auto leave = root.insertWithTag("_g_leave", newGroup()).at(375, getRelativeOffsetY(1044));
  auto warning = leave.insertWithTag("_g_leavewarn", newGroup());
  warning.insertWithTag("img_warnBg", newImage(kPlate)).at(-2.4, -115.9).sized(224.5, 40.5);
  warning.insertWithTag("_txt_leave1", newText({.size = 28, .color = color::yellow})).at(0, -115.9);
  leave.insertWithTag("img_leaveBg", newSprite9Image(kLeavePlate)).anchor(Bottom);
  leave.insertWithTag("_txt_leave2", newText({.size = 28, .color = color::warning})).at(-2.2, -64.2);

  auto end = root.insertWithTag("_g_endtime", newGroup()).at(372.2, 132.7);
  end.insertWithTag("img_timeBg", newImage(kPlate)).sized(311.4, 54.4);
  end.insertWithTag("_txt_time", newText({.color = color::warning}));

  auto people = root.insertWithTag("_g_people", newGroup()).at(97.8, 94.5);
  people.insertWithTag("img_people", newImage("assets/newImage/scene/ovuCoinPush/image/img27.png"));
  people.insertWithTag("_txt_propleNum", newText({.color = color::highlight}));
}

void addNpcSpeech(Handle root) {
  auto speech = addMiddleGroup(root, "_g_npcChat", 96.2, 631.3524);
  speech.insertWithTag("_img_rewardBg", newImage("assets/newImage/scene/ovuCoinPush/image/img40.png")).at(11, 0, Left);
  speech.insertWithTag("img_chatBg", newImage("assets/newImage/scene/ovuCoinPush/image/img39.png")).at(13.2, 11);
  speech.insertWithTag("_txt_chat", newOutlined(50, color::yellow, {98, 22, 22}, 3, "aaa")).at(27.4, -5.9);
  speech.insertWithTag("_txt_npcCoin", newOutlined(36, color::body, kBrownOutline, 3, "+500")).at(97.3, 0, Left);
  speech.insertWithTag("_g_throw", newGroup());
}

/// A desk, full screen.
Prefab createDeskView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/ovuCoinPush/bg/bg1.jpg"));
  root.insertWithTag("img_deskID", newImage(art::headingPlate)).at(375, 85);
  root.insertWithTag("_txt_deskID", newText({.size = 22, .color = color::highlight})).at(375, 85.3);
  root.insertWithTag("_g_light", newGroup()).at(375, 0);
  addDesk(root);
  addStage(root);
  // With x and design height both 0, children can be placed in the coordinates of the whole design
  // instead of the desk's. The group follows the desk and the stage and so lies over both.
  addMiddleGroup(root, "_g_coinAnim", 0, 0);
  addCornerCoins(root);

  auto bottom = root.insertWithTag("_g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  addOwnControls(bottom);
  addSeatedPlayer(bottom);
  addScoreAndRank(bottom);

  // Has the same point as `_g_desk`, (375, 1034), so a position means the same in both, but this
  // group goes in after the bottom controls and lies over them.
  addMiddleGroup(root, "_g_myThrow", 375, 1034);
  addRangeMarker(root);
  addMiddleGroup(root, "_g_npcComp", 86.8, 550.6665);
  addDoubleMeter(root);
  addNotices(root);
  addNpcSpeech(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  // The groups from here on are inserted after the top bar and therefore lie over it.
  addMiddleGroup(root, "_g_chatCool", 188.9, 642.2981);
  root.insertWithTag("_g_box", newGroup());
  auto boxTip = addMiddleGroup(root, "_g_boxTip", 375, 993.6208).hidden();
  boxTip.insertWithTag("img_tipBg", newImage("assets/image/bg/bg238.png"));
  boxTip.insertWithTag("_txt_boxTip", newText({.size = 26, .color = color::warning}));
  return root;
}

}  // namespace

// Both builders are local to this source file, so this list and the placements below are where
// their names are handed on.
FABS_MODULE(createGuideCoin, createDeskView);
// "Where the controller places the root of `createGuideCoin` is also its own: the coin arrangement fits the desk's
// frame, since with the root on the desk's point the coins lie between the front edge of the pusher plate (y −270)
// and the desk's point"; the desk's origin "is the desk's point".
FABS_PLACE(in("createDeskView", "_g_desk").at(0, 0), createGuideCoin);
// The full-screen desk.
FABS_PLACE(screen.larger(edge::left, "the coin plate's left end lies 43 past the left edge"), createDeskView);
}  // namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2
