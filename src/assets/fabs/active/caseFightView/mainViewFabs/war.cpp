// The case fight's main screen, and the cases, desks and ranks that stand on it.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::caseFightView::mainViewFabs {
namespace {

constexpr std::string_view kInfoPlate = "assets/newImage/scene/caseFight/img/img9.png";

void addVisitControl(Handle root) {
  auto visit = root.insertWithTag("_gVisit", newGroup()).at(82.2876, getRelativeOffsetY(1117.296));
  visit.insertWithTag("_btnVisit", newTintButton("assets/newImage/scene/caseFight/cn/cn_btn_ajxx.png"));
  auto badge = visit.insertWithTag("_gNum", newGroup()).at(42, -38);
  badge.insertWithTag("imgBadge", newImage("assets/image/other/numtip.png"));
  badge.insertWithTag("_txtNum", newText({.text = "0", .size = 30, .color = {161, 77, 53}}));
}

void addServant(Handle root) {
  auto tip = root.insertWithTag("_gNoServantTip", newGroup()).at(653.1323, getRelativeOffsetY(1081.641));
  tip.insertWithTag("imgBubble", newImage("assets/image/button/btn38.png"));
  tip.insertWithTag("_txtNoServantTip", newRichText({.size = 20, .width = 158.9387, .align = 0.5}));
  families::addServantPlace(root).at(308.1868, getRelativeOffsetY(474.58));
  auto speech =
      root.insertWithTag("_gServantTip", newGroup()).at(0.6256 * W(), getRelativeOffsetY(945.5138)).scaled(0.8);
  const Sprite9Options bubble{art::bubble, {46, 67, 46, 82}, 304.0455, 126.7497};
  speech.insertWithTag("_imgServantTip", newSprite9Image(bubble)).mirrored();
  speech.insertWithTag("_rtxtServantTalk", newRichText({.size = 28, .width = 265.0255, .anchorX = 0.5009})).at(0, -12);
}

void addAttackControl(Handle root) {
  auto attack = families::addAttackButton(root, newTintButton("assets/newImage/common/button/btn65.png"));
  attack.at(655.4, getRelativeOffsetY(1203.33)).child("_rectAtk").sized(190.1174, 64.8227);
  attack.insertWithTag("_imgAttack", newImage("assets/newImage/common/tip/tip57.png"));
  attack.insertWithTag("_imgAttackExtra", newImage("assets/newImage/common/tip/tip56.png"));
  attack.insertWithTag("_imgAttackRandom", newImage("assets/newImage/common/tip/tip58.png"));
  attack.insertWithTag("_imgNoSer", newImage("assets/newImage/common/tip/tip59.png"));
  attack.insertWithTag("_txtCountDown", newText({.text = "11:11:22", .size = 26, .color = {108, 240, 0}}));
}

void addMiddleNotice(Handle root) {
  auto notice = root.insertWithTag("_gMiddleTip", newGroup()).at(0.5 * W(), 0.5 * H()).hidden();
  notice.insertWithTag("gMask", newGroup());
  auto notStarted = notice.insertWithTag("_gNoStart", newGroup());
  notStarted.insertWithTag("imgBg", newImage(families::kTipPlate)).at(0, -20).height(135.1015);
  auto ended = notice.insertWithTag("_gEnd", newGroup());
  ended.insertWithTag("imgBg", newImage("assets/newImage/scene/chuhanBattle/bg/bg2.png")).at(0, -20);
  ended.insertWithTag("imgTitle", newImage("assets/newImage/scene/chaotangBattle/cn/title1.png")).at(0, -115);
  notice.insertWithTag("_txtMiddleTip1", newRichText({.text = "xxxxxxxx", .size = 26, .width = 352.3881, .align = 0.5}))
      .at(0, -27.06, Bottom);
  notice.insertWithTag("_txtMiddleTip2", newRichText({.text = "xxxxxxxx", .size = 26})).at(0, -13.06, Top);
}

/// The war, full screen. The cases that the controller stacks in `_gDesk` are its background.
Prefab createWarView() {
  Prefab root;
  auto map = root.insertWithTag("_gMap", newGroup());
  map.insertWithTag("_gDesk", newGroup());
  map.insertWithTag("_gPeople", newGroup());
  root.insertWithTag("_gTopAnim", newGroup());
  root.insertWithTag("_imgTouchMask", newTouchArea(750, getRelativeOffsetHeight(1165.961))).at(0, 71.70007, TopLeft);
  addVisitControl(root);
  addServant(root);
  addAttackControl(root);
  root.insertWithTag("imgTop", newImage("assets/newImage/scene/caseFight/img/img11.png"))
      .at(375, 0, Top)
      .sized(750, 439);
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 227.58);
  addMiddleNotice(root);
  root.insertWithTag("_gCmb", newGroup()).at(629.6154, 383.93);
  root.insertWithTag("_gDownNotice", newGroup());
  auto bar = root.insertWithTag("_gTitle", common::topView7::createTopView()).at(375, 38.99976);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/caseFight/cn/cn_mazy.png"));
  return root;
}

