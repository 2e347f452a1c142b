// A trading ship's screens: its level, hold and plunder records, its upgrade, and sabotage.
#include "assets/fabs/active/tradeView/tradeParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::tradeView::tradeViewFabs {
namespace {

constexpr std::string_view kCorner = "assets/image/scene2/trade/other/angle.png";
constexpr std::string_view kHeadingPlate = "assets/image/scene2/trade/image/image11.png";
constexpr std::string_view kNotePlate = "assets/image/scene2/trade/image/image12.png";
constexpr std::string_view kSeparator = "assets/image/scene2/trade/other/line6.png";

Owned newBouncingColumn(Num width, Num height) {
  return newCusScrollView(
      {.width = width, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true});
}

void addShipTopPlate(Handle root) {
  constexpr Face kClose{art::closeButton, kButtonInsets};
  auto top = root.insertWithTag("_gTop", newGroup()).at(0, -629);
  top.insertWithTag("imgTitleBg", newImage(art::titlePlate)).width(738);
  top.insertWithTag("_btnClose", newButton({.default_ = kClose, .over = kClose})).at(320, 0, {0.51, 0.5});
}

void addPlunderRecords(Handle root) {
  auto records = root.insertWithTag("gInfo", newGroup()).at(0, 156);
  records.insertWithTag("imgAngle", newImage(kCorner)).at(0, -198);
  records.insertWithTag("imgBg", newSprite9Image({"assets/image/scene2/trade/image/image9.png", {40, 50, 40, 50}}))
      .at(0, -186, Top)
      .sized(726, getRelativeOffsetHeight(372));
  records.insertWithTag("imgTitleBg", newImage(kHeadingPlate)).at(0, -159);
  records.insertWithTag("imgTitle", newImage("assets/image/scene2/trade/tip/cn_tip6.png")).at(0, -159).sized(110, 28);
  records.insertWithTag("_scrollViewInfo", newBouncingColumn(715, getRelativeOffsetY(315))).at(-358, -138, TopLeft);
  records.insertWithTag("_txtWrestInfo", newText({.text = "暂无被争夺信息"})).at(0, 25);
}

Handle addShipStrip(Handle middle, std::string_view tag) {
  auto strip = middle.insertWithTag(tag, newGroup()).at(0, 190);
  strip.insertWithTag("rectBg", newRect({720, 120, color::black})).at(0, 10).alpha255(114);
  return strip;
}

void addLevelComparison(Handle strip) {
  auto texts = strip.insertWithTag("_gText", newGroup());
  auto addLabel = [&](std::string_view tag, std::string_view text, Num x, Num y) {
    texts.insertWithTag(tag, newText({.text = text, .size = 20})).at(x, y, Right);
  };
  auto addValue = [&](std::string_view tag, std::string_view text, Num x, Num y) {
    texts.insertWithTag(tag, newRichText({.text = text, .size = 20})).at(x, y, Left);
  };
  texts.insertWithTag("_rTxtCusLv", newRichText({.text = "1级船只", .size = 22})).at(-211, -20, Right);
  addLabel("txt_686", "单程行驶时间：", -201, 20);
  addValue("_rTxtCusSpeed", "90分钟", -205, 20);
  addLabel("txt_686_0", "被争夺概率：", -201, 45);
  addValue("_rTxtCusWrest", "90%", -205, 45);
  texts.insertWithTag("imgArrow", newImage("assets/image/scene2/trade/other/arrow.png", -91, 33))
      .scaled(0.4)
      .rotated(-90);
  texts.insertWithTag("_rTxtNextLv", newRichText({.text = "2级船只", .size = 22})).at(79, -20, Right);
  addLabel("_nextRunTime", "单程行驶时间：", 89, 20);
  addValue("_rTxtNextSpeed", "85分钟", 90, 20);
  addLabel("_nextWrest", "被争夺概率：", 89, 45);
  addValue("_rTxtNextWrest", "85%", 90, 45);
}

void addOwnShipStrip(Handle middle) {
  auto strip = addShipStrip(middle, "_gInfo");
  addLevelComparison(strip);
  strip.insertWithTag("_btnUp", common::btn_yellow::createBtn()).at(270, -5);
  auto cost = strip.insertWithTag("_gGold", newGroup()).at(270, 45);
  cost.insertWithTag("_imgGold", newImage(art::gold)).at(-60, 0).height(41).scaled(0.7);
  cost.insertWithTag("_richTxtGold", newRichText({.text = "400/500", .size = 20, .color = color::green}));
  auto note = strip.insertWithTag("gTip", newGroup()).at(360, -67);
  note.insertWithTag("imgBg", newImage(kNotePlate)).anchor(Right);
  note.insertWithTag("_txtTip", newText({.text = "*船只等级，仅在本次活动中有效", .size = 20})).at(-9, 0, Right);
}

void addOtherShipStrip(Handle middle) {
  auto strip = addShipStrip(middle, "_gInfo2");
  auto texts = strip.insertWithTag("gText", newGroup());
  texts.insertWithTag("_rTxtName", newRichText({.text = "昵称：势力扩大解放了", .size = 22})).at(-310, -15, Left);
  texts.insertWithTag("_rTxtAlliName", newRichText({.text = "联盟：势力扩大解放了", .size = 22})).at(-310, 35, Left);
  texts.insertWithTag("_rTxtLv", newRichText({.text = "船只：10级", .size = 22})).at(100, -15, Left);
  texts.insertWithTag("_rTxtWrest", newRichText({.text = "争夺概率：50%"})).at(100, 35, Left);
  auto gold = strip.insertWithTag("gGold", newGroup()).at(360, -67);
  gold.insertWithTag("imgBg", newImage(kNotePlate)).anchor(Right).width(350);
  gold.insertWithTag("_imgEnemyGold", newImage(kGoldIcon)).at(-180, 0).scaled(0.9);
  gold.insertWithTag("_rTextEneGold", newRichText({.text = "200/500.201亿", .size = 22})).at(-9, 0, Right);
}

void addHold(Handle root) {
  auto hold = root.insertWithTag("gBottm", newGroup()).at(0, getRelativeOffsetY(395));
  hold.insertWithTag("imgBg", newSprite9Image({"assets/image/scene2/trade/image/image10.png", {94, 242, 94, 242}}))
      .at(0, -26.5, Top);
  hold.insertWithTag("imgAngle", newImage(kCorner)).at(0, -39);
  auto store = hold.insertWithTag("_gStore", newGroup()).at(0, -52);
  auto heading = store.insertWithTag("gTip", newGroup()).at(0, 50);
  heading.insertWithTag("imgTitleBg", newImage(kHeadingPlate));
  heading.insertWithTag("imgTitle", newImage("assets/image/scene2/trade/tip/cn_tip5.png"));
  store.insertWithTag("_txtNoProp", newText({.text = "船舱内暂无货物", .size = 26, .color = color::name})).at(0, 171);
  hold.insertWithTag("_scrollView", newBouncingColumn(700, 230)).at(-350, 22, TopLeft);
  auto clip =
      newCusScrollView({.horizontalScrollDisabled = true, .verticalScrollDisabled = true, .isBounceEnabled = true});
  hold.insertWithTag("_scrollView2", std::move(clip)).at(-350, -22, TopLeft).sized(700, 275);
}

/// A ship's screen, with one strip for the player's own ship and one for another's. The origin is the canvas's centre.
Prefab createShipInfoView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {20, 20, 20, 20}, 750, getRelativeOffsetHeight(1334)}))
      .at(0, -667, Top);
  root.insertWithTag("img_580", newSprite9Image({"assets/image/scene2/trade/bg/6.png", {5, 5, 5, 5}, 735, 715}))
      .at(0, -55, Top);
  addShipTopPlate(root);
  addPlunderRecords(root);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0, -330);
  auto picture = middle.insertWithTag("_gShipImg", newGroup());
  picture.insertWithTag("imgSea", newSprite9Image({"assets/image/scene2/trade/bg/3.jpg", {5, 5, 5, 5}, 720, 520}));
  picture.insertWithTag("_container", newContainer(720, 520));
  addOwnShipStrip(middle);
  addOtherShipStrip(middle);

  addHold(root);
  return root;
}

