// The popups and rows that team events share. A popup's origin is its title plate unless it says otherwise.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"

namespace assets::fabs::common::commonTeamFabs {
namespace {

constexpr std::string_view kNamePlate = "assets/image/scene/horseRace/image/image22.png";
constexpr std::string_view kSearchPlate = "assets/newImage/scene/newFeast/image9/1.png";

Owned newSearchPlate(Num width) { return newSprite9Image({kSearchPlate, {13, 46, 13, 46}, width, 43.7191}); }

/// Founding a team, in screen coordinates.
Prefab createFoundTeam() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox426::createCommonBox426()).at(372.6754, 492.2042);
  frame.insertWithTag("img_142", newImage("assets/newImage/common/title/cn_title38.png"));
  root.insertWithTag("imgBg", newPanel(668, 230)).at(372.6754, 552.2045, Top);

  auto name = root.insertWithTag("_gInput", newGroup()).at(373.9593, 631.2144);
  name.insertWithTag("imgPlate", newImage(kNamePlate));
  name.insertWithTag("_textField", newTextField(30, 438.402, 42.8994));
  name.insertWithTag("_btnTestName", newTintButton("assets/image/scene2/newCreateRole/btn1.png")).at(275, 0);
  root.insertWithTag("_gRandom", newGroup())
      .at(375.0001, 720.8911)
      .insertWithTag("_txtTip", newText({"允许随机加入"}))
      .at(-115, 0);
  root.insertWithTag("_btnCreate", newBtn_yellow::createBtn()).at(222.6777, 830.2051);
  root.insertWithTag("_btnCancel", newBtn_red::createBtn()).at(522.6759, 830.2051);
  return root;
}

/// The search line, with its entry and button at the given heights, over the table of teams.
void addSearchBody(Handle root, Num entryY, Num buttonY, const TextOptions& emptyCase) {
  root.insertWithTag("img1", newPanel(668, 135.0614)).at(0, 56.974, Top);
  root.insertWithTag("img2", newPanel(668, 658.4834)).at(0, 215.8736, Top);
  root.insertWithTag("imgPlate", newSearchPlate(233.4724)).at(27.4236, entryY);
  root.insertWithTag("_textField", newTextField(20, 195.3965, 29.4846)).at(27.4236, entryY);
  root.insertWithTag("_btnSearch", newBtn_yellow::createBtn()).at(241.3795, buttonY);
  root.insertWithTag("_dTableView", newDelayTableView({648, 622})).at(0, 233.9019, Top);
  root.insertWithTag("_txtNoTip", newText(emptyCase)).at(0, 531.7673);
}

/// Searching for a team on a server from a drop-down list.
Prefab createSearchTeam() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox946::createCommonBox946());
  frame.insertWithTag("img_16", newImage("assets/newImage/common/title/cn_title39.png"));
  addSearchBody(root, 121.9944, 124.6608, {"暂无可加入队伍"});

  auto chooser = root.insertWithTag("gSelectArea", newGroup()).at(-2.5792, 120.8675);
  chooser.insertWithTag("imgPlate", newSprite9Image({kSearchPlate, {15, 39, 15, 39}, 132.4794})).at(-300, -20, TopLeft);
  chooser.insertWithTag("_rtxtAreaValue", newRichText({.text = "999区", .color = {201, 191, 179}})).at(-234, 1);
  auto dropDown = chooser.insertWithTag("_gAreaScroll", newGroup()).at(-302, 24);
  dropDown.insertWithTag("_imgAreaScroll", newDropDownPlate(137.7921, 120)).anchor(TopLeft);
  dropDown.insertWithTag("_dTableViewArea", newDelayTableView({138, 141})).anchor(TopLeft);
  chooser.insertWithTag("_btnArea", newButton({"assets/newImage/common/button/btn40.png"})).at(-140, 1);
  return root;
}

