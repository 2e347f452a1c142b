// The fortune prayer: its sticks, the redeem shop, the odds and the previews of its awards.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/exchangeCards.hpp"

namespace assets::fabs::active::prayFortune::mainViewFabs {
namespace {

using namespace draws;

constexpr std::string_view kValuePlate = "assets/newImage/scene/prayFortune/image/image2.png";

void addPrayButton(Handle page) {
  auto pray = page.insertWithTag("gSign", newGroup()).at(375, -285);
  pray.insertWithTag("_btnSign", newTintButton("assets/newImage/scene/prayFortune/tip/cn_2.png"));
  pray.insertWithTag("_gSignLight", newGroup());
  pray.insertWithTag("img_1", newImage(kValuePlate)).at(0, 139);
  pray.insertWithTag("_richTextCost", newRichText()).at(0, 139);
  addDrawToggle(pray.insertWithTag("_gCheckSkip", newGroup()).at(-157, 83), {"_btnCheckSkip", "_txtSkipTip"});
  addDrawToggle(pray.insertWithTag("gCheck", newGroup()).at(280, 83));
}

/// Main screen, laid out on the design canvas.
Prefab createEventView() {
  Prefab root;
  auto page = root.insertWithTag("_gBig", newGroup()).at(0, 1334);
  page.insertWithTag("img_1", newBackdrop("assets/newImage/scene/prayFortune/bg/bg2.jpg")).at(375, -667);

  auto redeem = page.insertWithTag("_gBtnReedem", newGroup()).at(50, -1114);
  redeem.insertWithTag("_btnReedem", newTintButton("assets/newImage/scene/prayFortune/tip/cn_1.png"));
  redeem.insertWithTag("_gReLight", newGroup());
  redeem.insertWithTag("_imgReRed", newImage(art::redCount)).at(26, -107);

  auto sticks = page.insertWithTag("gList", newGroup());
  sticks.insertWithTag("_g1", newGroup()).at(375, -1346);
  sticks.insertWithTag("_g2", newGroup()).at(375, -874);
  sticks.insertWithTag("_g3", newGroup()).at(375, -623);

  auto score = page.insertWithTag("_gTopScore", newGroup()).at(250, 0);
  score.insertWithTag("img_1", newImage(kValuePlate)).at(375, -1224);
  score.insertWithTag("_richTextScore", newRichText({.color = color::green})).at(375, -1224);

  addPrayButton(page);
  auto notices = page.insertWithTag("gNotice", newGroup());
  notices.insertWithTag("_richTextBigNotice", newRichText({.color = color::yellow})).at(93, -107, Left);
  notices.insertWithTag("_gNoticeScro", newGroup()).at(0, -83);
  root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The large stick, hanging from the origin.
Prefab createEventSignItem1() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/prayFortune/type/icon1/1.png")).anchor(Top);
  auto window = root.insertWithTag("container_1", newContainer(354, 377)).at(0, 38, Top);
  window.insertWithTag("_gIcon", newGroup()).at(3, -11).scaled(1.3);
  window.insertWithTag("_gType", newGroup()).at(-134, 123).scaled(0.8);
  root.insertWithTag("imgName", newImage("assets/newImage/scene/prayFortune/type/cn_name1/1.png")).at(9, 411);
  auto stars = root.insertWithTag("_gStar", newGroup()).at(0, 315);
  stars.insertWithTag("img_1", newImage("assets/newImage/scene/prayFortune/image/image3.png"));
  stars.insertWithTag("_gStarIcon", newGroup());
  root.insertWithTag("img_2", newImage("assets/newImage/scene/prayFortune/image/image1.png")).at(0, 352);
  root.insertWithTag("_txtName", newText({.color = color::highlight})).at(0, 352);
  root.insertWithTag("_gUpLight", newContainer(449, 428)).at(7, 236);
  return root;
}

/// A small stick with its name, centred on the origin.
Prefab createEventSignItem2() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gIcon", newGroup()).at(0, -41).scaled(0.6);
  root.insertWithTag("_gName", newGroup()).at(0, 49);
  return root;
}

/// A small stick under a light, centred on the origin.
Prefab createEventSignItem3() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gIcon", newGroup()).at(0, -56).scaled(0.8);
  root.insertWithTag("_gLight", newGroup());
  return root;
}

