// The zombie siege's entry page, the frame of its ranks, the fight against a zombie and the notice of its defeat.
#include "assets/fabs/active/deadRisingView/siegeParts.hpp"
#include "assets/fabs/common/families/entryGate.hpp"

namespace assets::fabs::active::deadRisingView::deadRisingFabs {
namespace {

using families::kGateNameStrip;
using families::kGatePanelArt;

// The rows stand 30 apart, from -140 to 10. With the group at 160 they start between 20 and 170 in
// the window's own coordinates, within its height of 250.
void addInformation(Handle root) {
  constexpr Color kLinkYellow{254, 251, 0};
  constexpr std::string_view kRules =
      "跨服联盟活动守卫城门，击败围城僵尸可获得活动分数和积分，也可对其他联盟派遣僵尸；"
      "活动最后将根据联盟和个人排名获得奖励";
  // Anchors a line by its top-left corner, so a text of any length starts at its place and grows
  // right and down. Only the rules pass a width, which makes them wrap.
  auto newLine = [](std::string_view text, Num width = {}) {
    return newRichText({.text = text, .size = 22, .width = width, .anchorX = 0, .anchorY = 0});
  };
  auto window = families::addInfoColumn(root, {.width = 745, .height = 250}).at(375, getRelativeOffsetY(1009));
  auto lines = window.insertWithTag("gInfo", newGroup()).at(375, 160);
  lines.insertWithTag("_rTxtDate", newLine("活动日期：6月9日-6月10日")).at(-335, -140);
  lines.insertWithTag("_rTxtTime", newLine("活动时间：10点-22点")).at(-335, -110);
  lines.insertWithTag("_rTxtAreas", newLine("区服范围：1区、2区、5区")).at(-335, -80);

  // The link sits beside the areas row: -57 - 12.94 puts its middle at about -70, half a line
  // below that row's top at -80.
  auto link = lines.insertWithTag("_gAreaLink", newGroup()).at(-68, -57);
  link.insertWithTag("_rtxtAreaLink", newRichText({.text = "参赛区服", .size = 22, .color = kLinkYellow}))
      .at(0.8176, -12.94, Left);
  // The underline is a text of its own, squeezed sideways to suit four characters of size 22,
  // about 88 wide. It doesn't follow the link: a longer caption needs more underscores or another
  // scale.
  auto underline =
      link.insertWithTag("_txtAreaLine", newText({.text = "__________", .size = 20, .color = kLinkYellow}));
  underline.at(47.2985, -7.35).scaled(0.8388, 1);

  lines.insertWithTag("_rTxtDownTime", newLine("活动倒计时：22:00:59")).at(-335, -50);
  lines.insertWithTag("txtrRuleTip", newText({.text = "活动规则：", .size = 22})).at(-335, -20, TopLeft);
  // Starts where its label ends: five full-width characters of size 22 take 110, and -335 + 110 =
  // -225. Changing the label's text or size means moving this too.
  lines.insertWithTag("_rTxtRuleTip", newLine(kRules, 560)).at(-225, -20);
  lines.insertWithTag("_rTxtJoin", newLine("大人未拥有【僵尸入侵/僵尸围城文牒】无法参加本次活动")).at(-335, 10);
}

/// Entry page, full screen.
Prefab createMainView() {
  constexpr std::string_view kPlate = "assets/image/bg/bg24.png";
  constexpr std::string_view kStory =
      "古代蛮荒异族盛传尸蛊之术，今有不轨之徒行此妖术欲祸乱四方，围城之危已迫在眉睫，望诸君奋勇御敌，死守城门……";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  // The closing notice and the enter button share one place and both start visible, with the
  // button in front. Which of them the player sees has to be decided from outside.
  auto ended = root.insertWithTag("_gFinish", newGroup()).at(375, 644);
  ended.insertWithTag("imgBg", newSprite9Image({kPlate, {5, 5, 5, 5}, 500, 150}));
  ended.insertWithTag("_txtTip", newText({.text = "活动已结束", .size = 28}));
  root.insertWithTag("_btnEnter", newOverButton(families::kEnterButton)).at(375, 644);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 40.02002);

  auto story = root.insertWithTag("gTip", newGroup()).at(375, 204);
  story.insertWithTag("imgBg", newSprite9Image({kPlate, {29, 29, 29, 29}, 680, 115}));
  story.insertWithTag("txtStory", newText({.text = kStory, .width = 540}));

