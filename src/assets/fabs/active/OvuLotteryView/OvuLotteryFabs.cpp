// The lottery: the choice of a prize pool, a pool's screen, the winners and the player's tickets.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::OvuLotteryView::OvuLotteryFabs {
namespace {

using namespace draws;

// Builds the lottery's screens, popups and list cells as trees of tagged nodes, which start mostly
// empty and are filled through their tags. The two pool screens are put together from add
// functions, each filling one band of the screen, and the cell builders give the contents of the
// lists those screens and popups create. Cell and list sizes are tied to each other by number
// only, so a change in one needs the matching change in the other. Parts are inserted from back to
// front, and the bars come last.
constexpr std::string_view kStripPlate = "assets/newImage/scene/OvuLottery/image/18.png";
constexpr std::string_view kLongPlate = "assets/newImage/scene/OvuLottery/image/29.png";
constexpr std::string_view kSectionPlate = "assets/newImage/scene/difangzhi/image/naneBg4.png";

/// The lottery's texts are centred both ways.
Owned newCentred(RichTextOptions style) {
  // The style is passed by value, so the caller's options stay unchanged. An align or valign set
  // by the caller is overwritten here; a text that needs another alignment has to call newRichText
  // itself.
  style.align = 0.5;
  style.valign = 0.5;
  return newRichText(style);
}

Owned newHeading(Num size) { return newBMText({.size = size, .font = font::activeTip}); }

/// A sideways list that shows one page at a time.
Owned newPageList(Num width, Num hAlign = 0) {
  // An item is as large as the window and the gaps are zero, so page n starts at n times the
  // width: with 578 the third page starts at 1156. A gap of 10 would shift that page by 20.
  return newRowList({.width = width,
                     .height = 146,
                     .itemWidth = width,
                     .itemHeight = 146,
                     .hAlign = hAlign,
                     .lineGap = 0,
                     .columnGap = 0});
}

/// The arrows `<tag>Left` and `<tag>Right`, each `reach` from the screen's centre line.
void addArrows(Handle parent, std::string_view tag, int reach, Num y) {
  // Expects a parent whose x starts at the screen's left edge, as 375 is the middle of 750. A
  // reach of 337 gives arrows at 38 and 712. One picture serves both sides, turned around for the
  // left.
  parent.insertWithTag(Joined(tag, "Left"), newImage(art::arrowRight)).at(375 - reach, y).rotated(180);
  parent.insertWithTag(Joined(tag, "Right"), newImage(art::arrowRight)).at(375 + reach, y);
}

void addLabelPlate(Handle label, std::string_view tag, Num xScale) {
  // The height is set to 100 before scaling, so the plate shows 32 high. Only the width differs
  // from label to label, through `xScale`.
  label.insertWithTag(tag, newImage(art::shade)).height(100).scaled(xScale, 0.32);
}

// Makes a group for content that follows the screen's middle. Children use negative y values that
// count up from design height 1334: where the offset call returns 1334, a child at -565 appears at
// 769.
Handle addSection(Handle root, std::string_view tag) {
  return root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetMiddleY(1334));
}

// Both full pool screens end with this call, so the buttons and the top bar lie over everything
// else and carry the same tags on both.
void addBars(Handle root) {
  root.insertWithTag("_g_btn1", newGroup()).at(665, getRelativeOffsetY(1254));
  root.insertWithTag("_g_btn2", newGroup()).at(505, getRelativeOffsetY(1254));
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
}

// Where the parts of one pool go. `place` is measured in the section, the other points from the
// pool's own origin, so a pool moves as a whole by changing `place`. The table fills the fields by
// position, so a new field belongs at the end with a default value.
struct Pool {
  Point place, label, timePlate, time, text;
  Num textWidth;
  Point awards, button;
  Num buttonScale = 1, dotX = 85;
};

