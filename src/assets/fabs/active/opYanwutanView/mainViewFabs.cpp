// The screens of the op yanwutan war.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campViews.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warCityDetail.hpp"
#include "assets/fabs/common/families/warReport.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::opYanwutanView::mainViewFabs {
namespace {

void addSendGroup(Handle help) {
  auto send = help.insertWithTag("_gSend", newGroup()).at(375, getRelativeOffsetY(1060));
  send.insertWithTag("_btnSendThree", newTintButton("assets/newImage/scene/yanwutan/image/img7.png"));
  auto sent = send.insertWithTag("_gHaveSend", newGroup());
  sent.insertWithTag("_txtHaveSend", newRichText({.width = 220, .color = color::name, .align = 0.5})).at(0, 70);
  auto notSent = send.insertWithTag("_gNoSend", newGroup());
  notSent.insertWithTag("img_7", newImage("assets/newImage/scene/yanwutan/image/img9.png")).at(0, 70);
  notSent.insertWithTag("_txtSend", newRichText()).at(0, 70);
  send.insertWithTag("_txtSend2", newRichText({.size = 22, .color = color::name})).at(-95, 125);
  send.insertWithTag("_txtSend3", newRichText({.size = 22, .color = color::name})).at(95, 125);
}

void addHelpPanel(Handle root) {
  auto help = root.insertWithTag("_gHelp", newGroup());
  help.insertWithTag("_imgThreeBg", newImage("assets/newImage/scene/yanwutan/bg/bg16.jpg"))
      .at(375, 812)
      .sized(750, 1624);
  auto intro = help.insertWithTag("_gHelpIntro", newGroup());
  intro.insertWithTag("img_1_0", newImage(families::kTipPlate)).at(375, 400).height(160);
  intro.insertWithTag("_txtIntro", newRichText({.width = 660, .color = color::name, .yDis = "4"})).at(375, 400);
  addSendGroup(help);
  help.insertWithTag("_imgCenterVS", newImage("assets/newImage/scene/yamen/bg/3.png")).at(375, 720).scaled(0.9);
  auto bubble = help.insertWithTag("_gHelpEnter", newGroup()).at(550, 555);
  bubble.insertWithTag("img_6", newImage("assets/image/chat/chat19.png"));
  bubble.insertWithTag("_txtHelpEnter", newRichText({.size = 26, .width = 290, .align = 0.5, .yDis = "10"})).at(0, -8);
}

void addMiddleTip(Handle root) {
  auto tip = families::addMiddleTipPlate(root);
  tip.insertWithTag("_txtMiddleTip1", newText({.text = "xxxxxxxxxxxxx", .size = 26, .width = 650, .align = "center"}))
      .at(0, -58);
  tip.insertWithTag("_txtMiddleTip2", newRichText({.text = "", .size = 26, .width = 650, .align = 0.5})).at(0, -12);
  tip.insertWithTag("_txtMiddleTip3", newText({.text = "xxxxxxxxxxxx", .size = 26, .color = color::green})).at(0, 34);
}

void addHelpIcon(Handle start) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/yanwutan/image/img13.png";
  constexpr std::string_view kEmptyPlace = "assets/newImage/scene/yanwutan/image/img21.png";
  auto icon = start.insertWithTag("_gHelpIcon", newGroup()).at(620, getRelativeOffsetY(-430)).hidden();
  icon.insertWithTag("img_128", newImage("assets/newImage/scene/yanwutan/image/img12.png"));
  icon.insertWithTag("img_129", newImage(kOrnament)).at(-85, -55).mirrored();
  icon.insertWithTag("img_129_0", newImage(kOrnament)).at(85, -55);
  icon.insertWithTag("_bmHelpIcon", newBMText({.size = 26, .font = font::title})).at(0, -55);
  icon.insertWithTag("imgDefaultIcon1", newImage(kEmptyPlace)).at(-55, 18).scaled(0.85);
  icon.insertWithTag("imgDefaultIcon2", newImage(kEmptyPlace)).at(55, 18).scaled(0.85);
  icon.insertWithTag("_gSerIcon1", newGroup()).at(-55, 18).scaled(0.85);
  icon.insertWithTag("_gSerIcon2", newGroup()).at(55, 18).scaled(0.85);
}

/// Its origin stays on the design canvas's bottom edge; each of its groups follows the screen's.
void addStartPanel(Handle root) {
  auto start = root.insertWithTag("_gStart", newGroup()).at(0, 1334);
  families::addVisitGroup(start, "gVisit", 1).at(75, getRelativeOffsetY(-170));

  auto send = start.insertWithTag("_gBtnSend", newGroup()).at(75, getRelativeOffsetY(-315));
  send.insertWithTag("_btnSend", newOverButton("assets/newImage/common/button/btn73.png")).at(2, 0);
  send.insertWithTag("_bmSend", newBMText({.size = 56, .font = font::btnTitle, .charSpace = -4})).at(0, 45);

  auto tip = start.insertWithTag("_gNoServantTip", newGroup()).at(610, getRelativeOffsetY(-255));
  tip.insertWithTag("img_119", newImage("assets/image/button/btn202.png")).scaled(0.9);
  tip.insertWithTag("_txtNoServantTip", newRichText({.size = 22, .width = 200, .align = 0.5})).at(10, 6);

  families::addServantPlace(start).at(200, getRelativeOffsetY(-694));
  addHelpIcon(start);
  auto bubble = families::addServantBubble(start, natural).at(375, getRelativeOffsetY(-434));
  bubble.child("_rtxtFightNum").at(0, -14);
}