  // The panel, the title and the information window all take their y through getRelativeOffsetY,
  // so they keep together when the screen's height differs from the design's 1334. A part given a
  // plain y here would drift away from them.
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1160));
  bottom.insertWithTag("imgBg", newSprite9Image({kGatePanelArt, {5, 5, 5, 5}, 750, 347}));
  bottom.insertWithTag("imgTitleBg", newImage(kGateNameStrip)).at(0, -177).sized(750, 71);
  bottom.insertWithTag("_btnShop", common::newBtn_yellow::createBtn()).at(75, 135);
  bottom.insertWithTag("_btnRank", common::newBtn_yellow::createBtn()).at(260, 135);
  // Marks the rank button's upper right corner, 67 right of and 20 above its centre. It is the
  // button's sibling, not its child, so moving the button leaves the dot behind.
  bottom.insertWithTag("_imgRed", newImage(art::redDot)).at(327.4784, 115.4139);
  // Stands on the name strip, whose middle is at 1160 - 177 = 983. It belongs to the root and goes
  // in after the panel, so that the strip doesn't cover it.
  root.insertWithTag("_rTxtTitle", newRichText({.text = "僵尸入侵", .size = 26})).at(375, getRelativeOffsetY(980));
  addInformation(root);
  return root;
}

/// The frame of the rank page; the origin is the middle of the screen's top edge.
Prefab createRankView() {
  constexpr std::string_view kBottomPlate = "assets/newImage/common/image9/img26.png";
  Prefab root;
  auto background = root.insertWithTag("imgBg", newImage(art::page));
  background.anchor(Top).sized(750, getRelativeOffsetHeight(1334));
  // The panel hangs at a fixed 162.5 and ends at 1122.5, while the plate below is tied to the
  // screen's bottom edge. At the design height the plate begins at 1353.5 - 227 = 1126.5, which
  // leaves a gap of 4.
  root.insertWithTag("_imgContentBg", newPanel(700, 960, {20, 20, 20, 20})).at(3.0682, 162.5015, Top);
  root.insertWithTag("_imgButtomBg", newSprite9Image({kBottomPlate, {77, 5, 59, 5}, 750, 227}))
      .at(3.0696, getRelativeOffsetY(1353.508), Bottom);

  // Tabs and dots are siblings in one group, so a dot's x is its tab's x plus about 70: 0 + 72 for
  // the first, 165 + 70 for the second. The third tab has no dot.
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-246.9216, 133.4999);
  tabs.insertWithTag("btn1", newTabButton("个人排名", 28));
  tabs.insertWithTag("imgRed1", newImage(art::redDot)).at(72, -20);
  tabs.insertWithTag("btn2", newTabButton("联盟排名", 28)).at(164.9993, 0);
  tabs.insertWithTag("imgRed2", newImage(art::redDot)).at(235, -20);
  tabs.insertWithTag("btn3", newTabButton("击败预览", 28)).at(330, 0);
  return root;
}

void addFightBackground(Handle root) {
  // The screen's bottom edge as seen from the layer, whose origin is at 667: at the design height
  // 667 + 667 = 1334. The two hidden pictures stand on it by their bottom edges.
  const double bottom = getRelativeOffsetY(667);
  auto layer = root.insertWithTag("gMain", newGroup()).at(375, 667);
  layer.insertWithTag("imgBg", newImage("assets/newImage/scene/deadRising/bg/img5.jpg"))
      .sized(750, getRelativeOffsetHeight(1335));
  layer.insertWithTag("img_785", newImage("assets/image/bg/bg121.png")).at(0, bottom, Bottom).sized(750, 517).hidden();
  layer.insertWithTag("imgSoldier", newImage("assets/image/bg/bg120.png")).at(0, bottom, Bottom).hidden();
  layer.insertWithTag("_btnClose", newImage("assets/image/button/btn67.png")).at(304.3522, -603.7169);
}

void addFight(Handle root) {
  // The origin is the design canvas's bottom edge, so places count upwards: the bar at -1318.86 is
  // 15 below the top. The plain 1334 keeps the layer in place on a taller screen.
  auto layer = root.insertWithTag("_gMid", newGroup()).at(0, 1334);
  // All three share one point, and their order makes the depth: effects of the first group play
  // behind the enemy, those of the last in front of it.
  for (const char* tag : {"_gBottomEffect", "_gEnemy", "_gTopEffect"})
    layer.insertWithTag(tag, newGroup()).at(375, -980);

  auto hp = layer.insertWithTag("gBlood", newGroup()).at(375.0001, -1318.862);
  addHpBar(hp, 740, "_progressBlood");
  hp.insertWithTag("_txtCurBlood", newText({.text = "血量：7800", .size = 20}));

  auto name = layer.insertWithTag("gName", newGroup()).at(375, -1255);
  name.insertWithTag("imgBg", newSprite9Image({art::plate, {5, 5, 5, 5}, 445}));
  name.insertWithTag("_txtNpcName", newText({.text = "Boss", .size = 26, .color = {255, 233, 88}}));
  name.insertWithTag("_imgBoss", newImage("assets/image/servant/activeSkill/tag1.png")).at(-108.5424, 0);

  auto fight = layer.insertWithTag("gFight", newGroup()).at(375.0007, -664.7747);
  fight.insertWithTag("_btnFight", newOverButton("assets/newImage/common/button/btn17.png")).at(0, -34);
  // Unlike the button, the servants' place goes through getRelativeOffsetY, so it follows the
  // screen's height while the rest of the group stays.
  fight.insertWithTag("_gServant", newGroup()).at(5.4278, getRelativeOffsetY(196.3624));
}

