// The beauty-bidding contest: its five buildings, dispatching, the match list and replays.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::qyBeautyBidView::qyBeautyBidViewFabs {
namespace {

constexpr std::string_view kSuccessStamp = "assets/newImage/scene2/qyBeautyBid/language/cn_tip_1.png";
constexpr std::string_view kFailureStamp = "assets/newImage/scene2/qyBeautyBid/language/cn_tip_2.png";
constexpr std::string_view kHeadFrame = "assets/newImage/scene/bwEventNote/image/16.png";
constexpr std::string_view kHeadMask = "assets/image/other/mask4.jpg";
constexpr std::string_view kEmptySeat = "assets/image/button/btn38.png";
constexpr std::string_view kFoldMark = "assets/image/scene/lingyange/other/btnLine.png";

void addBackground(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/newImage/scene2/qyBeautyBid/bg/bg2.jpg"))
      .at(375, getRelativeOffsetMiddleY(667))
      .sized(750, 1623);
}

void addTopBar(Handle root) { root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39); }

void addTallFrame(Handle root) {
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 124);
}

void addCoins(Handle parent, Point place, std::string_view plate, Num size) {
  auto coins = parent.insertWithTag("g_coin", newGroup()).at(place);
  coins.insertWithTag("imgBg", newImage(plate)).at(20, 0);
  coins.insertWithTag("_txt_coin", newCentredText({.size = size, .color = color::body})).at(-86, 0, Left);
  coins.insertWithTag("_btn_addCoin", newSwapButton("assets/image/button/btn1.png")).at(121.3036, 0);
}

void addStamps(Handle card, Num y) {
  card.insertWithTag("_img_sucess", newImage(kSuccessStamp)).at(0, y).sized(187, 125);
  card.insertWithTag("_img_fail", newImage(kFailureStamp)).at(0, y).width(186);
}

void addAmountChooser(Handle root, Num y, Num width, Num stepX) {
  auto row = root.insertWithTag("g_btns", newGroup()).at(375, y);
  families::addQuantityChooser(row, {.width = width, .stepX = stepX, .minusTag = "_btn_sub", .plusTag = "_btn_add"});
}

void addHeadSlot(Handle mask) { mask.insertWithTag("_g_head", newGroup()).at(0, 5.2426).scaled(0.7); }

Owned newBannerTitle() { return newBMText({.size = 50, .font = font::rewardTitle}); }

/// Rank award popup with one tab, full screen.
Prefab createRankAwardView() {
  const families::AwardPopup look{.dots = {},
                                  .title = families::AwardTitle::none,
                                  .panelHeight = 1144,
                                  .tags = families::snakeCaseAwardTags("imgContentBg", "_img_buttomBg")};
  Prefab root;
  families::addAwardBackdrop(root, {374.606, 0.4985});
  families::addAwardPanel(root, look).at(375, 164);
  families::addAwardStrip(root, look);
  families::addAwardTopBar(root, look);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 32);
  families::addAwardTabs(root, look);
  families::addAwardDot(root, "_img_red1", 196);
  families::addAwardSlots(root, look);
  return root;
}

