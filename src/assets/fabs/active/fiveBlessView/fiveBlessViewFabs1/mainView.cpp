// The five blessings' main view and what the controller puts on it.
#include <span>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs1 {
namespace {

constexpr std::string_view kNamePlate = "assets/newImage/scene/waibangCome/image/img7.png";
constexpr std::string_view kStaminaPlate = "assets/newImage/scene/xuncha/image/wldiban.png";
constexpr std::string_view kMarketPlate = "assets/newImage/scene/mahjong/image6.png";
constexpr std::string_view kSeatArrow = "assets/newImage/scene/groomSearch/image/14.png";
constexpr Color kMemberCream{254, 247, 185};

constexpr Point kPlateSlots[] = {{517.1205, 574}, {234.2216, 574}, {127.15, 843.2}, {375, 811.44}, {622.85, 848.6202}};
constexpr Point kMarketPlaces[] = {{227, 1002}, {375, 1053}, {523, 1003}};

/// The edge at which a member sits; as a number, the direction from it towards the middle.
enum Side { kLeftSide = 1, kRightSide = -1 };

/// Empty groups `g1`, `g2`, ... at the places, moved down by `drop`.
void addPlaces(Handle parent, std::span<const Point> places, double drop = 0) {
  for (int number = 0; Point place : places) {
    parent.insertWithTag(Joined("g", ++number), newGroup()).at(place.x, place.y.value() + drop);
  }
}

Owned newStamina() { return newRichText({.text = "123", .color = color::green}); }

void addMemberName(Handle parent, std::string_view tag, Side side, Point at) {
  const RichTextOptions name{
      .size = 22, .width = 230, .color = kMemberCream, .align = side == kLeftSide ? 0 : 1, .yDis = "3"};
  parent.insertWithTag(tag, newRichText(name)).at(at, side == kLeftSide ? Left : Right);
}

void addFigures(Handle root) {
  auto figures = root.insertWithTag("g_1042", newGroup()).at(0, 1334).insertWithTag("_g_role", newGroup()).at(0, -1334);
  auto addFigure = [&](int number, Num x, double designY) {
    const Joined path("assets/newImage/scene/fiveBless/dynamic/role/", number, ".png");
    auto holder = figures.insertWithTag(Joined("g", number), newGroup());
    holder.insertWithTag(Joined("_img_role", number), newImage(path)).at(x, getRelativeOffsetMiddleY(designY));
  };
  addFigure(4, 373.11, 369.01);
  addFigure(1, 500.67, 386.94);
  addFigure(2, 265.23, 389.59);
  addFigure(3, 118.46, 380.16);
  addFigure(5, 633.78, 376.96);
}

void addTimeAndRanks(Handle root) {
  auto time = root.insertWithTag("g_time", newGroup()).at(375, 87);
  time.insertWithTag("img_timeBg", newImage("assets/newImage/scene/mahjong/image7.png"));
  time.insertWithTag("_txt_time", newRichText({.size = 22})).at(0, 5);

  constexpr Sprite9Options kPanel{art::shade, {19, 124, 19, 124}, 692.6603, 152};
  constexpr ScrollViewOptions kRows{.width = 750, .height = 120, .horizontalScrollDisabled = true};
  auto ranks = root.insertWithTag("_g_topRank", newGroup()).at(375, 105);
  ranks.insertWithTag("img_rankBg", newSprite9Image(kPanel)).anchor(Top);
  ranks.insertWithTag("rt_head", newRect({680, 32, color::black})).anchor(0.5003, 0);
  for (int number = 0; double x : {-310.3041, -120.9083, 121.13, 270.3517}) {
    ranks.insertWithTag(Joined("txt_topTip", ++number), newRichText({.size = 20})).at(x, 16);
  }
  ranks.insertWithTag("_cusScrollViewRank", newCusScrollView(kRows)).at(-0.0005, 32, Top);
  ranks.insertWithTag("_txt_noRank", newRichText({.size = 20})).at(0, 92);
}

Handle addEdgeGroup(Handle parent, std::string_view tag, Side side, Num y) {
  return parent.insertWithTag(tag, newGroup()).at(side == kLeftSide ? 0 : 750, y);
}

void addEmptySeat(Handle middle, std::string_view tag, Side side) {
  auto seat = addEdgeGroup(middle, tag, side, 937);
  auto head = seat.insertWithTag("g_615", newGroup()).at(65.33 * int{side}, 96.97);
  head.insertWithTag("img_1297", newImage("assets/image/headBg/headBg1.png")).scaled(0.7);
  head.insertWithTag("txt_193", newText({.text = "?", .size = 50, .color = {117, 98, 77}})).at(2, 0);
  seat.insertWithTag("btn_team", common::newBtn_red::createBtn()).at(65 * side, 175);
}

struct Seat {
  Side side;
  std::string_view tag, bubbleTag, onlineTag;
  Num headX;
  Point online, like;
};
constexpr Seat kLeftSeat{kLeftSide, "_g_teamLeft",       "img_61",          "_txt_onlineL",
                         65.3325,   {106.3783, 90.7966}, {64.9159, 95.7093}};
constexpr Seat kRightSeat{kRightSide, "_g_teamRight",       "img_61_0",        "_txt_onlineR",
                          -65.33,     {-107.4477, 86.1843}, {-64.9132, 98.206}};

void addSeat(Handle middle, const Seat& look) {
  const int inwards = look.side;
  auto seat = addEdgeGroup(middle, look.tag, look.side, 937);
  seat.insertWithTag("g_teamMarketBtn", newGroup()).at(66 * inwards, 20);
  seat.insertWithTag("img_162", newImage(kSeatArrow)).at(144 * inwards, 20).scaled(-0.8 * inwards, 0.8);
  seat.insertWithTag("txt_team", newRichText({.color = kMemberCream})).at(66 * inwards, 20);
  seat.insertWithTag("g_head", newGroup()).at(look.headX, 96.9688).scaled(0.8);
  auto online = seat.insertWithTag("g_online", newGroup()).at(look.online);
  online.insertWithTag(look.bubbleTag, newImage("assets/newImage/common/other/dialog_half.png"))
      .scaled(0.46 * inwards, 0.46);
  online.insertWithTag(look.onlineTag, newRichText({.size = 22})).at(0, -7);
  seat.insertWithTag("img_163", newImage(kStaminaPlate)).at(118 * inwards, 130);
  seat.insertWithTag("txt_tili", newStamina()).at(118 * inwards, 130);
  seat.insertWithTag("img_125_0", newImage(kNamePlate)).at(88.71 * inwards, 182).sized(240, 55);
  addMemberName(seat, "txt_name", look.side, {11 * inwards, 182});
  seat.insertWithTag("g_dianzan", newGroup()).at(look.like);
}

void addMarketAndSeats(Handle start) {
  auto middle = start.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(-1334));
  middle.insertWithTag("img_market", newImage("assets/newImage/scene/fiveBless/image/img3.png")).at(371, 1062);
  auto title = middle.insertWithTag("_g_marketTitle", newGroup()).at(375, 927);
  title.insertWithTag("img_titleBg", newImage(kMarketPlate));
  title.insertWithTag("_bm_market", newPopupTitle(46)).at(0, -6);
  addEmptySeat(middle, "_g_teamNoLeft", kLeftSide);
  addEmptySeat(middle, "_g_teamNoRight", kRightSide);
  addSeat(middle, kLeftSeat);
  addSeat(middle, kRightSeat);
  middle.insertWithTag("_g_next", newGroup()).at(375, 1181.5);