/// The places of the sticks of one prayer, a single one or a fan of five, about the origin.
Prefab createEndSign() {
  Prefab root;
  root.insertWithTag("_gOne", newGroup()).at(0, 30);
  auto fan = root.insertWithTag("_gFive", newGroup()).at(0, -34);
  fan.insertWithTag("_g4", newGroup()).at(-118, -18.6).scaled(0.75).rotated(-8.6496);
  fan.insertWithTag("_g5", newGroup()).at(109.5, -28.8).scaled(0.8, 0.75).rotated(5.2073);
  fan.insertWithTag("_g1", newGroup()).at(0, 266.9).scaled(0.8);
  fan.insertWithTag("_g2", newGroup()).at(-172.8, 281.2).scaled(0.8).rotated(-17.919);
  fan.insertWithTag("_g3", newGroup()).at(172.4, 284.4).scaled(0.8).rotated(18.1008);
  return root;
}

/// The notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::framed); }

/// The redeem shop. The origin is the title plate.
Prefab createReedemView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgBg", newPanel(667, 980)).at(0, 1068, Bottom);
  const ScrollViewOptions goods{.width = 668,
                                .height = 980,
                                .topPadding = 30,
                                .bottomPadding = 10,
                                .horizontalScrollDisabled = true,
                                .isBounceEnabled = true};
  root.insertWithTag("_scrollView1", newScrollView(goods)).at(0, 1068, Bottom);
  root.insertWithTag("_txtScore", newText({.text = "score:6435"})).at(321, 63, Right);
  return root;
}

/// The shop's wide card, from its top left corner.
Prefab createChangeItem1() {
  Prefab root = families::wideExchangeCard(color::name);
  root.exposed("_gProp").at(3, -5);
  root.exposed("_rTNum").at(1, 0);
  return root;
}

/// The shop's small card, hanging from the origin.
Prefab createChangeItem2() {
  Prefab root = families::smallExchangeCard(color::name);
  root.exposed("_rTNum").at(1, 0);
  return root;
}

/// The list of odds. The origin is the title plate.
Prefab createChanceView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("img_1", newPanel(667, 985)).at(0, 1068, Bottom);
  const CusListOptions odds{
      .width = 668, .height = 985, .hAlign = 1, .lineGap = 10, .bottomPadding = 20, .isBounceEnabled = true};
  root.insertWithTag("_CusListView1", newColumnList(odds)).at(0, 1068, Bottom);
  return root;
}

/// A row of that list, from its top left corner.
Prefab createChanceItem() {
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(106, 79);
  root.insertWithTag("_rTName", newRichText({.text = "name", .size = 26, .color = color::orange})).at(189, 51, Left);
  root.insertWithTag("_rTChance", newRichText({.text = "chance:50%", .color = color::name})).at(189, 105, Left);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line4.png")).at(0, 150, TopLeft);
  return root;
}