/// The fight against one zombie, full screen.
Prefab createFightView() {
  Prefab root;
  addFightBackground(root);
  addFight(root);

  // The plate ends 44 below this origin, at 1308.27 + 44 = 1352.27, hence the overhang of 18.27
  // that the placement below allows for. Change the two together.
  auto board = root.insertWithTag("gRank", newGroup()).at(373.7747, getRelativeOffsetY(1308.268));
  board.insertWithTag("imgBg", newImage(kGatePanelArt)).at(0, 44, Bottom).sized(750, 288);
  board.insertWithTag("imgTitleBg", newImage(kGateNameStrip)).at(0, -214).sized(750, 71);
  board.insertWithTag("txtRankTip", newText({.text = "伤害排名", .size = 26, .color = {248, 221, 178}})).at(0, -217);
  // Rises from 26 to 26 - 195 = -169 and so stays clear of the title strip, which ends at -214 +
  // 35.5 = -178.5.
  board.insertWithTag("imgList", newImage("assets/newImage/common/image9/img19.png")).at(0, 26, Bottom).sized(730, 195);

  auto shop = root.insertWithTag("_gShop", newGroup()).at(79.7281, getRelativeOffsetY(985.3258));
  shop.insertWithTag("btnShop", newOverButton("assets/image/button/btn124.png"));
  // The sign ends at -25 and the percentage begins at -26, so they read as one, and a longer
  // number grows to the right, away from the sign.
  shop.insertWithTag("imgAdd", newImage("assets/image/scene/alliance/other/add.png")).at(-25, 15, Right);
  shop.insertWithTag("rTxtNums", newRichText({.text = "100%", .size = 32, .color = color::green})).at(-26, 15, Left);
  return root;
}

/// The notice of a zombie's defeat, laid out upwards from the canvas's bottom-left corner.
Prefab createKillView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/18.png")).at(375, -690);
  root.insertWithTag("_imgTip", newImage("assets/image/scene2/whiteReligion/title/cn_title10.png")).at(375, -875.0002);
  // The two lines fall on either side of the backdrop's centre at -690: -710 - 15 = -725 for the
  // name and -710 + 45 = -665 for the award.
  auto lines = root.insertWithTag("gInfo", newGroup()).at(375, -710);
  const RichTextOptions victor{.text = "击败者：八个字八个字巴尔", .size = 26, .color = color::green};
  lines.insertWithTag("_rTxtKillName", newRichText(victor)).at(0, -15);
  lines.insertWithTag("_rTxtAward", newRichText({.text = "击败奖励：分数+100  积分+100", .size = 26})).at(0, 45);
  root.insertWithTag("_gAward", newGroup()).at(375, -555.0001);
  return root;
}

}  // namespace

// The four don't share an origin: the rank page counts x from the centre line, the others from the
// left edge. A place copied between them is off by 375.
FABS_MODULE(createMainView, createRankView, createFightView, createKillView);
// The defeat notice: "all elements stand on the centre line x 375 and above the root's origin; the controller places
// the root", upward from the screen's bottom-left corner.
FABS_PLACE(bottomLeft, createKillView);
// The rank page frame: "the root is the top centre of the page: every element is placed from the centre line x 0".
FABS_PLACE(at(375, 0).larger(edge::bottom, "the bottom plate reaches 20 below the bottom edge"), createRankView);
// The fight against a zombie: "full screen; the root is the top-left corner of the design canvas".
FABS_PLACE(
    screen.larger(edge::top | edge::bottom,
                  "the rank board's plate reaches 18.27 below the bottom edge; the backdrop keeps the design canvas's "
                  "middle, above a taller screen's top"),
    createFightView);
// The entry page, full screen: the root is the top-left corner of the design canvas and x 375 is the centre line.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 5 above the top edge"), createMainView);
}  // namespace assets::fabs::active::deadRisingView::deadRisingFabs