// The order of the rows matters: the first is pool 1, and that number picks its pictures and its
// tag. The third pool has a smaller button, 0.85, and so a nearer dot: 85 x 0.85 is about 72, and
// the table uses 70.
constexpr Pool kPools[] = {
    {{421, -907}, {-294, 58}, {30, 165}, {30, 165}, {34, 47}, 432, {33, -29}, {33, 115}},
    {{208, -596}, {276, 75}, {-28, 138}, {0, 138}, {0, 38}, 270, {0, -29}, {0, 94}},
    {{518, -320}, {-243, 45}, {0, 135}, {0, 135}, {0, 38}, 280, {0, -26}, {0, 96}, 0.85, 70},
};

void addPool(Handle pools, int number, const Pool& look) {
  auto pool = pools.insertWithTag(Joined("g_prizePool", number), newGroup()).at(look.place);
  // The number is part of the file name. `tip/4.png` is already the caption of the button below,
  // so a fourth row in the table would show that caption as its label.
  pool.insertWithTag("img_1", newImage(Joined("assets/newImage/scene/OvuLottery/tip/", number, ".png"))).at(look.label);
  pool.insertWithTag("img_2", newImage(Joined("assets/newImage/scene/OvuLottery/image/", number, ".png")));
  // The time's plate and its text have separate points because they are not always centred on each
  // other: in the second pool the plate is at x -28 and the text at 0.
  pool.insertWithTag("img_3", newImage("assets/newImage/common/image9/img118.png")).at(look.timePlate);
  pool.insertWithTag("txt_prizeTime", newCentred({.size = 22, .color = color::lemon})).at(look.time);
  pool.insertWithTag("txt_showTxt", newCentred({.size = 22, .width = look.textWidth, .color = color::ink}))
      .at(look.text);
  pool.insertWithTag("g_awardList", newGroup()).at(look.awards);
  auto button = pool.insertWithTag("g_btn", newGroup()).at(look.button);
  // The scale applies to the button's plate alone, not to its caption or dot, which is why `dotX`
  // is stored separately. The tags `img_1` and `img_2` occur again in the pool itself, so look
  // them up from `g_btn`.
  button.insertWithTag("img_1", newImage("assets/newImage/scene/OvuLottery/btn/6.png")).scaled(look.buttonScale);
  button.insertWithTag("img_2", newImage("assets/newImage/scene/OvuLottery/tip/4.png")).at(0, -3);
  button.insertWithTag("img_red", newImage(art::redDot)).at(look.dotX, -20);
}

/// The choice between the three pools, full screen.
Prefab createMainView() {
  constexpr std::string_view kTitleBanner = "assets/newImage/scene/yearendBonus/image/img16.png";
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/OvuLottery/bg/1.jpg"));
  // Only the height is fixed, at 154 from y 135 down; the width stays that of the picture.
  root.insertWithTag("img_2", newSprite9Image({kTitleBanner, {50, 240, 50, 240}, natural, 154})).at(375, 135, Top);
  root.insertWithTag("_bm_chose", newHeading(36)).at(375, 170);
  root.insertWithTag("img_3", newImage(kLongPlate)).at(375, 108).scaled(1.2, 1);
  root.insertWithTag("_txt_time", newCentred({.color = color::body})).at(375, 108);
  root.insertWithTag("_txt_choseTip", newCentred({.width = 750, .color = color::body, .yDis = "5"})).at(375, 205, Top);
  auto pools = addSection(root, "_g_content");
  int number = 1;
  // The number is passed before it is raised, so the pools are 1, 2 and 3 in table order.
  for (const Pool& pool : kPools) addPool(pools, number++, pool);
  root.insertWithTag("img_4", newImage("assets/newImage/scene/OvuLottery/bg/2.png"))
      .at(750, getRelativeOffsetMiddleY(644), Right);
  addBars(root);
  return root;
}