/// The head case with its one large desk, from its top-left corner.
Prefab createCaseItemTop() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/caseFight/img/img3.jpg")).anchor(TopLeft).sized(750, 686);
  auto title = root.insertWithTag("gTitle", newGroup()).at(375, 448);
  title.insertWithTag("imgTitle", newImage("assets/newImage/scene/caseFight/cn/cn_caseTitle1.png")).sized(199, 27);
  title.insertWithTag("imgPlate", newSprite9Image({kInfoPlate, {8, 15, 8, 15}, 217.377})).at(0, 33);
  title.insertWithTag("_txtCaseInfo", newRichText({.size = 20})).at(0, 32);

  auto desk = root.insertWithTag("DeskInfo", newGroup()).at(376.6196, 677.7);
  const Sprite9Options deskArt{"assets/newImage/scene/caseFight/img/img8.png", {14, 24, 14, 26}, 252.0207};
  desk.insertWithTag("gBg", newGroup()).insertWithTag("_imgBg", newSprite9Image(deskArt)).at(0, -22);
  desk.insertWithTag("_gEffect", newGroup()).at(0, -113).scaled(1.6);
  desk.insertWithTag("_rect", newTouchArea(344.2764, 258.7798)).anchor(Bottom);
  auto window = desk.insertWithTag("containerHead", newContainer(750, 222.0091)).at(0, -90.33, Bottom);
  window.insertWithTag("_gHead", newGroup()).at(0, 111.0045).scaled(0.3);
  desk.insertWithTag("_txtName", newText({.size = 20})).at(0, -11);
  desk.insertWithTag("_txtWinNum", newText({.size = 20, .color = color::orange})).at(0, -32.01);
  desk.insertWithTag("_gLock", newGroup()).at(-56.4273, -32.01);
  return root;
}

/// A floor with the slots `g1` to `g4` of a row of desks.
void addDeskRow(Handle parent, Point place) {
  constexpr Point kSlots[] = {{-100, 3.5171}, {64.5, 3.5171}, {332.92, 3.517}, {492.52, 3.5171}};
  parent.insertWithTag("_gImgGround", newGroup()).scaled(1, 1.05);
  auto row = parent.insertWithTag("_gInfo", newGroup()).at(place);
  for (int i = 1; Point slot : kSlots) row.insertWithTag(Joined("g", i++), newGroup()).at(slot);
}

struct TitledCase {
  Num titleY, plateY, infoY, floorY;
  Point desks;
};

Prefab titledCase(const TitledCase& look) {
  Prefab root;
  auto head = root.insertWithTag("_gPF", newGroup());
  head.insertWithTag("_gImgPf", newGroup());
  head.insertWithTag("_gTitle", newGroup()).at(375, look.titleY);
  head.insertWithTag("imgPlate", newSprite9Image({kInfoPlate, {9, 15, 9, 15}, 232.3047})).at(375, look.plateY);
  head.insertWithTag("_txtInfo2", newRichText({.size = 20, .color = {255, 244, 222}})).at(375, look.infoY);
  addDeskRow(root.insertWithTag("_gDown", newGroup()).at(0, look.floorY), look.desks);
  return root;
}

/// A case's title over its first row of desks, from its top-left corner.
Prefab createCaseItemMid2() {
  return titledCase({.titleY = 84.41, .plateY = 117, .infoY = 116, .floorY = 237, .desks = {178.1696, 104}});
}

/// The same with its title a little higher.
Prefab createCaseItemMid5() {
  return titledCase(
      {.titleY = 80.4098, .plateY = 113.0002, .infoY = 112.0005, .floorY = 236, .desks = {178.1699, 103}});
}

/// A further row of desks, from its top-left corner.
Prefab createCaseItemMid3() {
  Prefab root;
  addDeskRow(root, {178.1696, 103});
  return root;
}

/// A row of desks with a second floor picture in front of them, from its top-left corner.
Prefab createCaseItemMid4() {
  Prefab root;
  addDeskRow(root, {178.1698, 101});
  root.insertWithTag("_gImgGround2", newGroup()).at(0, 146);
  return root;
}