/// Main screen. All but the top bar and the leading ranks keeps to the screen's middle.
Prefab createMainView() {
  Prefab root;
  addBackground(root);
  root.insertWithTag("_g_topRank", newGroup()).at(375.0001, 85.44995);

  auto content = root.insertWithTag("g_content", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  content.insertWithTag("imgMain", newImage("assets/newImage/scene2/qyBeautyBid/image/4.png", 374, -332))
      .sized(750, 950);
  content.insertWithTag("_txt_countdown", newRichText({.size = 26, .color = color::name})).at(375, -762.1116);
  content.insertWithTag("_g_five", newGroup()).at(130.6956, -576.264);

  auto matches = content.insertWithTag("g_btnPkList", newGroup()).at(378.3578, -265.8073);
  matches.insertWithTag("_btn_pkList", newTintButton("assets/newImage/scene2/qyBeautyBid/image/3.png"));
  auto caption = newBMText(
      {.text = "Text", .size = 38, .width = 110.5586, .font = font::commonTitle, .align = 0.5, .charSpace = 5});
  matches.insertWithTag("_bm_pkList", std::move(caption)).at(0, 12.7543);
  matches.insertWithTag("_img_redPkList", newImage(art::redCount)).at(46.0078, -34.351);

  addCoins(content, {175, -71}, art::plate, 26);
  auto shop = content.insertWithTag("g_shop", newGroup()).at(574.9998, -71);
  shop.insertWithTag("imgBg", newImage(art::plate)).at(-15, 0);
  shop.insertWithTag("_txt_shopNum", newBodyText({.size = 26})).at(55.6322, 0, Right);
  shop.insertWithTag("_img_shopDetail", newImage("assets/image/scene2/show/image/img37.png")).at(80.2715, 0);

  addTopBar(root);
  return root;
}

/// One of the leading ranks, centred on its origin.
Prefab createTopRankItem() { return families::richTopRankRow({-300, -120, 100, 240}); }

/// The banner of a claimed reward, in screen coordinates.
Prefab createCalimRewardView() {
  Prefab root;
  families::addBanner(root, "imgBg", 514).at(375, 387.0735);
  root.insertWithTag("_bm_title", newBannerTitle()).at(375, 564.0015);
  root.insertWithTag("_txt_title", newCentredText({.width = 700, .yDis = "10"})).at(375, 614.8317, Top);
  root.insertWithTag("_txt_info", newCentredText({.width = 700, .yDis = "15"})).at(375, 749);
  root.insertWithTag("_txt_tip", newRichText({.size = 22, .color = color::grey})).at(725, 924, Right);
  return root;
}

/// A building's card, centred on its origin.
Prefab createFiveWarItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene2/qyBeautyBid/image/5.png"));
  root.insertWithTag("imgLight", newImage("assets/newImage/scene/slotsMaster/image/image9.png", 0, -17)).scaled(0.76);
  root.insertWithTag("_g_build", newGroup()).at(0, -22);
  root.insertWithTag("_txt_no", newText({.color = color::darkOutline})).at(0, -107.7055);
  root.insertWithTag("_txt_name", newText({.color = color::darkOutline})).at(0, 59.4828);
  root.insertWithTag("_txt_time", newBodyText({.size = 22})).at(0, 108.189);
  addStamps(root, -15);
  root.insertWithTag("_img_red", newImage(art::redCount)).at(90.7322, -108.2622);
  return root;
}

/// The popup for bidding on a building and sending roles to it, in screen coordinates.
Prefab createDispatchView() {
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("imgTopPanel", newPanel(656, 314.5676)).at(375, 219.9971, Top);
  root.insertWithTag("imgListPanel", newPanel(656, 544.5043)).at(375, 558.6926, Top);
  root.insertWithTag("imgStage", newImage("assets/newImage/scene2/qyBeautyBid/image/1.png")).at(375, 340.6288);
  root.insertWithTag("_g_build", newGroup()).at(375, 324);
  root.insertWithTag("_bm_name", newPopupTitle(42)).at(375, 397.3445);
  root.insertWithTag("imgCoinBg", newSprite9Image({"assets/newImage/common/box/box56.png", {16, 26, 16, 26}, 251.8425}))
      .at(375, 441)
      .alpha(0.6);
  root.insertWithTag("_txt_warCoin", newText({.color = color::body})).at(375, 441);
  addCoins(root, {143.0813, 191.0802}, "assets/newImage/scene/defendCity/bg/img8.png", 24);
  addAmountChooser(root, 488.0109, 470, 275);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 122);
  auto roles = newColumnList(
      {.itemWidth = 670, .itemHeight = 165, .hAlign = 1, .lineGap = 0, .columnGap = 0, .isBounceEnabled = true});
  root.insertWithTag("_cl_view", std::move(roles)).at(375, 564, Top).sized(690, 534);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(375, 1171.407);
  return root;
}

/// A role to send, 670 x 165 from its top-left corner.
Prefab createDispatchItem() {
  Prefab root;
  root.insertWithTag("imgLine", newImage(art::line)).at(335, 165, Bottom).width(650);
  root.insertWithTag("_img_cur", newImage("assets/newImage/common/tip/tip5.png")).at(542, 87);
  root.insertWithTag("_img_dispatch", newImage("assets/newImage/common/tip/tip6.png")).at(542, 87);
  root.insertWithTag("_txt_role1", newBodyText({.width = 273.9584, .yDis = "20"})).at(191.5102, 49.3256, TopLeft);
  root.insertWithTag("imgHeadBg", newImage(kHeadFrame)).at(92.1049, 92.4963);
  addHeadSlot(root.insertWithTag("mask_head", cui::newGroup()).at(92.106, 93.848).mask(kHeadMask));
  root.insertWithTag("_btn_dispatch", common::newBtn_yellow::createBtn()).at(541.7707, 86.2491);
  root.insertWithTag("_imgLight", newSprite9Image({"assets/newImage/common/box/32.png", {45, 45, 45, 45}, 670, 175}))
      .at(0, -5, TopLeft)
      .alpha255(191);
  return root;
}