/// Goods in the hold; they lie to the left of and above the origin.
Prefab createMyStoreItemView() {
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(-267, -91);
  root.insertWithTag("_txtName", newText({.text = "西瓜", .size = 22, .color = color::orange})).at(-190, -132, Left);
  auto addPrice = [&](std::string_view name, std::string_view label, std::string_view value, Num y) {
    root.insertWithTag(Joined("txt", name), newText({.text = label, .size = 22})).at(-190, y, Left);
    root.insertWithTag(Joined("img", name), newImage(kGoldIcon)).at(-112, y).scaled(0.7);
    root.insertWithTag(Joined("_txt", name), newText({.text = value, .size = 22})).at(-90, y, Left);
  };
  addPrice("Single", "成本：", "10", -90);
  addPrice("Total", "总价：", "10000", -62);
  return root;
}

/// A plunder record, centred on its origin.
Prefab createWrestInfo() {
  Prefab root;
  root.insertWithTag("_txtName", newText({.text = "昵称八个字的玩家（1区，联盟昵称联盟）", .size = 22}))
      .at(-290, 0, Left);
  root.insertWithTag("_txtTime", newText({.text = "12:42:26", .size = 22, .color = families::kOwnLineGreen}))
      .at(330, 0, Right);
  root.insertWithTag("_imgLine", newImage(kSeparator)).at(0, 33);
  families::addNumberedRankBadge(root, -325, {229, 229, 229});
  return root;
}