/// The preview of an award, which fills the screen about the origin.
Prefab createAwardPreview0() {
  Prefab root;
  root.insertWithTag("_imgBg1", newImage("assets/image/bg/bg345_2.jpg")).sized(750, 1624);
  root.insertWithTag("_imgBg2", newImage("assets/newImage/scene/prayFortune/bg/bg3.jpg")).sized(750, 1623);
  root.insertWithTag("_imgLight1", newImage("assets/image/bg/bg349.png")).at(0, 50).scaled(3.5);
  auto window = root.insertWithTag("container_1", newContainer(750, 1084)).at(0, 267, Bottom);
  window.insertWithTag("_gRole", newGroup()).at(-5, 242);
  root.insertWithTag("_imgTitle", newImage("assets/newImage/scene/prayFortune/tip/cn_5.png")).at(0, -520);
  auto bottom = root.insertWithTag("_gButtom", newGroup()).at(0, 400);
  bottom.insertWithTag("_imgTextBg", newImage("assets/newImage/common/image9/img13.png"))
      .at(0, -157, Top)
      .sized(772, 314);
  bottom.insertWithTag("_gProp", newGroup()).at(0, -60);
  bottom.insertWithTag("_gIntroduce", newGroup()).at(0, 31);
  root.insertWithTag("_txtTip", newText({.text = "*tap to close", .size = 22, .color = color::grey})).at(0, 640);
  return root;
}

/// A skin's upright name tag and its series, to lie over that preview.
Prefab createAwardPreview1() {
  Prefab root;
  auto tag = root.insertWithTag("_gTag", newGroup()).at(-275, -414);
  tag.insertWithTag("img_1", newImage("assets/image/scene/lingyange/box/box3.png")).at(0, -52, Top);
  tag.insertWithTag("_txtPifuName", newRichText({.text = "N\nN", .color = {255, 245, 211}})).anchor(Top);
  root.insertWithTag("_gSeries", newGroup()).at(0, 136).scaled(1.5);
  return root;
}

}  // namespace

FABS_MODULE(createEventView, createEventSignItem1, createEventSignItem2, createEventSignItem3, createEndSign,
            createBigNotice, createReedemView, createChangeItem1, createChangeItem2, createChanceView, createChanceItem,
            createAwardPreview0, createAwardPreview1);
// The big-prize notice, the full-screen award preview, the sticks drawn at one prayer and the two small sticks are
// centred on their origin.
FABS_PLACE(popup, createBigNotice, createAwardPreview0, createEndSign, createEventSignItem2, createEventSignItem3);
// "The large stick item, laid out downwards from its origin at its top centre", with no width given, goes into one of
// the event screen's "three slots for sticks down its middle", `_g1` to `_g3` of `gList`. Which stick goes into which
// is not said: a stick is shown in the first, "12 units above the canvas's top edge", from which it hangs.
FABS_PLACE(in("createEventView", "_gBig/gList/_g1")
               .origin(0, 0)
               .centredOnOrigin(display::kX)
               .larger(edge::top, "the first stick slot, from which the stick hangs, lies 12 above the top edge"),
           createEventSignItem1);
// The second award preview is centred on its origin, the screen's middle; what is sure of it is its name tag, at its
// upper left, and the series slot below the origin.
FABS_PLACE(popup, createAwardPreview1);
// The odds list and the redeem shop stand in the 1166-high shared frame at their origin.
FABS_PLACE(centred, createChanceView, createReedemView);
// The event screen: `_gBig`, "a group at y 1334 (the bottom edge of the design canvas) that holds the whole screen
// below the top bar".
FABS_PLACE(
    screen.larger(
        edge::top.onTall(),
        "the scene hangs from the design line y 1334, so on a 1624 screen its backdrop reaches 145 above the top"),
    createEventView);
// A row of the odds list laid out from its top-left corner, about 150 high, closed by its separator line4.png at y
// 150: as wide as that separator, which the rows of other screens that draw it from their corner centre in their 660,
// and centred in the 668-wide list.
FABS_PLACE(in("createChanceView", "_CusListView1").box(660, 150), createChanceItem);
// "The redeem cards go here": "the small redeem card, laid out downwards from its top centre", its width not given.
FABS_PLACE(in("createReedemView", "_scrollView1").origin(0, 0).centredOnOrigin(display::kX), createChangeItem2);
// The large redeem card, 657 by 274, laid out from its top-left corner.
FABS_PLACE(in("createReedemView", "_scrollView1").box(657, 274), createChangeItem1);
}  // namespace assets::fabs::active::prayFortune::mainViewFabs