  auto stamina = middle.insertWithTag("g_add", newGroup()).at(375, 1260.9);
  stamina.insertWithTag("img_tiliBg", newImage(kNamePlate)).sized(240, 40);
  stamina.insertWithTag("_txt_curTili", newRichText()).at(-10, 0);
  stamina.insertWithTag("_btn_add", newImage(art::addButton)).at(90, 0);

  constexpr std::string_view kGlow = "assets/newImage/scene/bazhenFood/image/image8.png";
  addPlaces(middle.insertWithTag("g_1072", newGroup()).insertWithTag("_g_myMarketBg", newGroup()), kMarketPlaces);
  auto glows = middle.insertWithTag("_g_lightBg", newGroup());
  for (int number = 0; Point place : kMarketPlaces) {
    glows.insertWithTag(Joined("img_light", ++number), newImage(kGlow)).at(place).scaled(0.7);
  }
}

void addHint(Handle start, int number, double designY) {
  auto hint = start.insertWithTag(Joined("_g_bmTip", number), newGroup()).at(375, getRelativeOffsetMiddleY(designY));
  hint.insertWithTag("img_tipBg", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  hint.insertWithTag(Joined("_txt_hintTip", number), newRichText({.size = 28, .color = {254, 233, 90}})).at(0, -16);
}

void addBag(Handle start) {
  constexpr std::string_view kTab = "assets/newImage/common/button/btn81.png";
  constexpr Sprite9Options kStrip{"assets/newImage/scene/fiveBless/image/img5.png", {57, 12, 57, 30}, 500};
  const RichTextOptions caption{.size = 22, .width = 94, .align = 0.5};
  const Point edge{750, getRelativeOffsetY(1213)};
  auto bag = start.insertWithTag("g_bag", newGroup()).at(0, -1334);
  bag.insertWithTag("_g_bagMask", newGroup());

  auto closed = bag.insertWithTag("_g_bagClose", newGroup()).at(edge);
  closed.insertWithTag("img_tab", newImage(kTab)).at(1, 0, Right);
  closed.insertWithTag("_txt_bag1", newRichText(caption)).at(-16.3854, 0);

  auto open = bag.insertWithTag("_g_bagOpen", newGroup()).at(edge);
  open.insertWithTag("img_strip", newSprite9Image(kStrip)).anchor(Right);
  open.insertWithTag("img_bag", newImage("assets/newImage/scene/fiveBless/image/img4.png")).anchor(Right);
  open.insertWithTag("_txt_bag2", newRichText(caption)).at(-21, 0);
  open.insertWithTag("_g_bagIcon", newGroup()).at(-245, 0);
  open.insertWithTag("_txt_bagNo", newRichText({.size = 20, .width = 380, .align = 0.5})).at(-245, 0);
  open.insertWithTag("_img_bagClose", newImage(kTab)).at(-486, 0.9027, Right).rotated(180);
  open.insertWithTag("_txt_bagClose", newRichText(caption)).at(-468, 0);
}

/// The layer lies at y 1334; its groups at -1334 are back on the screen's origin.
void addStartLayer(Handle root) {
  auto start = root.insertWithTag("_g_start", newGroup()).at(0, 1334);
  addMarketAndSeats(start);
  auto market = start.insertWithTag("g_1350", newGroup()).insertWithTag("_g_myMarket", newGroup()).at(0, -1334);
  addPlaces(market, kMarketPlaces, getRelativeOffsetMiddleY(0));
  addHint(start, 1, -394);
  addHint(start, 2, -220);
  auto entries = start.insertWithTag("g_bottom1", newGroup()).at(0, getRelativeOffsetY(-1334));
  entries.insertWithTag("_g_mission", newGroup()).at(50.2387, 1215);
  entries.insertWithTag("_g_prop", newGroup()).at(155.7746, 1215);
  addBag(start);
  for (const char* layer : {"_g_openTeam", "_g_hint"}) start.insertWithTag(layer, newGroup()).at(0, -1334);
}

/// A seat's head, stamina and name; on both sides they stand 10 further right than in the seat.
void addEndHead(Handle heads, std::string_view tag, const Seat& seat) {
  const int inwards = seat.side;
  auto member = addEdgeGroup(heads, tag, seat.side, 927);
  member.insertWithTag("g_head", newGroup()).at(seat.headX.value() + 10, 106.9688).scaled(0.8);
  member.insertWithTag("img_163_0", newImage(kStaminaPlate)).at(118 * inwards + 10, 140);
  member.insertWithTag("txt_tili", newStamina()).at(118 * inwards + 10, 140);
  member.insertWithTag("img_125_0_0", newImage(kNamePlate)).at(88.71 * inwards + 10, 192).sized(240, 55);
  addMemberName(member, "txt_name", seat.side, {11 * inwards + 10, 192});
}

void addEndNotice(Handle notice, std::string_view tipTag, std::string_view timeTag, double y, Color fill) {
  notice.insertWithTag("img_noticeBg", newTextPlate(650, 100)).at(375, y);
  notice.insertWithTag(tipTag, newRichText({.width = 600, .color = fill, .align = 0.5, .yDis = "5"}))
      .at(375, y - 42.7225, Top);
  notice.insertWithTag(timeTag, newRichText({.color = fill, .align = 0.5})).at(375, y + 35.001);
}

void addEndLayer(Handle root) {
  auto end = root.insertWithTag("_g_end", newGroup());
  auto heads = end.insertWithTag("_g_endHead", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addEndHead(heads, "g1", kLeftSeat);
  addEndHead(heads, "g2", kRightSeat);
  auto notice = end.insertWithTag("g_623_0", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addEndNotice(notice, "_txt_endTip", "_txt_endTime", 1229.827, color::white);
}

/// The main view, full screen. Both layers, both forms of each seat and both states of the bag show at first.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/fiveBless/bg/bg2.jpg")).at(0.5 * W(), 0.5 * H());
  addFigures(root);
  addTimeAndRanks(root);
  root.insertWithTag("_g_notice", newGroup()).at(375, 276);
  auto plates = root.insertWithTag("_g_plateParent", newGroup()).insertWithTag("_g_plate", newGroup());
  addPlaces(plates, kPlateSlots, getRelativeOffsetMiddleY(0));
  addStartLayer(root);
  addEndLayer(root);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The notice that entry has ended, in screen coordinates.
Prefab createEnterEndView() {
  Prefab root;
  auto notice = root.insertWithTag("g_623", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  addEndNotice(notice, "_txt_tip", "_txt_time", -499, color::body);
  return root;
}

/// A fruit in the bag, centred on its origin. Its count stays behind when it is moved.
Prefab createBagIcon() {
  Prefab root;
  auto icon = root.insertWithTag("_g_move", newGroup());
  icon.insertWithTag("_g_iconBg", newGroup());
  icon.insertWithTag("_g_fruit", newGroup());
  icon.insertWithTag("_img_green", newImage("assets/newImage/scene/fiveBless/image/img8.png"));
  root.insertWithTag("img_53", newImage("assets/newImage/scene/fiveBless/image/img6.png")).at(0, 35);
  root.insertWithTag("_txt_num", newRichText({.text = "123", .size = 22})).at(1, 35);
  return root;
}

/// A floating score, centred on its origin.
Prefab createAddScore() {
  Prefab root;
  root.insertWithTag("_txt_score",
                     newStrokeText({.size = 22, .color = color::lemon, .strokeColor = {65, 32, 27}, .offset = 2}));
  root.insertWithTag("_g_num", newGroup()).scaled(0.8);
  return root;
}

/// A plate on its origin, under its awards and score.
Prefab createPlateItem() {
  constexpr Point kAwards[] = {{-83, -50}, {0, -50}, {83, -50}, {-44, -130}, {44, -130}};
  Prefab root;
  root.insertWithTag("_g_plateBg", newGroup());
  root.insertWithTag("_g_icon", newGroup());
  auto awards = root.insertWithTag("_g_award", newGroup());
  for (int number = 0; Point place : kAwards)
    awards.insertWithTag(Joined("g", ++number), newGroup()).at(place).scaled(0.65);
  auto score = root.insertWithTag("_g_score", newGroup()).at(0, -190.56);
  score.insertWithTag("img_113", newImage(art::plate)).height(35);
  score.insertWithTag("_txt_score", newRichText({.size = 28, .color = color::lemon}));
  root.insertWithTag("_bm_type", newBMText({.size = 33, .font = font::activeTip})).at(0, 27);
  auto claim = root.insertWithTag("_g_get", newGroup()).at(0, -21);
  claim.insertWithTag("img_54", newImage("assets/newImage/scene/fiveBless/btn/btn4.png"));
  claim.insertWithTag("_txt_get", newStrokeText({.size = 22, .color = {255, 249, 237}, .strokeColor = {77, 52, 23}}));
  root.insertWithTag("_g_type", newGroup()).at(0, 60);
  root.insertWithTag("g_18", newGroup());
  return root;
}

/// The screen x of each part of a member's opened market.
struct MemberMarket {
  Side side;
  Num background, title, button, arrow, head, staminaPlate, stamina, namePlate, name;
  Num fruit[3];
};

Prefab memberMarket(const MemberMarket& x) {
  const int inwards = x.side;
  Prefab root;
  auto panel = root.insertWithTag("_g_obj", newGroup()).at(-0.0006, getRelativeOffsetMiddleY(939));
  panel.insertWithTag("_g_teamBg", newGroup()).at(x.background, 109.1667).rotated(x.side == kLeftSide ? 0 : 180);
  panel.insertWithTag("img_2_0", newImage(kMarketPlate)).at(x.title, -12);
  panel.insertWithTag("_bm_market", newPopupTitle(46)).at(x.title, -18);

  auto close = panel.insertWithTag("_g_close", newGroup());
  close.insertWithTag("_g_teamMarketBtn", newGroup()).at(x.button, 17.721);
  close.insertWithTag("_txt_close", newRichText({.color = kMemberCream})).at(x.button, 17.721);
  close.insertWithTag("img_162", newImage(kSeatArrow)).at(x.arrow, 17.721).scaled(0.8 * inwards, 0.8);

  panel.insertWithTag("_g_head", newGroup()).at(x.head, 94.853).scaled(0.8);
  panel.insertWithTag("img_163_0", newImage(kStaminaPlate)).at(x.staminaPlate, 127.8842);
  panel.insertWithTag("_txt_tili", newStamina()).at(x.stamina, 128.0273);
  panel.insertWithTag("img_125_0_0", newImage(kNamePlate)).at(x.namePlate, 179.2789).sized(240, 55);
  addMemberName(panel, "_txt_name", x.side, {x.name, 180.4013});
  const Point fruit[] = {{x.fruit[0], 78.1732}, {x.fruit[1], 132.3445}, {x.fruit[2], 78.3619}};
  addPlaces(panel, fruit);
  return root;
}

/// The left member's opened market, in screen coordinates.
Prefab createTeamFruitLeft() {
  return memberMarket({.side = kLeftSide,
                       .background = 368,
                       .title = 400,
                       .button = 66.4489,
                       .arrow = 144.4496,
                       .head = 65.1532,
                       .staminaPlate = 118.3071,
                       .stamina = 117.524,
                       .namePlate = 100.9545,
                       .name = 10.898,
                       .fruit = {247.6325, 395.3398, 545.3191}});
}

/// The right member's opened market, in screen coordinates.
Prefab createTeamFruitRight() {
  return memberMarket({.side = kRightSide,
                       .background = 382,
                       .title = 350,
                       .button = 684,
                       .arrow = 605.5,
                       .head = 685,
                       .staminaPlate = 632,
                       .stamina = 632,
                       .namePlate = 649,
                       .name = 739,
                       .fruit = {205, 355, 503}});
}

/// The guide, in screen coordinates. Its plate slots cover those of the main view.
Prefab createGuideView() {
  Prefab root;
  auto guide = root.insertWithTag("g_957", newGroup());
  auto addFinger = [&](std::string_view tag, Num x, double designY) {
    auto finger = guide.insertWithTag(tag, newGroup()).at(x, getRelativeOffsetMiddleY(designY));
    finger.insertWithTag("img_63", newImage("assets/newImage/scene/treasureShip/image/image13.png")).mirrored();
  };
  addFinger("_g_finger1", 129.64, 1105.3);
  guide.insertWithTag("_g_arrow1", newGroup()).at(182.8975, getRelativeOffsetMiddleY(910.9733)).rotated(-35);
  addFinger("_g_finger2", 265.16, 1108.373);
  guide.insertWithTag("_g_arrow2", newGroup()).at(366.1419, getRelativeOffsetMiddleY(907.7373));
  auto plates = guide.insertWithTag("_g_awardAndScore", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addPlaces(plates.insertWithTag("_g_guidePlate", newGroup()), kPlateSlots);
  return root;
}

/// The layers of the effect for a completed plate, in screen coordinates.
Prefab createDoneEffect() {
  Prefab root;
  root.insertWithTag("_g_light", newGroup());
  auto picture = root.insertWithTag("_g_pop", newGroup()).at(375, getRelativeOffsetMiddleY(84));
  picture.insertWithTag("img_91", newImage("assets/newImage/scene/fiveBless/image/img1.png"));
  root.insertWithTag("_g_role", newGroup());
  root.insertWithTag("_g_lizi", newGroup());
  root.insertWithTag("_g_liuguang", newGroup()).at(0.5 * W(), 0.6300001 * H());
  root.insertWithTag("_g_ani", newGroup()).at(0.5 * W(), 0.5 * H());
  return root;
}

/// A scroll about its origin; its text appears as the controller widens the container.
Prefab createJuanzhou() {
  Prefab root;
  root.insertWithTag("_g_juanzhou", newGroup());
  auto window = root.insertWithTag("_container", newContainer(0, 300)).at(0, 25);
  window.insertWithTag("_bm_tip", newBMText({.font = font::activeTip, .charSpace = 8})).scaled(2);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createEnterEndView, createBagIcon, createAddScore, createPlateItem, createTeamFruitLeft,
            createTeamFruitRight, createGuideView, createDoneEffect, createJuanzhou);
// The entry-ended notice stands 168 below the screen's middle; the guide layer's and the done effect's roots belong at
// the screen origin.
FABS_PLACE(screen, createEnterEndView, createGuideView, createDoneEffect);
// "One plate, the content of a plate slot", the slots being "empty plain groups at (x, `getRelativeOffsetMiddleY(y)`)";
// shown in the lower middle slot `g4`.
FABS_PLACE(in("createMainView", "_g_plateParent/_g_plate/g4").at(0, 0), createPlateItem);
// "The score pop-up", "both fields at the origin": no holder or place is given for it.
FABS_PLACE(row, createAddScore);
// A scroll banner about its origin.
FABS_PLACE(popup, createJuanzhou);
// The main view, a full screen with its top bar.
FABS_PLACE(screen.larger(edge::sides, "the members' name plates overhang the side edges"), createMainView);
// A team member's opened market panel for the left seat: the root belongs at the screen origin, its parts at x of the
// screen.
FABS_PLACE(screen.larger(edge::left, "the member's name plate overhangs the left edge"), createTeamFruitLeft);
// A team member's opened market panel for the right seat: the root belongs at the screen origin, its parts at x of the
// screen.
FABS_PLACE(screen.larger(edge::right, "the member's name plate overhangs the right edge"), createTeamFruitRight);
// "A bag icon, placed in the main view's `_g_bagIcon`", the group "at x −245, the middle of the strip: the bag icons
// (`createBagIcon`) go into it"; where the first icon stands is not given.
FABS_PLACE(in("createMainView", "_g_bagIcon"), createBagIcon);
}  // namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs1