/// A sabotage prop, centred on its origin. The button and the notice about allies share one spot.
Prefab createTroubleItemView() {
  constexpr std::string_view kEffect = "效果:行驶速度-100，持续1小时\nText Label";
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(-255, 0);
  root.insertWithTag("_txtName", newText({.text = "一级水手", .size = 20, .color = color::orange})).at(-170, -40, Left);
  root.insertWithTag("_txtNum", newText({.text = "数量:555", .size = 20})).at(-170, 0, Left);
  root.insertWithTag("_rTxtEffect", newRichText({.text = kEffect, .size = 20, .width = 484})).at(-170, 18, TopLeft);
  root.insertWithTag("_btnTrouble", common::btn_yellow::createBtn()).at(250, -14);
  root.insertWithTag("_txtNoTrouble", newText({.text = "无法争夺盟友", .color = color::warning})).at(250, -20);
  root.insertWithTag("_imgLine", newImage(kSeparator)).at(0, 74);
  return root;
}

/// A label and its value, which meet at `x`; `name` ends the tags of both.
void addUpgradeLine(Handle parent, std::string_view name, std::string_view label, std::string_view value, double x,
                    Num y) {
  constexpr Color kInk{38, 28, 26};
  parent.insertWithTag(Joined("txt", name), newText({.text = label, .size = 20, .color = kInk})).at(x, y, Right);
  parent.insertWithTag(Joined("_rTxt", name), newRichText({.text = value, .size = 20, .color = kInk}))
      .at(x + 5, y, Left);
}

/// The ship before and after an upgrade, full screen around the origin.
Prefab createUpEffectView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/trade/bg/5.png")).sized(750, 1624);
  auto title = root.insertWithTag("gTitle", newGroup()).at(0, -465);
  title.insertWithTag("imgTitle", newImage("assets/image/scene2/trade/title/7.png"));

  auto before = root.insertWithTag("_gCusShip", newGroup()).at(0, -175);
  auto oldValues = before.insertWithTag("gInfo", newGroup()).at(-42.86, -20);
  auto oldLines = oldValues.insertWithTag("gText", newGroup()).at(0, -111);
  addUpgradeLine(oldLines, "Wrest", "被争夺概率:", "90%", -110, 23);
  addUpgradeLine(oldLines, "Speed", "单程航行时间:", "90分钟", -110, 0);
  auto oldLevel = oldValues.insertWithTag("_gLv1", newGroup()).at(275, -103.18);
  oldLevel.insertWithTag("imgBg", newImage("assets/image/scene2/trade/other/imgRed.png"));
  before.insertWithTag("_gShip1", newGroup()).at(30, 0);

  auto arrow = root.insertWithTag("_gArrow", newGroup()).at(0, 39);
  arrow.insertWithTag("imgArrow", newImage("assets/image/scene2/trade/other/arrow3.png"));

  auto after = root.insertWithTag("_gNextShip", newGroup()).at(0, 240);
  auto newValues = after.insertWithTag("gInfo", newGroup()).at(-14, -35);
  addUpgradeLine(newValues, "NextWrest", "被争夺概率:", "90%", -139, -52);
  addUpgradeLine(newValues, "NextSpeed", "单程行驶时间:", "90分钟", -139, -75);
  auto newLevel = newValues.insertWithTag("_gLv2", newGroup()).at(245, -76.28);
  newLevel.insertWithTag("imgBg", newImage("assets/image/scene2/trade/other/imgGray.png"));
  after.insertWithTag("_gShip2", newGroup());
  return root;
}