void addPrizeStrip(Handle root) {
  // Plate and list have the same centre and size, 750 by 163, and cover y 76.5 to 239.5. The
  // arrows stand at 23 and 727, inside the ends of the list.
  root.insertWithTag("img_2", newSprite9Image({kStripPlate, {60, 60, 60, 60}, 750, 163})).at(375, 158);
  root.insertWithTag("_cl_btnView", newRowList({.width = 750, .height = 163, .lineGap = 0, .columnGap = 0}))
      .at(375, 158);
  addArrows(root, "_img_btnView", 352, 158);
}

void addPrizeShow(Handle root) {
  constexpr std::string_view kPagingArrow = "assets/image/button/btn63.png";
  constexpr Point kCentre{375, -834};
  constexpr int kStripY = -642;
  auto show = addSection(root, "g_pool");
  show.insertWithTag("_img_bu", newImage("assets/newImage/scene/OvuLottery/image/30.png"))
      .at(375, -680)
      .sized(750, 162);
  show.insertWithTag("_g_box", newGroup()).at(kCentre);
  show.insertWithTag("_g_boxTitle", newGroup()).at(375, -1005);
  show.insertWithTag("_img_scroll", newImage("assets/newImage/scene/OvuLottery/image/10.png")).at(kCentre);
  // `_g_show1` is inside this 428 by 241 window, while `_g_show2` is beside it at the same centre.
  // Content too large for the window, or not to be bound by it, belongs in the second group, which
  // is drawn at 0.75 of its size.
  auto window = show.insertWithTag("_g_container", newContainer(428, 241)).at(kCentre);
  window.insertWithTag("_g_showBg", newGroup());
  window.insertWithTag("_g_show1", newGroup());
  show.insertWithTag("_g_show2", newGroup()).at(kCentre).scaled(0.75);
  // addNumberSwitches returns the handle of what it added, so place and scale are set by the
  // caller. The list item further down uses the same helper with other values.
  addNumberSwitches(show).at(530, -805).scaled(0.6);
  // This picture is turned on the right side and left as it is on the left, the reverse of
  // addArrows, so the two kinds of arrow cannot be swapped by path alone. Both stand 305 from the
  // centre line.
  show.insertWithTag("_img_showLeft", newImage(kPagingArrow)).at(70, kCentre.y);
  show.insertWithTag("_img_showRight", newImage(kPagingArrow)).at(680, kCentre.y).rotated(180);
  show.insertWithTag("img_1", newSprite9Image({"assets/newImage/scene/OvuLottery/image/17.png", {10, 10, 10, 10}, 100}))
      .at(375, kStripY);
  // The strip carries the index in its middle and two texts 200 to either side, at 175 and 575.
  // They share `kStripY`, so the row moves as one.
  show.insertWithTag("img_2", newSprite9Image({kLongPlate, {15, 150, 15, 150}, 680, 75})).at(375, kStripY);
  show.insertWithTag("_g_propName", newGroup()).at(375, -735);
  show.insertWithTag("_txt_index", newCentred({.text = "0/0", .color = color::body})).at(375, kStripY);
  show.insertWithTag("_txt_detail", newCentred({.size = 26, .color = {196, 168, 146}})).at(175, kStripY);
  show.insertWithTag("_txt_look", newCentred({.size = 26, .color = color::lemon})).at(575, kStripY);
}

// Builds two tags from one name: `propType` gives `g_propType` for the group and `_txt_propType`
// for its text. The two badges stand at 120 and 630, each 255 from the centre line.
void addBadge(Handle root, std::string_view name, Num x) {
  auto badge = root.insertWithTag(Joined("g_", name), newGroup()).at(x, 275);
  badge.insertWithTag("imgBg", newImage("assets/newImage/scene/OvuLottery/image/31.png"));
  badge.insertWithTag(Joined("_txt_", name), newCentred({.size = 26, .color = color::ink}));
}

void addWinners(Handle root) {
  constexpr std::string_view kDecoration = "assets/newImage/scene/OvuLottery/image/7.png";
  constexpr int kTitleY = -565, kListY = -445;
  auto winners = addSection(root, "g_winer");
  winners.insertWithTag("_g_sp", newGroup()).at(375, -667);
  winners.insertWithTag("img_1", newImage(kDecoration)).at(90, kTitleY);
  winners.insertWithTag("img_2", newImage(kDecoration)).at(660, kTitleY);

  auto names = winners.insertWithTag("_g_nameAni", newGroup());
  // A name page is 620 wide and the gap is 10, so pages follow each other every 630, exactly the
  // width of this window. If either number changes, the pages no longer line up after a scroll.
  names.insertWithTag("_cl_nameView", newRowList({.width = 630, .height = 96, .hAlign = 1, .columnGap = 10}))
      .at(375, kListY);
  names.insertWithTag("_txt_openPrizeTime", newCentred({.size = 26, .color = color::ink})).at(375, -513);
  // This text has the same centre and width as the list of names, so one of the two must be hidden
  // or empty while the other is shown.
  names.insertWithTag("_txt_nextPrizeTime", newCentred({.size = 26, .width = 630, .color = color::ink, .yDis = "5"}))
      .at(375, kListY);

  winners.insertWithTag("img_3", newImage("assets/newImage/scene/OvuLottery/image/32.png")).at(375, kTitleY);
  winners.insertWithTag("_bm_winer", newHeading(36)).at(375, kTitleY);
  auto lookAll = winners.insertWithTag("_g_lookAll", newGroup()).at(135, kTitleY);
  addLabelPlate(lookAll, "img_1", 0.5);
  lookAll.insertWithTag("_txt_lookAll", newCentred({.color = {255, 159, 0}}));
  auto nextTime = winners.insertWithTag("_g_nextTime", newGroup()).at(615, kTitleY);
  addLabelPlate(nextTime, "img_1", 0.65);
  nextTime.insertWithTag("_txt_nextTime", newCentred({.color = color::body}));
  // The touch area has the size of the list but lies outside `_g_nameAni`, so moving or hiding
  // that group does not take it along. It comes after the list in order to lie above it.
  winners.insertWithTag("_rt_nameTouch", newTouchArea(630, 96, kDefaultFill)).at(375, kListY);
  // The list covers x 60 to 690 and the arrows are centred at 38 and 712, so they stand 22 outside
  // it.
  addArrows(winners, "_img_nameView", 337, kListY);
}

// Builds one page of tickets: list, touch area, arrows and a text for the empty case. The tags are
// put together from `name`, so `today` gives `_g_today`, `_cl_todayView`, `_rt_todayTouch` and
// `_img_todayViewLeft`. A search for the full tag will not find this place.
void addTicketPage(Handle section, std::string_view name, Num width, std::string_view emptyTag,
                   RichTextOptions emptyText) {
  // The middle is half the page height of 146 below the top: -305 + 73 = -232. List and touch area
  // hang from the top, while arrows and text are centred on the middle.
  constexpr int kTop = -305, kMiddle = kTop + 73;
  auto page = section.insertWithTag(Joined("_g_", name), newGroup());
  page.insertWithTag(Joined("_cl_", name, "View"), newPageList(width)).at(375, kTop, Top);
  page.insertWithTag(Joined("_rt_", name, "Touch"), newTouchArea(width, 146, kDefaultFill)).at(375, kTop, Top);
  // The joined tag is a temporary that ends with this statement. addArrows may read it during the
  // call but must not keep the view.
  addArrows(page, Joined("_img_", name, "View"), 337, kMiddle);
  page.insertWithTag(emptyTag, newCentred(emptyText)).at(375, kMiddle);
}

void addOwnTickets(Handle root) {
  constexpr ButtonOptions kTab{"assets/newImage/scene/OvuLottery/image/8.png",
                               "assets/newImage/scene/OvuLottery/image/9.png"};
  constexpr int kTabY = -345;
  auto section = addSection(root, "g_myInfo");
  section.insertWithTag("_btn_info1", newButton(kTab)).at(211, kTabY);
  // The second tab is the first one's picture mirrored; the two stand 164 to either side of the
  // centre line. The captions are separate nodes, so they are not mirrored with it.
  section.insertWithTag("_btn_info2", newButton(kTab)).at(539, kTabY).mirrored();
  section.insertWithTag("_txt_info1", newText({.size = 26, .color = color::detail})).at(211, kTabY);
  section.insertWithTag("_txt_info2", newText({.size = 26, .color = color::detail})).at(539, kTabY);
  // Both pages are built in the same place and overlap, so only one should be visible at a time.
  // They differ in width, 578 against 610, and a cell must fit the page it is shown in.
  addTicketPage(section, "wait", 578, "_txt_no1", {.size = 26, .width = 580, .color = color::ink, .yDis = "10"});
  addTicketPage(section, "today", 610, "_txt_no2", {.size = 26, .color = color::ink});
}

/// One pool with its prizes, its winners and the player's tickets; full screen.
Prefab createPrizePool() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/OvuLottery/bg/4.jpg")).height(1623);
  // The strip and the badges are placed from the top with fixed values, the three sections follow
  // the screen's middle and the buttons of the bars have an offset of their own. On another screen
  // height the distances between these bands change.
  addPrizeStrip(root);
  addPrizeShow(root);
  addBadge(root, "propType", 120);
  addBadge(root, "totalNum", 630);
  addWinners(root);
  addOwnTickets(root);
  addBars(root);
  return root;
}

/// A button of the prize strip, centred on the origin.
Prefab createPrizeBtnItem() {
  Prefab root;
  // Only the width is set to 174; the height remains as the picture gives it. It is the same
  // picture as the strip's background, here stretched as a plain image.
  root.insertWithTag("img_1", newImage(kStripPlate)).width(174);
  root.insertWithTag("_btn_box", newButton({"assets/newImage/scene/OvuLottery/btn/4.png",
                                            "assets/newImage/scene/OvuLottery/btn/3.png"}));
  root.insertWithTag("_txt_date", newCentred({.color = color::body})).at(0, -8);
  root.insertWithTag("_txt_mask", newCentred({.color = color::lemon})).at(0, 44);
  root.insertWithTag("_img_red", newImage(art::redDot)).at(63, -60);
  return root;
}

/// A page of nine winners, from its top left corner.
Prefab createNameItem() {
  constexpr std::string_view kFrame = "assets/newImage/scene/OvuLottery/image/16.png";
  Prefab root;
  for (int i = 0; i < 9; ++i) {
    // Whole-number division gives the row and the remainder the column. For i = 5 the cell is
    // `g_6` at x 420, y 31, the last in the second row. The last column starts at 420 and is 200
    // wide, which makes the page 620.
    auto cell = root.insertWithTag(Joined("g_", i + 1), newGroup()).at(210 * (i % 3), 31 * (i / 3));
    cell.insertWithTag("txt_name", newCentred({.text = "100000000", .color = color::green})).at(100, 14.5);
    cell.insertWithTag("img_kuang", newSprite9Image({kFrame, {12, 13, 12, 13}, 200})).at(100, 14.5);
  }
  return root;
}

/// A page of today's draws, from its top left corner.
Prefab createTodayItem() {
  Prefab root;
  // The area covers the whole 610 by 146 cell, the same size as the `today` page, and its anchor
  // puts the cell's origin in the top left corner.
  root.insertWithTag("rt_today", newTouchArea(610, 146, kDefaultFill)).anchor(TopLeft);
  root.insertWithTag("_g_awardList", newGroup()).at(305, 78);
  root.insertWithTag("_txt_num", newCentred({.color = color::ink})).at(305, 22);
  root.insertWithTag("_txt_history", newCentred({.color = color::ink})).at(18, 146, BottomLeft);
  // Anchored by its lower right corner, a longer number grows to the left and stays inside the
  // cell. The centring from newCentred affects the text within its own box, not the anchor.
  root.insertWithTag("_txt_id", newCentred({.color = color::ink})).at(610, 146, BottomRight);
  root.insertWithTag("_txt_pre", newCentred({.color = color::ink})).at(450, 90, BottomLeft);
  return root;
}

/// The notice of a win, hanging from the origin.
Prefab createWinPrize() {
  Prefab root;
  // The background hangs from the origin and ends at 680, so y values run down from zero, and x
  // values lie to both sides of the middle.
  root.insertWithTag("_img_bg", newSprite9Image({art::banner, {442, 247, 46, 247}, 750, 680})).anchor(Top);
  root.insertWithTag("_bm_title", newBMText({.font = font::rewardTitle})).at(0, 185);
  const RichTextOptions notice{.size = 26, .width = 700, .color = color::lemon, .align = 0.5, .yDis = "10"};
  root.insertWithTag("_txt_tip1", newRichText(notice)).at(0, 235, Top);
  root.insertWithTag("_g_awardList", newGroup()).at(0, 280);

  // The whole block can be hidden as one when there is nothing to page through. Its list covers
  // 490 to 636 from the popup's top, and the line below it is centred at 657, above the
  // background's foot.
  auto pages = root.insertWithTag("_g_other", newGroup()).at(0, 450);
  pages.insertWithTag("imgTipBg", newImage(kSectionPlate));
  pages.insertWithTag("_txt_tip", newCentred({.size = 30, .color = color::lemon}));
  pages.insertWithTag("_cl_view", newPageList(578, 1)).at(0, 40, Top);
  pages.insertWithTag("_rt_touch", newTouchArea(578, 146, kDefaultFill)).at(0, 40, Top);
  // The arrows are placed by hand because addArrows counts from a left screen edge and x is zero
  // in the middle here. Their y of 113 is the list's top, 40, plus half its height, 73.
  pages.insertWithTag("_img_right", newImage(art::arrowRight)).at(310, 113);
  pages.insertWithTag("_img_left", newImage(art::arrowRight)).at(-310, 113).rotated(180);
  pages.insertWithTag("_txt_tip2", newRichText({.size = 26, .color = color::green, .align = 1})).at(360, 207, Right);
  return root;
}

/// The list of winners. The origin is the title plate.
Prefab createWinPrizePlayer() {
  Prefab root;
  auto frame = root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_bg", newPanel(660, 960)).at(0, 60, Top);
  // The panel runs from 60 to 1020 and has its middle at 540, where the list is centred. At 654 by
  // 954 the list leaves a border of 3 on each side.
  const CusListOptions winners{.width = 654, .height = 954, .hAlign = 1, .lineGap = 2, .topPadding = 20};
  root.insertWithTag("_cl_view", newColumnList(winners)).at(0, 540);
  return root;
}

/// The list of all prizes, full screen.
Prefab createAllPrizeReward() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  auto bar = root.insertWithTag("_g_top", common::topView3::createTopView()).at(375, 32);
  bar.insertWithTag("_bm_title", newPopupTitle(48));
  const CusListOptions prizes{.width = 708,
                              .height = getRelativeOffsetY(1268),
                              .hAlign = 1,
                              .lineGap = 10,
                              .topPadding = 20,
                              .bottomPadding = 20};
  root.insertWithTag("_cl_view", newColumnList(prizes)).at(375, 66, Top);
  return root;
}