/// A desk and its holder, around the slot's origin.
Prefab createDeskInfo() {
  Prefab root;
  root.insertWithTag("_gEffect", newGroup()).at(0, -44);
  root.insertWithTag("_gBg", newGroup()).at(0, -26);
  root.insertWithTag("_gHead", newGroup()).at(0, -51).scaled(0.5);
  root.insertWithTag("_imgBgIndex", newImage("assets/newImage/scene/caseFight/img/img10.png"))
      .at(0, -35, Top)
      .height(16.4);
  root.insertWithTag("_txtIndex", newText({.text = "WWWWW", .size = 20, .color = color::yellow})).at(0, -27);
  root.insertWithTag("_txtName", newText({.size = 20, .color = color::body})).at(0, 21);
  root.insertWithTag("_txtWinNum", newText({.size = 20, .color = color::orange})).at(0, -3);
  root.insertWithTag("_gLock", newGroup()).at(-51.0491, -3);
  return root;
}

/// Top-rank panel of the war screen, laid out about its origin. Its design lists the panel's tip "at the origin", where
/// the yanwutan war's panel centres it above: the war screen's own table holds over its words that all else is as
/// there, so the tip stands on the origin, between the heads and the rows.
Prefab createTopRankView() {
  return families::expandableTopRankPanel({
      .tabs = {.leftTitle = families::kPersonalTabTitle, .rightTitle = families::kAllianceTabTitle},
      .header = families::RankHeader::tabs,
      .tipY = 0,
  });
}

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

/// Welcomes a player who has joined: a figure rises from behind a banner on the origin.
Prefab createJoinSuccessView() {
  constexpr double kWindowHeight = 471.2707;
  Prefab root;
  auto window = root.insertWithTag("containerRole", newContainer(750, kWindowHeight)).at(0, 48.9744, Bottom);
  window.insertWithTag("_gRole", newGroup()).at(0, kWindowHeight / 2 - 30);
  auto speech = root.insertWithTag("_gTalk", newGroup()).at(132.8499, -338.8397);
  speech.insertWithTag("_imgBgChat", newImage("assets/image/chat/chat22.png")).scaled(0.76);
  speech.insertWithTag("_rtxtTalk", newRichText({.size = 22, .width = 201.291})).at(0, -12);
  root.insertWithTag("imgPanel", newSprite9Image({art::banner, {416, 46, 0, 46}, 750, 421.362})).at(0, -247, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title101.png")).at(0, -76.63);
  root.insertWithTag("_rtxt1", newRichText()).at(0, 38.0001);
  root.insertWithTag("_rtxt2", newRichText()).at(0, 92.0001);
  return root;
}

}  // namespace

FABS_MODULE(createWarView, createCaseItemTop, createCaseItemMid2, createCaseItemMid5, createCaseItemMid3,
            createCaseItemMid4, createDeskInfo, createTopRankView, createTopRankItem, createJoinSuccessView);
// The war, "full screen on the design canvas, with the top bar `topView7`"; the case items in `_gDesk` make its
// picture.
FABS_PLACE(screen, createWarView);
// The joined popup's 750-wide panel runs from 247 above the origin to 174 below it; the figure rises above.
FABS_PLACE(popup, createJoinSuccessView);
// "The case items that the controller stacks into the map", the first at the map's origin: "the head case item of the
// map, 750 wide and 686 high", its background "anchored at its top-left corner at the item's origin".
FABS_PLACE(in("createWarView", "_gDesk").box(750, 686), createCaseItemTop);
// The middle case items, "750 wide", their centre line at x 375: each spans 750 right of its origin, as high as it
// draws.
FABS_PLACE(in("createWarView", "_gDesk").box(750, 0), createCaseItemMid2, createCaseItemMid3, createCaseItemMid4,
           createCaseItemMid5);
// "A desk, placed by the controller in a slot of a middle case item", the four "desk slots" `g1` to `g4` of its
// `_gInfo`: the first slot here, at whose origin the desk stands.
FABS_PLACE(in("createCaseItemMid2", "_gDown/_gInfo/g1"), createDeskInfo);
// `_gTopRank` "takes the top-rank panel", "placed by the controller in the war screen's `_gTopRank`", and its rows,
// "618 wide and 30 high", go into its row group.
FABS_PLACE(in("createWarView", "_gTopRank"), createTopRankView);
// The row group `_gItem`, "empty; at y −73", "takes the rows", and a row's touch area is "618.0585 × 30 centred on the
// origin". Where in the group the controller sets the first row the design doesn't say: the row stands centred on the
// group's origin until the controller lays the rows out.
FABS_PLACE(in("createTopRankView", "_gItem").centredOnOrigin(), createTopRankItem);
}  // namespace assets::fabs::active::caseFightView::mainViewFabs