/// The matches by rounds, in screen coordinates.
Prefab createPKListView() {
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("imgPanel", newPanel(656, 900.1932)).at(375, 199.9956, Top);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 122);
  auto rounds = newColumnList({.hAlign = 1, .lineGap = -8, .columnGap = 0, .topPadding = 7, .isBounceEnabled = true});
  root.insertWithTag("_cl_view", std::move(rounds)).at(375, 204.0007, Top).sized(656, 894);
  root.insertWithTag("_btn_auto", common::newBtn_yellow::createBtn()).at(375, 1171.407);
  root.insertWithTag("_txt_tip", newText({.size = 22, .width = 680, .color = color::grey, .align = "right"}))
      .at(375, 1265.086, Top);
  return root;
}

/// A round, from its top-left corner: a card with both sides, over its matches, which fold away.
Prefab createPKListItem1() {
  constexpr std::string_view kFoldOut = "assets/newImage/scene/krvCookStreetTast/image/image12.png";
  Prefab root;
  root.insertWithTag("_img_bg2", newSprite9Image({kFoldOut, {60, 24, 60, 24}, 614})).at(317.5, 285, Top);
  root.insertWithTag("imgBg", newImage("assets/newImage/scene2/qyBeautyBid/image/6.jpg")).anchor(TopLeft);
  root.insertWithTag("_txt_round", newText({.color = color::highlight})).at(33.4136, 35.5937, Left);
  root.insertWithTag("_g_left", newGroup()).at(161, 177);
  root.insertWithTag("_g_right", newGroup()).at(477, 177);
  root.insertWithTag("_btn_claim", common::newBtn_blue::createBtn()).at(510, 34);
  root.insertWithTag("_img_claim", newImage("assets/newImage/common/tip/tip78.png")).at(510, 36.7366).scaled(0.7);
  root.insertWithTag("imgScoreBg", newImage("assets/newImage/scene2/qyBeautyBid/image/2.png")).at(319.7699, 163.8875);
  root.insertWithTag("_img_open", newImage(kFoldMark)).at(317.5, 290).rotated(180);
  root.insertWithTag("_txt_score", newText({.text = "3:2", .size = 36, .color = color::green})).at(319.7698, 167.4957);
  root.insertWithTag("_cl_list2",
                     newCusList({.width = 630, .height = 10, .itemHeight = 170, .hAlign = 1, .maskDisabled = true}))
      .at(317.5, 290, Top);
  root.insertWithTag("_img_close", newImage(kFoldMark)).at(317.5, 283);
  return root;
}

/// One side of a round, centred on its origin.
Prefab createPKListItem2() {
  Prefab root;
  root.insertWithTag("_img_left", newImage("assets/newImage/scene2/qyBeautyBid/image/7.jpg"));
  root.insertWithTag("_img_right", newImage("assets/newImage/scene2/qyBeautyBid/image/8.jpg"));
  auto side = root.insertWithTag("_g_content", newGroup()).at(-18, -26);
  side.insertWithTag("_gHead", newGroup()).scaled(0.9);
  side.insertWithTag("_img_leftName", newImage("assets/image/scene2/refute/type/ali1/nameBg.png", 0, 54)).height(35);
  side.insertWithTag("_img_rightName", newImage("assets/image/scene2/refute/type/ali2/nameBg.png", 0, 54))
      .height(35)
      .hidden();
  side.insertWithTag("_imgWin", newImage("assets/image/scene/war/other/win.png")).at(-67, 0);
  side.insertWithTag("_imgLose", newImage("assets/image/scene/war/other/lose.png")).at(-67.0103, -2.2699);
  side.insertWithTag("_txt_name", newText({.color = color::green})).at(0, 54);
  side.insertWithTag("_txt_area", newText({.size = 22, .width = 262.823, .color = color::highlight, .align = "center"}))
      .at(0, 101);
  root.insertWithTag("_txt_state", newRichText({.color = color::warning})).at(38, 7);
  return root;
}