/// The popup of sabotage records, centred on its origin.
Prefab createTroubleInfoView() {
  constexpr families::RankColumn kHeads[] = {
      {"_txtIndex", "序号", -268},
      {"_txtName", "玩家昵称", -110},
      {"_txtSpeed", "行驶速度", 80},
      {"_txtTime", "持续时间", 230},
  };
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/scene/battlefield/bg/bigBg.png", {103, 234, 103, 234}}))
      .height(800);
  root.insertWithTag("imgPanel", newSprite9Image({"assets/image/scene/battlefield/bg/bg17.png", {296, 217, 296, 217}}))
      .at(0, 26)
      .height(650);
  auto title = root.insertWithTag("gTitle", newGroup()).at(0, -363);
  title.insertWithTag("imgTitleBg", newImage("assets/image/scene/horseRace/image/image20.png"));
  title.insertWithTag("imgTitle", newImage("assets/image/scene2/trade/title/6.png"));
  root.insertWithTag("_btnClose", newOverButton(families::kClassicCloseButton)).at(295.91, -363);

  auto heads = root.insertWithTag("gTop", newGroup()).at(0, -268);
  heads.insertWithTag("rectBg", newRect({659, 60, color::black})).at(0, 1);
  families::addRankTexts(heads, kHeads, {.color = {237, 190, 0}});
  root.insertWithTag("_txtNoInfo", newText({.text = "暂无捣乱信息", .size = 28, .color = color::name})).at(0, 45);
  return root;
}

/// The scroll view that lies over that popup, from the same origin.
Prefab createTroubleScrollView() {
  Prefab root;
  root.insertWithTag("_cusScrollView", newVerticalScrollView(655, 580)).at(-327.5, -236, TopLeft);
  return root;
}

/// A sabotage record, centred on its origin.
Prefab createTroubleInfoItemView() {
  Prefab root;
  root.insertWithTag("_txtName", newText({.text = "一二三四五六七八"})).at(-110, 0);
  root.insertWithTag("_txtSpeed", newText({.text = "-200"})).at(80, 0);
  root.insertWithTag("_txtTime", newText({.text = "00:00:30", .color = color::green})).at(230, 0);
  families::addRankRowLine(root, families::kClassicRowLine).at(0, 30);
  families::addRankBadge(root, -268).insertWithTag("_txtIndex", newText({.text = "100"}));
  return root;
}

}  // namespace

FABS_MODULE(createShipInfoView, createMyStoreItemView, createWrestInfo, createTroubleItemView, createUpEffectView,
            createTroubleInfoView, createTroubleScrollView, createTroubleInfoItemView);
// "Its content is laid out around an origin 667 below the top edge of the screen, on the centre line".
FABS_PLACE(at(375, 667), createShipInfoView);
// The upgrade overlay is laid out on its origin, its 750 x 1624 background there; the sabotage popup's own frame is
// centred on its origin, and the records' scroll view lies over it, laid out about the same origin.
FABS_PLACE(popup, createUpEffectView, createTroubleInfoView, createTroubleScrollView);
// "Which of the hold's two views takes the goods items (`createMyStoreItemView`) and which the sabotage props
// (`createTroubleItemView`)" is left open, "a row's or item's origin being its centre": each is shown alone.
FABS_PLACE(row, createMyStoreItemView, createTroubleItemView);
// The "scroll view for the sabotage records": "a row centred on the scroll view's middle (327.5 from its left edge)
// lines up with" the headers.
FABS_PLACE(in("createTroubleScrollView", "_cusScrollView").onCentreLine(), createTroubleInfoItemView);
// `_scrollViewInfo` "holds `createWrestInfo` rows", each centred on its origin and spanning "from its rank cell at x
// −325 to the time ending at x 330" about the popup's centre line, which is the view's middle.
FABS_PLACE(in("createShipInfoView", "gInfo/_scrollViewInfo").onCentreLine(), createWrestInfo);
}  // namespace assets::fabs::active::tradeView::tradeViewFabs
