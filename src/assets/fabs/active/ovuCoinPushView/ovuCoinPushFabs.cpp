// The coin pusher's event page, awards and gift pass.
#include "assets/fabs/active/ovuCoinPushView/coinPusherLook.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/passParts.hpp"
#include "assets/fabs/common/families/pusherAwards.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs {
namespace {

// Builds the node trees for the event's page, its award popup and rows, and the gift pass with its
// level row and shop popup. The `create` functions return a finished `Prefab`; the `add` helpers
// return nothing and work through the `Handle` they get, so what they insert ends up in the
// caller's tree. Nodes go in from back to front, so moving a line can change what covers what.
// Offsets count from the parent's origin with y growing downwards, and an image is placed by its
// centre unless an anchor is given.
constexpr Color kGold{254, 233, 90};
constexpr Color kHeadInk{87, 72, 57};

// The group hangs from the design's lower edge, y 1334, so both desks have negative offsets: in
// design units the special one stands at 1334 − 527.18 = 806.82 and the normal one at 1334 −
// 246.93 = 1087.07.
void addDesks(Handle root) {
  constexpr std::string_view kSeat = "assets/newImage/scene/servantQizhens/image/image7.png";
  constexpr Sprite9Options kSpecialPlate{
      "assets/newImage/scene/ovuCoinPush/dynamic/desk/desk5_2.png", {9, 34, 9, 34}, 126.3874};
  constexpr Color kDeskName{255, 250, 219};
  auto desks = root.insertWithTag("g_488", newGroup()).at(0, getRelativeOffsetMiddleY(1334));

  auto special = desks.insertWithTag("_g_special", newGroup()).at(375, -527.1781);
  special.insertWithTag("img_181", newImage("assets/newImage/scene/ovuCoinPush/dynamic/desk/desk1_2.png"));
  special.insertWithTag("img_185", newImage(kSeat)).at(-0.0001, -132.0033).scaled(1.3);
  special.insertWithTag("img_85", newSprite9Image(kSpecialPlate)).at(0, -56.2708);
  special.insertWithTag("_txt_special", newOutlined(28, kDeskName, {109, 64, 34})).at(0, -56.2707);
  special.insertWithTag("_img_redspDesk", newImage(art::redDot)).at(51.2048, -70.0052);

  auto normal = desks.insertWithTag("_g_normal", newGroup()).at(375, -246.9345);
  normal.insertWithTag("img_4", newImage("assets/newImage/scene/ovuCoinPush/dynamic/desk/desk1_1.png"))
      .at(0.4002, -0.4);
  normal.insertWithTag("img_185_0", newImage(kSeat)).at(-0.0002, -119.3428).scaled(1.3);
  auto name = normal.insertWithTag("g_name", newGroup()).at(0, -42.3103);
  name.insertWithTag("img_5", newImage("assets/newImage/scene/ovuCoinPush/dynamic/desk/desk5_1.png"));
  name.insertWithTag("_txt_tip1", newOutlined(28, kDeskName, {109, 34, 34}));
}

void addRestNotice(Handle root) {
  auto cover = root.insertWithTag("_g_mask", newGroup());
  cover.insertWithTag("_g_maskLayer", newGroup());
  auto notice = cover.insertWithTag("g_717", newGroup()).at(0, getRelativeOffsetMiddleY(960));
  // The scale acts on top of the size: 230 × 0.7875 gives a height of 181.1, or 90.6 either side
  // of the group's origin. The texts are anchored at their tops, −38 and 14, so a first text more
  // than 52 high runs into the second.
  notice.insertWithTag("img_266", newImage("assets/newImage/common/image9/img95.png"))
      .at(374.9991, 0)
      .sized(750, 230)
      .scaled(1, 0.7875);
  notice.insertWithTag("_txt_rest", newRichText({.color = color::warning})).at(375, -38, Top);
  notice.insertWithTag("_txt_time", newRichText({.color = color::detail})).at(375, 14, Top);
}

void addStage(Handle root) {
  constexpr Sprite9Options kBanner{"assets/newImage/scene/ovuCoinPush/image/img22.png", {23, 119, 23, 119}, 340};
  auto stage = root.insertWithTag("_g_stage", newGroup()).at(369.9998, getRelativeOffsetMiddleY(477.4885));
  stage.insertWithTag("g_dancer1", newGroup()).at(4.0777, -13.9174);
  stage.insertWithTag("g_dancer2", newGroup()).at(-202.3014, -26.628);
  stage.insertWithTag("g_dancer3", newGroup()).at(212.2726, -22.4951);
  auto gift = stage.insertWithTag("_g_gift", newGroup()).at(4.4175, 33.8643);
  gift.insertWithTag("img_9", newSprite9Image(kBanner)).at(0.01, -3.0004);
  gift.insertWithTag("_img_redGift", newImage(art::redDot)).at(127.5147, -33.7984);
  gift.insertWithTag("_bm_gift", newBMText({.size = 42, .font = font::title})).at(0.0002, -3.0004);
}

/// The event's page, full screen: two desks under a stage.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("img_184", newBackdrop("assets/newImage/scene/ovuCoinPush/bg/bg9.jpg"));
  root.insertWithTag("img_205", newImage("assets/newImage/scene/ovuCoinPush/bg/bg10.png"))
      .at(375, getRelativeOffsetMiddleY(861.6461))
      .sized(750, 604);
  root.insertWithTag("_g_chat", newGroup());
  addDesks(root);
  // The place of this call settles what the notice covers: `_g_mask` lies over the desks, while
  // the stage, the tip and the top bar go in later and stay above it.
  addRestNotice(root);
  addStage(root);
  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, getRelativeOffsetMiddleY(575));
  tip.insertWithTag("img_186", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  tip.insertWithTag("_bm_tip", newBMText({.font = font::title})).at(0, -19);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// Award popup whose second tab starts hidden, full screen.
Prefab createAwardView() {
  Prefab root = families::pusherAwardFrame();
  // The lookup is by tag, so the frame has to be built first. The red dot is hidden in its own
  // right, which keeps it from appearing when only the tab is shown later.
  root.exposed("_btnTab2").hidden();
  root.exposed("_imgRed2").hidden();
  families::addAwardSlots(root);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// Achievement row; the origin is its top centre.
Prefab createAchieveItem() { return families::pusherAchievementRow({0, 25}); }

// The number ends each tag, so tier 1 gives `_g_gift1`, `_img_lock1` and `_txt_gift1`; a repeated
// number would give two nodes the same tag. The group's y of −216 and the children's −1.0705 add
// up to −217.0705, the line on which `_txt_fx` and `_txt_xddj` stand, so these move together or
// the heading row breaks.
void addGiftTier(Handle root, int number, Num x) {
  auto tier = root.insertWithTag(Joined("_g_gift", number), newGroup()).at(x, -216);
  tier.insertWithTag(Joined("_img_lock", number), newImage(families::kPassLock)).at(-57.4214, -1.0705);
  tier.insertWithTag(Joined("_txt_gift", number), newOutlined(24, kHeadInk, {255, 240, 215})).at(8.2585, -1.0705);
}

// The bar is 385 wide on a track of 399 with the same centre, which leaves 7 of the track showing
// at each end. The group's y of −277.5178 and the bar's −1.5911 put it at −279.1089, level with
// `_txt_lv`.
void addGiftProgress(Handle root) {
  constexpr ProgressOptions kBar{
      .sBgPath = kNoBackground, .sProgressPath = kBarFill, .iBgWidth = 385, .tBgEdge = {9, 8, 9, 8}};
  auto score = root.insertWithTag("g_score", newGroup()).at(75, -277.5178);
  score.insertWithTag("img_11", newSprite9Image({kBarTrack, {17, 19, 17, 19}, 399})).at(0.0002, -1.591);
  score.insertWithTag("_pro_score", newProgress(kBar)).at(0.0002, -1.5911).setValue(50);
  score.insertWithTag("_txt_score", newBarText(kPlaceholder, 26, "center")).at(0, -1.591);
}

/// The gift pass, centred on its origin.
Prefab createGiftView() {
  constexpr Sprite9Options kTimePlate{
      "assets/newImage/scene/ovuCoinPush/image/img20.png", {10, 27, 10, 27}, 129.6919, 32};
  constexpr Color kHeadOutline{237, 222, 201};
  Prefab root;
  root.insertWithTag("img_272", newImage("assets/newImage/scene/ovuCoinPush/bg/bg5.png")).at(0, -33).sized(750, 1393);
  root.insertWithTag("img_1", newImage("assets/newImage/scene/ovuCoinPush/image/img42.png")).at(0, -217.0704);
  root.insertWithTag("img_487", newImage("assets/newImage/scene/ovuCoinPush/language/cn_1.png"))
      .at(117.5917, -421.9283)
      .sized(400, 129);
  // The handle is kept because the options of `_txt_time` refer to this plate, so the plate has to
  // exist before that text is made.
  auto timePlate = root.insertWithTag("img_46", newSprite9Image(kTimePlate)).at(115.8606, -337.478);
  addGiftTier(root, 1, -5.99);
  addGiftTier(root, 2, 185.909);
  root.insertWithTag("_btn_close", newButton({families::kPassCloseButton, families::kPassCloseButton}))
      .at(328.148, -270.1483)
      .mirrored();
  root.insertWithTag("_txt_lv", newOutlined(30, kGold, {137, 65, 57}, 3)).at(-325.6029, -279.1088, Left);
  const TextOptions time{.color = color::ink, .change_comp = timePlate, .change_w = 1, .change_ow = 102};
  root.insertWithTag("_txt_time", newText(time)).at(120.3364, -338.3517);
  root.insertWithTag("_txt_fx", newOutlined(24, kHeadInk, kHeadOutline)).at(-259.7312, -217.0705);
  root.insertWithTag("_txt_xddj", newOutlined(22, kHeadInk, kHeadOutline)).at(-135.9, -217.0705);
  // This text ends at x 47 and `_bm_tip` starts at 53, so the two grow away from each other and
  // the gap of 6 stays, however long the words are.
  root.insertWithTag("_txt_tip", newOutlined(26, color::detail, {96, 40, 40})).at(47, 590, Right);
  root.insertWithTag("_bm_tip", newBMText({.size = 35, .font = font::activeTip})).at(53, 590, Left);
  // Anchored at its top, the list runs from −185 to −185 + 745 = 560, between the heading row at
  // −217 and the tip at 590. The negative line gap makes neighbouring rows overlap by 8.
  root.insertWithTag("_cl_list", newColumnList({.width = 650, .height = 745, .hAlign = 1, .lineGap = -8}))
      .at(0, -185, Top);
  addGiftProgress(root);
  return root;
}

/// The art lies on its side, so the pieces are turned to run down the row.
void addLevelTrack(Handle row) {
  // Track and fill hang from groups 65.02 apart in y, so their offsets look unlike yet meet in the
  // row: the first pieces land at 63.4443 − 46.0348 = 17.41 and −1.5725 + 18.7999 = 17.23. Compare
  // these sums, not the offsets, when moving a piece.
  constexpr std::string_view kTrack = "assets/newImage/scene/ovuCoinPush/image/pro2_bg.png";
  auto track = row.insertWithTag("g_probg", newGroup()).at(172.9093, 63.4443);
  track.insertWithTag("_img_probg1", newImage(kTrack)).at(0.0007, -46.0348).rotated(90);
  // The width is measured along the art before the turn, so here it is the length down the row.
  // Anchored at its left end, the piece starts at 63.4443 + 23.3298 = 86.77 and ends 47.57 lower,
  // at 134.34; a new width moves only the lower end.
  track.insertWithTag("_img_probg3", newImage(kTrack)).at(0.0005, 23.3298, Left).width(47.5709).rotated(90);
  track.insertWithTag("_img_probg2", newImage("assets/newImage/scene/ovuCoinPush/image/pro1_bg.png"));

  constexpr std::string_view kFill = "assets/newImage/scene/ovuCoinPush/image/pro2.png";
  auto fill = row.insertWithTag("_g_pro", newGroup()).at(172.9093, -1.5725);
  fill.insertWithTag("_img_pro1", newImage(kFill)).at(0, 18.7999).rotated(90);
  fill.insertWithTag("_img_pro3", newImage(kFill)).at(0.0005, 89.3129, Left).width(46.2365).rotated(90);
  fill.insertWithTag("_img_pro2", newImage("assets/newImage/scene/ovuCoinPush/image/pro1.png"))
      .at(0, 64.8356)
      .rotated(90);
}

/// One level of the gift pass, from its top-left corner.
Prefab createGiftItem() {
  Prefab root;
  root.insertWithTag("img_212", newImage("assets/newImage/scene/nineSnakeWar/image/img12.png")).anchor(TopLeft);
  root.insertWithTag("_img_itemBg", newImage("assets/newImage/scene/nineSnakeWar/image/img11.png")).anchor(TopLeft);
  families::addPassAwardSlots(root, {62, 302, 440, 555});
  // Has to follow `addPassAwardSlots`, since `_g_award2` and its `g_icon` must exist for this
  // lookup to find them.
  root.child("_g_award2").child("g_icon").at(0.0001, 0);
  addLevelTrack(root);
  root.insertWithTag("_txt_index", newOutlined(35, kGold, {162, 82, 72}, 3)).at(172.677, 63.4443);
  return root;
}

/// Popup that sells the gifts, centred on its origin.
Prefab createBuyGiftView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/newRechargeReward/image/image3.png";
  // Shared by the price strip, both ornaments and the price itself, so a change here moves all
  // four and keeps them on one line.
  constexpr double kPriceY = 392.3441;
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("img_3", newImage("assets/newImage/scene/ovuCoinPush/image/img21.png"))
      .at(0.0002, -61.5636)
      .width(498.5541);
  root.insertWithTag("img_6", newImage("assets/newImage/scene/heroPK/image/image17.png")).at(0, kPriceY);
  root.insertWithTag("img_7", newImage(kOrnament)).at(225.7175, kPriceY).rotated(180);
  root.insertWithTag("img_8", newImage(kOrnament)).at(-224.7227, kPriceY);
  root.insertWithTag("_img_left", newImage("assets/newImage/scene/updateNotice/img6.png")).at(-300.5525, 169.6834);
  root.insertWithTag("_img_right", newImage("assets/newImage/scene/updateNotice/img7.png")).at(302.1406, 169.6835);
  root.insertWithTag("_txt_tip1", newOutlined(24, color::highlight, {144, 72, 73})).at(0.0002, -126.7863);
  root.insertWithTag("_txt_tip2", newText({.color = color::body})).at(0.0001, 585.9626);
  root.insertWithTag("_txt_tip3", newText({.color = color::warning})).at(0, 504.5219);
  root.insertWithTag("_txt_price", newText({.size = 36, .color = color::highlight})).at(-0.6049, kPriceY);
  // The button shares its place with `_txt_tip3` (504.4156 against 504.5219) and goes in later, so
  // it covers that text while both are visible.
  root.insertWithTag("_btn_buy", common::newBtn_yellow::createBtn()).at(0, 504.4156);
  root.insertWithTag("_btn_close", newTintButton(families::kPassCloseButton)).at(275.3615, -86.3423).mirrored();
  auto tabs = root.insertWithTag("g_tab", newGroup()).at(0, 29.1273);
  families::addPassTabs(tabs, "assets/newImage/scene/ovuCoinPush/btn/btn2.png",
                        "assets/newImage/scene/ovuCoinPush/btn/btn2_over.png");
  families::addPassRewardPreview(root, "cs_reward", {0.004, 67.4205});
  root.insertWithTag("_bm_title", newBMText({.font = font::rewardTitle})).at(0.0001, -469.9125);
  root.insertWithTag("_bm_tip", newBMText({.size = 30, .font = font::activeTip})).at(0.0006, -61.5636);
  return root;
}

}  // namespace

// The builders sit in an unnamed namespace, so no other source file can call them by name; this
// list hands them on, and a new builder has to be named here too.
FABS_MODULE(createActiveView, createAwardView, createRankViewItem, createAchieveItem, createGiftView, createGiftItem,
            createBuyGiftView);
// A full-screen page.
FABS_PLACE(screen, createActiveView);
// "One achievement row", the cake pusher's "achievement row whose origin is its top centre" but for its title; this
// award popup "has no achievement list `_cl_achi`", and no other list is named for it.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createAchieveItem);
// The rank row, 630 by 65 and centred on its origin, which the controller lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The award popup of the cake pusher: a full-screen page.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The gift pass page is centred on the root's origin, with no frame.
FABS_PLACE(popup.larger(edge::top.onShort(), "the gift pass panel, 1393 long, reaches 63 above a 1334 screen's top"),
           createGiftView);
// One level row, its origin at its top-left corner.
// Its design gives it no width.
FABS_PLACE(in("createGiftView", "_cl_list").origin(0, 0), createGiftItem);
// The gift popup is centred on the root's origin, with no frame.
FABS_PLACE(popup, createBuyGiftView);
}  // namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs
