// The mahjong contest's screen, its seats and the rows on its table.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/teamGate.hpp"

namespace assets::fabs::active::mahjongView::mahjongViewFabs {
namespace {

// Both seat items draw this plate, the taken one and the empty one, so a new image has to suit the
// two lines of text in one and the single line in the other.
constexpr std::string_view kNamePlate = "assets/newImage/scene/mahjong/image1.png";
// Shared by both seat items, so the mark keeps its spot beside the head when a seat goes from
// empty to taken.
constexpr Point kSeatMark{65, -27};

// The inner tags are the same for each link, so a link's text or touch area can only be told apart
// through the outer tag.
void addLink(Handle panel, std::string_view tag, std::string_view text, Point place) {
  families::addUnderlinedLink(panel, {tag, "txt_82", "rect_1", text, 92.5, 12.7}).at(place);
}

// The group stands on the page's bottom edge, and negative y values climb from there: the
// backdrop, 288 high, covers -288 to 0.
void addInformationPanel(Handle page) {
  constexpr RichTextOptions kLine{.size = 22, .color = color::lightGrey};
  // Measured from the group's centre at x 375, so the lines start 26.9 from the left edge of the
  // canvas.
  constexpr double kMargin = -348.1;
  auto panel = page.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(0));
  panel.insertWithTag("imgBg", newImage(families::kGatePanelArt)).at(-0.9, 0, Bottom).sized(750, 288);
  panel.insertWithTag("imgNameBg", newImage(families::kGateNameStrip)).at(0, -248.8).sized(750, 71);
  panel.insertWithTag("txtName", newText({.text = "雀神争霸赛", .color = color::title})).at(0, -251.9);
  panel.insertWithTag("_rtxtTeamData", newRichText(kLine)).at(kMargin, -173.3, Left);
  panel.insertWithTag("_rtxtData", newRichText(kLine)).at(kMargin, -199.7, Left);
  panel.insertWithTag("_rtxtArea", newRichText(kLine)).at(kMargin, -147, Left);
  // Shares its y of -131.6 and its top anchor with the rule text to its right, so the first lines
  // stay level however far the rule runs down.
  panel.insertWithTag("_rtxtRuleTip", newRichText(kLine)).at(kMargin, -131.6, TopLeft);
  panel.insertWithTag("_rtxtRule", newText({.size = 22, .width = 577.4, .color = color::lightGrey}))
      .at(-238.6, -131.6, TopLeft);
  panel.insertWithTag("_rtxtTime1", newRichText(kLine)).at(kMargin, -35.2, TopLeft);
  addLink(panel, "_gAreaLink", "参与区服", {28.8, -122.7});
  addLink(panel, "_gRule", "详细规则", {22.4, -75.5});
}

// Has the same origin as the table page and starts hidden. The origin is the canvas's bottom edge:
// the backdrop's centre at -667 lands at 1334 - 667 = 667, the middle of the screen.
void addNoTeamPage(Handle root) {
  auto page = root.insertWithTag("_gNoJoin", newGroup()).at(0, 1334).hidden();
  page.insertWithTag("imgBg", newImage("assets/newImage/scene/mahjong/bg3.jpg")).at(375, -667).sized(750, 1334);
  page.insertWithTag("imgChoicesBg", newImage("assets/newImage/scene/mahjong/image11.png")).at(375, -751.9);
  page.insertWithTag("_btnCreate", newImage(families::kCreateTeamArt)).at(359, -889.7);
  // The anchor is slightly off centre, so the image sits a little to the left of and below its two
  // neighbours, although all three share x 359.
  page.insertWithTag("_btnJoin", newImage(families::kJoinTeamArt)).at(359, -751.5, {0.5089, 0.4822});
  page.insertWithTag("_btnSearch", newImage(families::kSearchTeamArt)).at(359, -608.6);
  addInformationPanel(page);
}

// The group adds 20 to the page's 1334, so a child's canvas y is 1354 plus its own: the time
// line's backing at -1197 stands at 157.
void addRankPanel(Handle page) {
  auto top = page.insertWithTag("gTopInfo", newGroup()).at(0, 20);
  top.insertWithTag("imgTimeBg", newImage("assets/newImage/scene/mahjong/image7.png")).at(375, -1197);
  top.insertWithTag("_rtxtTime", newRichText({.size = 22})).at(375, -1192.4);
  Sprite9Options panel{art::shade, {19, 124, 19, 124}, 692.7, 157};
  top.insertWithTag("imgRankBg", newSprite9Image(panel)).at(375, -1177.9, Top);
  top.insertWithTag("rectHeads", newRect({603.4, 30, color::black})).at(375, -1177, Top);
  // Hung by its top at -1136.5 and 112 high, the list ends at -1024.5, just inside the panel,
  // which ends at -1177.9 + 157 = -1020.9.
  top.insertWithTag("_cusScrollViewRank", newVerticalScrollView(681, 112)).at(375, -1136.5, Top);
  top.insertWithTag("_noRankTip", newText({.text = "暂无榜单数据", .size = 20})).at(375, -1098.3);

  // This group and its parents all have x 0, so the column centres 90, 260, 480 and 635 are canvas
  // positions.
  auto own = top.insertWithTag("_gMyInfo", newGroup()).at(0, -1040);
  own.insertWithTag("imgBg", newImage("assets/newImage/scene/mahjong/image8.png")).at(375, 0);
  own.insertWithTag("_txtMyRank", newText({.text = "暂无排名", .size = 22, .color = color::green})).at(90, 0);
  own.insertWithTag("_txtMyTeam", newText({.size = 22, .color = color::green})).at(260, 0);
  own.insertWithTag("_txtMyID", newText({.size = 22, .color = color::green})).at(480, 0);
  own.insertWithTag("_txtMyScore", newText({.size = 22, .color = color::green})).at(635, 0);
}

void addDesk(Handle page) {
  // The order sets the tags: the bottom seat becomes _gHead_1, then clockwise the left, top and
  // right seats become 2, 3 and 4. Reordering the points would move players to other sides of the
  // table.
  constexpr Point kSeats[] = {{360, -190}, {100, -630}, {375, -917.2}, {650, -630}};
  auto desk = page.insertWithTag("_gDesk", newGroup());
  // Opacity here runs from 0 to 255, so 127 is about half; the tile rows give theirs as a
  // fraction.
  desk.insertWithTag("rectShade", newRect({356.5, 361.2, color::black})).at(375, -758.9, Top).alpha255(127).hidden();
  // The rows are 354.2 wide and fit the 356 without sideways scrolling. At 88 each, four take 352
  // of the 363 height before any gap between them.
  ScrollViewOptions rows{.width = 356, .height = 363, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  desk.insertWithTag("_scrollViewDesk", newCusScrollView(rows)).at(375, -759.7, Top);
  desk.insertWithTag("_imgMask", newImage("assets/newImage/scene/mahjong/image9.png")).at(375, -753.2);

  Sprite9Options tray{"assets/newImage/scene/mahjong/image3.png", {19, 61, 19, 61}, 750, 156};
  desk.insertWithTag("imgTray", newSprite9Image(tray)).at(375, -396, Top);
  desk.insertWithTag("imgCaptionBg", newImage("assets/newImage/scene/mahjong/image6.png")).at(372, -399.6);
  desk.insertWithTag("imgCaption", newImage("assets/newImage/scene/mahjong/cn_tip2.png")).at(375, -403.6);
  // Anchored on its right, 5 short of the screen's edge, so a longer hint grows to the left and
  // stays on screen.
  desk.insertWithTag("txtHint", newText({.text = "*点击两次即可出牌", .size = 18})).at(745, -224.8, Right);
  desk.insertWithTag("_gMyMahjong", newGroup()).at(375, -307.7);
  for (int number = 1; Point seat : kSeats) desk.insertWithTag(Joined("_gHead_", number++), newGroup()).at(seat);
}

void addTablePage(Handle root) {
  auto page = root.insertWithTag("_gJoin", newGroup()).at(0, 1334);
  page.insertWithTag("img_1", newImage("assets/newImage/scene/mahjong/bg1.jpg"))
      .at(374.4, -1334, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addRankPanel(page);
  addDesk(page);

  auto mission = page.insertWithTag("gMission", newGroup()).at(100, getRelativeOffsetY(-120.9));
  mission.insertWithTag("_btnMission", newTintButton("assets/newImage/scene/mahjong/btn_2.png"));
  mission.insertWithTag("_imgMissionRed", newImage(art::redDot)).at(42.9, -46.2);
  // The button, the count's backing and the count share x 658 and all pass their y through the
  // same helper, so they have to be moved together.
  page.insertWithTag("_btnDraw", newTintButton("assets/newImage/scene/mahjong/btn_3.png"))
      .at(658, getRelativeOffsetY(-135));
  page.insertWithTag("img_713", newImage("assets/newImage/common/image9/img25.png")).at(658, getRelativeOffsetY(-63.6));
  page.insertWithTag("_rtxtDrawNum", newRichText({.size = 22})).at(658, getRelativeOffsetY(-64.2));
  // This button and the dismiss button share one spot, so showing both at once lays one over the
  // other.
  page.insertWithTag("_btnMyProp", common::newBtn_yellow::createBtn()).at(375, getRelativeOffsetY(-138));
  page.insertWithTag("_btnDismiss", common::newBtn_red::createBtn()).at(375, getRelativeOffsetY(-138));
}

/// The contest, full screen: the table, and hidden behind it the page for a player without a team.
Prefab createMainView() {
  Prefab root;
  // The pages are siblings over the same area. Switching takes both flags: showing _gNoJoin alone
  // would leave the table page, inserted later, in front of it.
  addNoTeamPage(root);
  addTablePage(root);
  // From here on the parts belong to the root and not to a page, so they stay in place whichever
  // page shows.
  root.insertWithTag("_gNotice", newGroup()).at(375, 350);
  root.insertWithTag("_btnDetail", newTintButton("assets/newImage/common/button/btn26.png")).at(63.8, 125);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 37);
  bar.insertWithTag("img_28", newImage("assets/newImage/scene/mahjong/cn_title1.png"));
  return root;
}

/// A set of tiles and the box that it wins, centred on its origin.
Prefab createMahjongItem() {
  constexpr Point kBox{6.7, -0.4};
  Prefab root;
  // Its size is repeated in the row's box at the end of the file, with the origin at half of it,
  // 177.1 and 44; change them together.
  root.insertWithTag("rectBg", newRect({354.2, 88, color::black})).alpha(0.4);
  root.insertWithTag("imgTilesBg", newImage("assets/newImage/scene/mahjong/image2.png")).at(-124.5, 0);
  // At y 45 the line falls 1 past the row's bottom edge, which is at 88 / 2 = 44.
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/mahjong/line.png")).at(0, 45).width(354);
  root.insertWithTag("imgArrow", newImage("assets/newImage/scene/mahjong/arrow.png")).at(100, 0).height(38);
  // Centred on its backing. Tiles put in here use full-size units: one placed 100 from the centre
  // shows 67 from it.
  root.insertWithTag("_gMahjong", newGroup()).at(-124.5, 0).scaled(0.67);

  auto award = root.insertWithTag("gCase", newGroup()).at(130.6, 0);
  // The light, the closed box and the open box share one point, with the light at the back. None
  // is hidden here, so the box's state depends on which of them is shown.
  award.insertWithTag("_imgLight", newImage("assets/newImage/scene/mission/other/light.png")).at(kBox);
  award.insertWithTag("_imgBox", newImage("assets/image/other/award_box/box3_default.png")).at(kBox);
  award.insertWithTag("_imgOpenBox", newImage("assets/image/other/award_box/box3_open.png")).at(kBox);
  auto badge = award.insertWithTag("_gRed", newGroup()).at(26, -21);
  badge.insertWithTag("imgRed", newImage(art::redDot));
  badge.insertWithTag("_txtAwardNum", newText({.text = "1", .size = 20}));
  return root;
}

// Only the image is scaled, not the seat, so the head, texts and buttons beside it keep their own
// size.
void addHeadFrame(Handle seat) {
  seat.insertWithTag("imgHeadBg", newImage("assets/image/headBg/headBg1.png")).scaled(0.7);
}

/// A player's seat; the origin is the head's centre.
Prefab createHeadItem() {
  Prefab root;
  addHeadFrame(root);
  root.insertWithTag("_gHead", newGroup());
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, 75.9);
  // The two lines straddle the plate's centre at 75.9, the name 11.7 above it and the area 12.1
  // below.
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::name})).at(0, 64.2);
  root.insertWithTag("_txtArea", newText({.size = 22, .color = color::name})).at(0, 88);
  // The lowest part of the item. At the bottom seat, y -190, its centre reaches -53.1, still above
  // the screen's edge at 0.
  root.insertWithTag("_btnOut", common::newBtn_red::createBtn()).at(0, 136.9);
  root.insertWithTag("imgCountCaption", newImage("assets/newImage/scene/mahjong/cn_tip1.png")).at(-33.7, 21.2);
  // Anchored on its left, so the number's start stays put when it goes from one digit to two.
  root.insertWithTag("_txtMahjongNum", newText({.text = "0", .size = 22, .color = color::green})).at(-39.1, 35.2, Left);
  root.insertWithTag("_gSeat", newGroup()).at(kSeatMark);
  return root;
}

/// An empty seat; the origin is the centre of the head's frame.
Prefab createNoJoinItem() {
  Prefab root;
  addHeadFrame(root);
  root.insertWithTag("txtUnknown", newText({.text = "?", .size = 40, .color = color::orange}));
  root.insertWithTag("_gSeat", newGroup()).at(kSeatMark);
  // The plate ends up at 88 - 11 = 77, about where a taken seat has its own, at 75.9.
  auto info = root.insertWithTag("_gInfo", newGroup()).at(0, 88);
  info.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, -11);
  info.insertWithTag("txtTip", newText({.text = "暂无玩家加入", .size = 20})).at(0, -11);
  // At y 78 the button covers the tip's plate at 77, so the tip and the button are alternatives.
  // The red dot is in this group and hides with it.
  auto apply = root.insertWithTag("_gApply", newGroup()).at(0, 78);
  apply.insertWithTag("_btnApply", common::newBtn_red::createBtn());
  apply.insertWithTag("_imgRed", newImage(art::redDot)).at(69.1, -22.3);
  return root;
}

}  // namespace

// The places below reach their holders by tag path, such as _gJoin/_gDesk/_gHead_1, so renaming a
// tag above means changing its path there too.
FABS_MODULE(createMainView, createMahjongItem, createHeadItem, createNoJoinItem);
// The whole screen, in two pages, each a group at the canvas's bottom edge that places its children upward from there.
FABS_PLACE(screen, createMainView);
// "Each seat group `_gHead_1` to `_gHead_4` of `createMainView` takes one seat item, from `createHeadItem` for a player
// or `createNoJoinItem` for an empty seat; both seat items are built around their origin, the centre of the head frame,
// which thus falls on the seat group's position".
FABS_PLACE(in("createMainView", "_gJoin/_gDesk/_gHead_1").at(0, 0), createHeadItem, createNoJoinItem);
// The desk's scroll view "takes `createMahjongItem` rows", each "a row 354.2 by 88 centred on its origin".
FABS_PLACE(in("createMainView", "_gJoin/_gDesk/_scrollViewDesk").box(354.2, 88, 177.1, 44), createMahjongItem);
}  // namespace assets::fabs::active::mahjongView::mahjongViewFabs