/// War view, full screen. It opens on the help panel, with the map hidden.
Prefab createWarView() {
  Prefab root;
  auto map = root.insertWithTag("_gMap", newGroup()).hidden();
  families::addMapColumn(map.insertWithTag("gMap", newGroup()).at(375, 0), {"imgTop", "gLoopMap", "imgDown"});
  map.insertWithTag("_gCity", newGroup());
  addHelpPanel(root);
  root.insertWithTag("_gShadow", newGroup()).at(375, getRelativeOffsetY(1334));
  addMiddleTip(root);
  addStartPanel(root);
  families::addChatPlace(root);
  families::addAttackGroup(root);
  families::addLimitAndRankPlace(root);
  root.insertWithTag("_gDownNotice", newGroup());
  families::addWarTitle(families::addWarTopBar(root));
  families::addDetailButton(root);
  return root;
}

/// The player's own city on the map, in screen coordinates.
Prefab createCsMapView() {
  Prefab root;
  auto city = root.insertWithTag("_gCIty", newGroup()).at(375, 480);
  auto picture = city.insertWithTag("gImg", newGroup()).at(0, 90);
  picture.insertWithTag("img_1259", newImage("assets/newImage/scene/yanwutan/city/imgMyCity.png"));
  city.insertWithTag("_gEffectFireBall", newGroup()).at(10, 90);
  auto plate = city.insertWithTag("gInfo", newGroup()).at(4, 198);
  plate.insertWithTag("imgBg", newSprite9Image({art::plate, {8, 126, 8, 121}}));
  plate.insertWithTag("_txtNum", newRichText());
  root.insertWithTag("_gEffect", newGroup());
  return root;
}

/// The city and its players, full screen.
Prefab createCityDetailView() {
  constexpr double kListTop = 375;
  Prefab root;
  families::addCityDetailBackdrop(root);
  auto picture = families::addCityInfo(root, "gTopInfo", "gImgCity");
  picture.insertWithTag("imgBuild", newImage("assets/newImage/scene/yanwutan/cityIcon/imgMyCity.png"));
  families::addInkLines(root.child("gTopInfo"), {"_rtxt1", "_rtxt2"}, {families::kCityLinesX, 32}, 44, 24);
  families::addCityPlayerList(root, 660).at(375, kListTop);
  root.insertWithTag("_gCombox", newGroup()).at(590, kListTop - 28);
  families::addCityDetailControls(root);
  families::addWarTitle(root.exposed("_gTitle"));
  families::addOwnCityPanel(root, "gMyInfo", {.tag = "gRank", .imageTag = "imgBg"});
  return root;
}

/// Battle report popup, hanging from its origin.
Prefab createBattleReportView() {
  Prefab root = families::warReportPopup();
  root.insertWithTag("_txtReportNo", newRichText({.size = 26})).at(0, families::kWarReportMiddle);
  return root;
}

/// A row of the battle report popup, from its top-left corner.
Prefab createBattleDefendItem() { return families::warDefendRow(); }

/// A player of the city, from its top-left corner.
Prefab createPlayerItem() { return families::cityPlayerRow(); }

/// One of that player's servants, from its top-left corner.
Prefab createServantItem() { return families::cityServantRow(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A row for `_gTopRank`, centred on its origin.
Prefab createTopRankItem() { return families::richTopRankRow(); }

}  // namespace

FABS_MODULE(createWarView, createCsMapView, createCityDetailView, createBattleReportView, createBattleDefendItem,
            createPlayerItem, createServantItem, createRankViewItem, createTopRankItem);
// The war view, the activity's full-screen main screen, its root's origin the top-left corner of the design canvas; and
// the city detail screen over a full-screen backdrop.
FABS_PLACE(screen, createWarView, createCityDetailView);
// One defend row, about 640 wide and 160 high, its origin at the row's top left.
FABS_PLACE(in("createBattleReportView", "_cusListView").box(640, 160), createBattleDefendItem);
// "The rich-text top-rank row, exactly as" the op rank board's, "750 wide and 35 high" on "an invisible 750 x 35 touch
// area" centred on its origin, which the war view's `_gTopRank` takes.
FABS_PLACE(in("createWarView", "_gTopRank").box(750, 35, 375, 17.5), createTopRankItem);
// "The player row and the servant row of the same layout as the yanwutan war's", each drawn from its top-left corner.
// The player row is the yanwutan war's, "a card 170.4 high, centred 345.35 from the row's left edge": a row 690.7 wide.
FABS_PLACE(in("createCityDetailView", "_cusList").box(690.7, 0).origin(0, 0), createPlayerItem);
// The servant row's separator keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createPlayerItem", "_cusList2").origin(0, 0), createServantItem);
// "One city of the op yanwutan war's map, its group standing on the design canvas's centre line, below the root's
// origin", in the map's city holder.
FABS_PLACE(in("createWarView", "_gMap/_gCity"), createCsMapView);
// The war's rank row, 630 by 65 and centred on its origin, which the controller lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The battle report hangs below the root's origin in the 1166-high frame.
FABS_PLACE(centred, createBattleReportView);
}  // namespace assets::fabs::active::opYanwutanView::mainViewFabs