/// A prize of that list, from its top left corner.
Prefab createAllPrizeRewardItem() {
  // The shared centre of the window and the two groups over it. It is 3 to the right of the
  // background's centre at 354, so the two must not be taken for one value.
  constexpr Point kCentre{357, 232};
  Prefab root;
  root.insertWithTag("_img_Bg", newSprite9Image({art::card, {35, 35, 35, 35}, 690, 448})).at(354, 0, Top);
  auto ribbon = root.insertWithTag("_g_tip", newGroup()).at(61, 56);
  ribbon.insertWithTag("img_tip", newImage("assets/image/scene2/limitWelfare/tipBg1.png")).scaled(0.78, 0.85);
  // The rotation is set on this group, so the text inside can change without being turned again.
  // The ribbon's picture is outside the group and keeps its own angle.
  auto slant = ribbon.insertWithTag("group_1", newGroup()).at(-12, -12).rotated(-46);
  slant.insertWithTag("_txt_tip1", newCentred({.size = 30, .color = kGold}));

  // The window covers y 73.5 to 390.5 and holds the first pair of groups; the second pair lies
  // outside it at the same centre, for content that must not be bound by the window.
  auto window = root.insertWithTag("_g_container", newContainer(603, 317)).at(kCentre);
  window.insertWithTag("_g_showBg", newGroup());
  window.insertWithTag("_g_show1", newGroup());
  root.insertWithTag("_g_showBg2", newGroup()).at(kCentre);
  root.insertWithTag("_g_show2", newGroup()).at(kCentre);
  auto count = root.insertWithTag("_g_name", newGroup()).at(357, 369);
  addLabelPlate(count, "img_nameBg", 0.5);
  count.insertWithTag("_txt_propNum", newCentred({.color = color::lemon}));
  root.insertWithTag("img_1", newImage("assets/image/scene2/show/image/image10.png")).at(357, 41);
  root.insertWithTag("_txt_propName", newCentred({.size = 26, .color = color::lemon})).at(357, 41);
  root.insertWithTag("_txt_tip", newCentred({.color = color::body})).at(357, 413);
  addNumberSwitches(root).at(575, 275).scaled(0.8);
  return root;
}

void addPoolTabs(Handle root) {
  // The tabs are 160 wide but stand 158 apart, so neighbours overlap by 2 and no gap shows between
  // them.
  constexpr std::string_view kRest = "assets/newImage/common/button/btn68.png";
  constexpr std::string_view kPressed = "assets/newImage/common/button/btn68_over.png";
  constexpr ButtonOptions kSliced{{kRest, kButtonInsets, 160, 50}, {kPressed, kButtonInsets, 160, 50}};
  constexpr RichTextOptions kCaption{.size = 26, .color = {148, 155, 164}, .align = 0.5};
  // The first button is stretched as a whole to 160 by 50, while the other two are sliced to that
  // size with insets, which leaves their corners undistorted.
  root.insertWithTag("_btn_tab1", newButton({kRest, kPressed})).at(-158, -354).sized(160, 50);
  root.insertWithTag("_btn_tab2", newButton(kSliced)).at(0, -354);
  root.insertWithTag("_btn_tab3", newButton(kSliced)).at(158, -354);
  root.insertWithTag("_txt_tab1", newCentred(kCaption)).at(-158, -354);
  root.insertWithTag("_txt_tab2", newRichText(kCaption)).at(0, -354);
  root.insertWithTag("_txt_tab3", newRichText(kCaption)).at(158, -354);
}

Owned newTicketList(Num height) {
  // Three cells of 142 and two gaps of 34 take 494 of the 550. With 26 high cells, rows begin
  // every 76, at 20, 96 and 172, so a list of 220 shows three full rows; the fourth starts at 248
  // and is partly visible in the list of 265.
  return newGridList({.width = 550,
                      .height = height,
                      .hAlign = 1,
                      .columnCount = 3,
                      .lineGap = 50,
                      .columnGap = 34,
                      .topPadding = 20,
                      .isBounceEnabled = true});
}