/// Searching for a team on a server that is typed in.
Prefab createSearchTeam2() {
  constexpr double kLineY = 124.5047;
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946()).insertWithTag("_bm_title", newPopupTitle(48));
  addSearchBody(root, kLineY, kLineY, {.text = "none", .color = color::grey});
  root.insertWithTag("_txt_areaTip", newText({.text = "222", .color = color::body})).at(-297.1373, kLineY, Left);
  root.insertWithTag("imgAreaPlate", newSearchPlate(122.0787)).at(-171.908, kLineY);
  root.insertWithTag("_inputPlayArea", newTextField(20, 105.8663, 29.4846)).at(-173.6824, kLineY);
  return root;
}

/// A server of the drop-down, centred on its origin.
Prefab createSelectAreaItem() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png",
                                           {.text = "10001区", .size = 20, .defaultColor = {248, 239, 255}}));
  return root;
}

/// A team that was found, centred on its origin.
Prefab createItemInfo() {
  constexpr double kHeadX = -198.1612, kTextX = -103.9191;
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(668, 163.0105));
  root.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(-290, -48);
  root.insertWithTag("_txtIndex", newText({"1", 20})).at(-290, -48);
  root.insertWithTag("_gHead", newGroup()).at(kHeadX, -16).scaled(0.8);
  root.insertWithTag("imgNameBg", newImage(art::plate)).at(kHeadX, 55).sized(143.9182, 30.7847);
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::orange})).at(kHeadX, 55);
  root.insertWithTag("_txtTeamName", newText({.color = color::orange})).at(kTextX, -49.2861, Left);
  root.insertWithTag("_txtArea", newRichText({.size = 22})).at(kTextX, -11.4997, Left);
  root.insertWithTag("_txtNum", newRichText({.size = 22})).at(kTextX, 14.8044, Left);
  root.insertWithTag("_txtValue", newRichText({.size = 22})).at(kTextX, 41.1085, Left);
  root.insertWithTag("_btnJoin", newBtn_yellow::createBtn()).at(226.8142, 0);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 81.1718);
  return root;
}

/// The one team that a search found.
Prefab createSearchResult() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox426::createCommonBox426());
  frame.insertWithTag("img_142", newImage("assets/newImage/common/title/cn_title40.png"));
  root.insertWithTag("imgBg", newPanel(668, 230)).at(0, 60, Top);
  auto info = root.insertWithTag("gInfo", newGroup());
  auto addLine = [&](std::string_view tag, std::string_view text, Num y) {
    info.insertWithTag(tag, newRichText({text, 22})).at(-274.4313, y, Left);
  };
  addLine("_rtxtName", "name", 106.02);
  addLine("_rtxtNum", "num", 140.0197);
  addLine("_rtxtleader", "leader", 174.0197);
  addLine("_rtxtUserID", "userID", 208.0197);
  addLine("_rtxtValue", "score", 242.0198);
  root.insertWithTag("_btnApply", newBtn_yellow::createBtn()).at(0, 338);
  return root;
}

struct ApplicationTable {
  std::string_view tag;
  Num panelTop = 121.9969, panelHeight = 875.82;
  Num top = 136.2029, height = 847;
};

Prefab applicationList(const ApplicationTable& table) {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox1166::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title42.png"));
  root.insertWithTag("imgBg", newPanel(668, table.panelHeight)).at(0, table.panelTop, Top);
  root.insertWithTag(table.tag, newDelayTableView({650, table.height, 20})).at(0, table.top, Top);
  return root;
}

void addApplicationCount(Handle root) { root.insertWithTag("_rtxtNum", newRichText()).at(-216.2272, 1062); }

void addRefusalAndEmptyCase(Handle root, Num emptyY = 572.5381) {
  root.insertWithTag("_btnRefuse", newBtn_red::createBtn()).at(218.8309, 1062);
  root.insertWithTag("_txtNoTip", newText({.size = 30})).at(0, emptyY);
}

/// The applications, under a line about joining at random.
Prefab createApplyList() {
  Prefab root = applicationList({"_delayTableView"});
  root.insertWithTag("_txtTip", newText()).at(-272.1801, 77.4811, Left);
  addApplicationCount(root);
  addRefusalAndEmptyCase(root);
  return root;
}

/// The applications alone.
Prefab createApplyListNoRondom() {
  Prefab root = applicationList({"_dTableView", 60.9968, 939.5109, 72.2007, 921});
  addApplicationCount(root);
  addRefusalAndEmptyCase(root, 532.1444);
  return root;
}