/// A match, 600 x 170 from its top-left corner.
Prefab createPKListItem3() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::veil)).anchor(TopLeft).sized(600, 170).alpha255(2);
  root.insertWithTag("_img_line", newImage(art::line)).at(0, 170, BottomLeft).width(600);
  root.insertWithTag("container_1", newContainer(140, 140)).at(118, 87).insertWithTag("_g_head1", newGroup());
  root.insertWithTag("container_2", newContainer(140, 140)).at(485, 87).insertWithTag("_g_head2", newGroup());
  root.insertWithTag("_txt_time", newText({.color = {236, 239, 255}})).at(300, 51.9993);
  root.insertWithTag("_btn_dispatch", common::newBtn_yellow::createBtn()).at(115, 88);
  root.insertWithTag("_txt_state1", newText({.color = color::warning})).at(115, 88.0001);
  root.insertWithTag("_txt_state2", newText({.color = color::warning})).at(484.9999, 88.0001);
  root.insertWithTag("_btn_playBack", common::newBtn_blue::createBtn()).at(300, 106.9993);
  return root;
}

/// A contestant's head under the result's stamps, centred on its origin.
Prefab createPKListItem4() {
  Prefab root;
  root.insertWithTag("imgHeadBg", newImage(kHeadFrame));
  auto mask = root.insertWithTag("mask_head2", cui::newGroup()).at(0, 1).mask(kHeadMask);
  mask.insertWithTag("_img_noBody", newImage(kEmptySeat)).at(14.0024, 71.2251).scaled(0.7).alpha255(127);
  addHeadSlot(mask);
  root.insertWithTag("_img_sucess", newImage(kSuccessStamp)).at(0, 40).scaled(0.5);
  root.insertWithTag("_img_fail", newImage(kFailureStamp)).at(0, 40).scaled(0.5);
  return root;
}

/// The popup that sets up automatic dispatching, in screen coordinates.
Prefab createAutoDispatchPop() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox546::createCommonBox546()).at(375, 431.6395);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 431.6395);
  root.insertWithTag("imgPanel", newPanel(660, 247.4526, {40, 50, 40, 50})).at(373.9932, 561.3851, Top);
  root.insertWithTag("_txt_tipSwitch", newText({.size = 26, .width = 516.3699, .color = color::body}))
      .at(58.0004, 514.0001, Left);
  root.insertWithTag("_txt_num", newBodyText({.text = "cost:1/10", .size = 28})).at(375.0003, 616.6425);
  root.insertWithTag("_txt_tip", newBodyText({.text = "other", .size = 26, .width = 630, .align = 0.5}))
      .at(374.9999, 751.0551);
  root.insertWithTag("_g_switch", newGroup()).at(643.999, 529.0002);
  addAmountChooser(root, 679.6409, 480, 280);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(375, 874.051);
  return root;
}

/// The banners of a win and of a loss, over one another, in screen coordinates.
Prefab createResultView() {
  Prefab root;
  auto addBanner = [&](std::string_view tag, std::string_view path) {
    auto banner = root.insertWithTag(tag, newGroup()).at(375, 374.0071);
    banner.insertWithTag("imgBg", newSprite9Image({path, {200, 247, 50, 247}, 750, 514})).at(0, -1, Top);
  };
  addBanner("_g_win", art::banner);
  addBanner("_g_lose", art::lossBanner);
  root.insertWithTag("_bm_title", newBannerTitle()).at(375, 559.0118);
  root.insertWithTag("_txt_info", newBodyText({.size = 26, .width = 660, .align = 0.5, .yDis = "15"}))
      .at(375, 723.5833, Top);
  return root;
}

/// A match's replay, full screen: the two sides above a pair of scales.
Prefab createPlayBackView() {
  Prefab root;
  addBackground(root);
  addTopBar(root);

  auto sides = root.insertWithTag("g_center", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  sides.insertWithTag("_g_role2", newGroup()).at(590, 548);
  sides.insertWithTag("_g_role1", newGroup()).at(160, 548);
  sides.insertWithTag("_img_vs", newImage("assets/newImage/scene/yamen/bg/3.png")).at(378, 571).scaled(0.4);

  auto desk = root.insertWithTag("g_content", newGroup()).at(0, getRelativeOffsetY(0));
  desk.insertWithTag("imgDesk", newImage("assets/newImage/scene2/qyBeautyBid/image/9.jpg"))
      .at(375, 1334, Bottom)
      .sized(750, 155);
  desk.insertWithTag("imgMid", newImage("assets/image/scene/trade/other/mid.png")).at(375, 1035);
  desk.insertWithTag("_imgUp", newImage("assets/image/scene/trade/other/up.png")).at(370, 785, {0.49, 0.12});
  auto left = desk.insertWithTag("_gLeft", newGroup());
  left.insertWithTag("_imgLeft", newImage("assets/image/scene/trade/other/left.png")).at(167, 1022);
  auto right = desk.insertWithTag("_gRight", newGroup());
  right.insertWithTag("_imgRight", newImage("assets/image/scene/trade/other/right.png")).at(583, 1022);
  desk.insertWithTag("imgMyMoneyBg", newImage(art::plate)).at(150, 1180);
  desk.insertWithTag("imgEnemyMoneyBg", newImage(art::plate)).at(600, 1180);
  desk.insertWithTag("_g_myMoney", newGroup()).at(150, 1180);
  desk.insertWithTag("_g_enemyMoney", newGroup()).at(600, 1180);
  desk.insertWithTag("_imgSkip", newImage("assets/newImage/common/button/btn16.png")).at(699, 887);
  return root;
}

/// A role in the replay, centred on its origin.
Prefab createPlayBackItem1() {
  Prefab root;
  root.insertWithTag("_img_noBody", newImage(kEmptySeat)).at(0, 36.7377);
  root.insertWithTag("_g_role", newGroup()).scaled(0.8);
  root.insertWithTag("imgNumBg", newImage(art::plate)).at(0, 190);
  root.insertWithTag("_txt_num", newText({.size = 26, .color = {253, 241, 225}})).at(0, 190);
  addStamps(root, 28.1552);
  return root;
}

}  // namespace

FABS_MODULE(createRankAwardView, createMainView, createTopRankItem, createCalimRewardView, createFiveWarItem,
            createDispatchView, createDispatchItem, createPKListView, createPKListItem1, createPKListItem2,
            createPKListItem3, createPKListItem4, createAutoDispatchPop, createResultView, createPlayBackView,
            createPlayBackItem1);
// The replay screen, in screen coordinates.
FABS_PLACE(screen, createPlayBackView);
// The claim banner, "750 by 514 ... anchored at its top centre at (375, 387.0735)", in screen coordinates.
FABS_PLACE(screen, createCalimRewardView);
// The dispatch and match list popups, their 1166-high frame "inserted whole at (375, 124)", in screen coordinates.
FABS_PLACE(screen, createDispatchView, createPKListView);
// The auto-dispatch popup, its 546-high frame at (375, 431.6395), in screen coordinates.
FABS_PLACE(screen, createAutoDispatchPop);
// The result banners, their groups "at (375, 374.0071)", in screen coordinates.
FABS_PLACE(screen, createResultView);
// The rank award popup with one tab, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// The main screen, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the main picture reaches 143 below the design bottom edge"), createMainView);
// The dispatch and contest rows have their origin at their top-left corner.
// A dispatch row, of those that "have their origin at their top-left corner", in a list whose items are 670 by 165,
// its highlight across that width.
FABS_PLACE(in("createDispatchView", "_cl_view").box(670, 165), createDispatchItem);
// A row with its origin at its top-left corner, its background and separator 600 wide from x 0: a row 600 wide.
FABS_PLACE(in("createPKListItem1", "_cl_list2").box(600, 0).origin(0, 0), createPKListItem3);
// One of the leading ranks, centred on its touch area of 750 by 35.
FABS_PLACE(in("createMainView", "_g_topRank").box(750, 35, 375, 17.5), createTopRankItem);
// `_g_five`, the "holder for the five building cards (`createFiveWarItem`)"; "the five cards' positions inside
// `_g_five`" are left open, so the first stands at the holder's origin.
FABS_PLACE(in("createMainView", "_g_five"), createFiveWarItem);
// An entry with its origin at its top-left corner, its background and its columns centred at x 317.5: an entry 635
// wide.
FABS_PLACE(in("createPKListView", "_cl_view").box(635, 0).origin(0, 0), createPKListItem1);
// "One side of a round", centred on its origin: what goes into the round entry's empty holders is left open, and of
// them the "holder for the left side" `_g_left` and the "holder for the right side" `_g_right` are those for a side;
// which card and name plate show is the controller's. It is shown in the left holder.
FABS_PLACE(in("createPKListItem1", "_g_left").centredOnOrigin(), createPKListItem2);
// The head cell, centred on its origin; nothing says which of the holders for a head (a side's `_gHead`, a match
// row's `_g_head1` and `_g_head2`) takes it.
FABS_PLACE(popup, createPKListItem4);
// "The role card of the replay", "centred on" its origin at "the card's natural size". What goes into the replay
// screen's empty holders is left open; of them, `_g_role1`, "holder for the left side", and `_g_role2`, "holder for the
// right side", are those for a side's card, each at the middle of its side. It is shown in the left one.
FABS_PLACE(in("createPlayBackView", "_g_role1").centredOnOrigin(), createPlayBackItem1);
}  // namespace assets::fabs::active::qyBeautyBidView::qyBeautyBidViewFabs