/// The player's tickets in two lists, centred on the origin.
Prefab createMyLottery() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/updateActiveNotice/bg1.png")).sized(750, 967);
  root.insertWithTag("img_titleBg1", newImage(kSectionPlate)).at(0, -290);
  root.insertWithTag("img_titleBg2", newImage(kSectionPlate)).at(0, 25);
  root.insertWithTag("_bm_title", newHeading(30)).at(0, -414);
  root.insertWithTag("_bm_title1", newHeading(30)).at(0, -290);
  root.insertWithTag("_bm_title2", newHeading(30)).at(0, 25);
  addPoolTabs(root);
  // The list covers -245 to -25 and so fits between the two headings at -290 and 25. The lower one
  // covers 70 to 335.
  root.insertWithTag("_cl_view1", newTicketList(220)).at(0, -135);
  root.insertWithTag("_cl_view2", newTicketList(265)).at(0, 202.5);
  // Each list has a text on its centre for the case without tickets; it should be empty once the
  // list has entries.
  root.insertWithTag("_txt_tip1", newCentred({.size = 26, .color = color::ink})).at(0, -135);
  root.insertWithTag("_txt_tip2", newCentred({.size = 26, .color = color::ink})).at(0, 202.5);
  root.insertWithTag("_g_combox", newGroup()).at(-195, 5);
  root.insertWithTag("_btn_close", newTintButton("assets/image/button/btn188.png")).at(280, -430);
  return root;
}

/// A ticket's number on either of two grounds, from its top left corner.
Prefab createLotteryItem() {
  Prefab root;
  // Two grounds of the same size lie on top of each other and differ in colour alone. With both
  // visible the second hides the first, so the code that fills the cell has to choose one. The
  // number is added last and stays readable on either.
  root.insertWithTag("_rt_1", newRect({142, 26, {179, 164, 137}})).anchor(TopLeft);
  root.insertWithTag("_rt_2", newRect({142, 26, {108, 171, 112}})).anchor(TopLeft);
  root.insertWithTag("_txt_id", newCentred({.text = "100000000", .color = color::ink})).at(74, 13);
  return root;
}

}  // namespace

// Each builder listed here is placed once below. The placements of cells name their list by
// function and tag as plain strings, so renaming a list, or the `name` given to addTicketPage,
// means changing the string there as well.
FABS_MODULE(createMainView, createPrizePool, createPrizeBtnItem, createNameItem, createTodayItem, createWinPrize,
            createWinPrizePlayer, createAllPrizeReward, createAllPrizeRewardItem, createMyLottery, createLotteryItem);
// The prize choice and prize pool screens, and the list of all prizes, a full-screen page under a top bar.
FABS_PLACE(screen, createMainView, createPrizePool, createAllPrizeReward);
// The winning notice hangs from the top centre of its 750 x 680 background, a frame of its own; the winners list is a
// popup in the 1166-high frame at the origin.
FABS_PLACE(centred, createWinPrize, createWinPrizePlayer);
// The lottery panel's origin is its centre.
FABS_PLACE(popup, createMyLottery);
// A ticket number cell, 142 by 26 with its origin at its top-left corner.
FABS_PLACE(in("createMyLottery", "_cl_view1").box(142, 26), createLotteryItem);
// "A button of the prize strip, centred on its origin", on "a plate ... stretched to 174 wide".
FABS_PLACE(in("createPrizePool", "_cl_btnView").box(174, 0).centredOnOrigin(), createPrizeBtnItem);
// A page of the winners' names: "The page is 620 wide and its origin is the top-left corner of the first name's
// frame."
FABS_PLACE(in("createPrizePool", "_cl_nameView").box(620, 0).origin(0, 0), createNameItem);
// A row of the today page, 610 by 146 with its origin at its top-left corner.
FABS_PLACE(in("createPrizePool", "_cl_todayView").box(610, 146), createTodayItem);
// A prize of the list, its panel spanning 9 to 699 right of the origin and 448 below it.
// A prize row from its top-left corner, its background centred at x 354, the middle of the 708-wide list: a row of the
// list's width.
FABS_PLACE(in("createAllPrizeReward", "_cl_view").box(708, 0).origin(0, 0), createAllPrizeRewardItem);
}  // namespace assets::fabs::active::OvuLotteryView::OvuLotteryFabs