/// The applications, under an entry and a button to check it.
Prefab createCheckApplyList() {
  Prefab root = applicationList({"_dTableView"});
  root.insertWithTag("_txtTip", newText()).at(-315.1821, 77.4811, Left);
  auto entry = root.insertWithTag("_g_input", newGroup()).at(-97.1121, 77.4811);
  entry.insertWithTag("imgPlate", newImage(kNamePlate)).sized(168.2361, 48.9373);
  entry.insertWithTag("_textField", newTextField(30, 144.0368, 42.8994));
  addApplicationCount(root);
  root.insertWithTag("_btn_check", newBtn_blue::createBtn()).at(245.8031, 77.7011);
  addRefusalAndEmptyCase(root);
  return root;
}

/// An application with the applicant's VIP badge, centred on its origin.
Prefab createApplyItem() { return families::applicationRow({.hasVipSlot = true}); }

/// An application with the applicant's score, centred on its origin.
Prefab createApplyItem2() { return families::applicationRow({.thirdLineTag = "_rtxtScore"}); }

/// A player who may be invited.
Prefab createPlayerDetail() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946()).insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgBg", newPanel(668, 718.6115)).at(0, 61.9749, Top);
  auto window = root.insertWithTag("container_1", newContainer(660, 705.6714)).at(0, 71.2869, Top);
  window.insertWithTag("_g_role", newGroup()).at(0, 30.97391);
  root.insertWithTag("imgNameBg", newImage("assets/image/bg/bg16.png")).at(0, 633.6665);
  root.insertWithTag("imgInfoBg", newImage(art::veil)).at(0, 778.5864, Bottom).sized(662.5835, 95.313).alpha255(148);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::highlight})).at(0, 633.6665);
  root.insertWithTag("_txt_area", newText()).at(-279.1858, 729.9299, Left);
  root.insertWithTag("_txt_team", newText()).at(280.8142, 729.9299, Right);
  root.insertWithTag("_g_vip", newGroup()).at(0, 550.8788);
  root.insertWithTag("_btn_invite", newBtn_yellow::createBtn()).at(0, 839.7048);
  root.insertWithTag("_img_invite", newImage("assets/newImage/common/tip/cn_tip_yyq.png")).at(0, 838.9896);
  return root;
}

}  // namespace

FABS_MODULE(createFoundTeam, createSearchTeam, createSearchTeam2, createSelectAreaItem, createItemInfo,
            createSearchResult, createApplyList, createApplyListNoRondom, createCheckApplyList, createApplyItem,
            createApplyItem2, createPlayerDetail);
// The create-team popup in the 426-high frame, laid out for a root placed at the screen's top-left corner.
FABS_PLACE(screen, createFoundTeam);
// A team row of 668 by 163.0105, built around its centre.
FABS_PLACE(in("createSearchTeam", "_dTableView").box(668, 163.0105, 334, 81.50525), createItemInfo);
// "`_dTableViewArea` takes `createSelectAreaItem` servers", each "one server of the drop-down, at the natural size of
// its art", its button centred on the origin: the table centres it on its centre line.
FABS_PLACE(in("createSearchTeam", "gSelectArea/_gAreaScroll/_dTableViewArea").centredOnOrigin(), createSelectAreaItem);
// "The application lists take `createApplyItem` or `createApplyItem2` rows": "an application row, 172.4582 high at the
// natural width of its background, built around its centre", and the same row with a score line: the table centres
// each on its centre line.
FABS_PLACE(in("createApplyList", "_delayTableView").box(0, 172.4582).centredOnOrigin(), createApplyItem);
// The same row with a score line, in the table "650 by 921".
FABS_PLACE(in("createApplyListNoRondom", "_dTableView").box(0, 172.4582).centredOnOrigin(), createApplyItem2);
// Each popup is built around its origin, where its shared frame (1166, 946 or 426 high) stands and hangs from.
FABS_PLACE(centred, createApplyList, createApplyListNoRondom, createCheckApplyList, createPlayerDetail,
           createSearchResult, createSearchTeam, createSearchTeam2);
}  // namespace assets::fabs::common::commonTeamFabs
