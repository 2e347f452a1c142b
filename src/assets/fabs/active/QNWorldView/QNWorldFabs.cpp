// The QN line's world hub: its map, the role with its skills and buffs, and the hub's popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/worldHub.hpp"
#include "assets/fabs/common/families/worldPopups.hpp"

namespace assets::fabs::active::QNWorldView::QNWorldFabs {
namespace {

constexpr std::string_view kDarkPlate = "assets/newImage/scene/defendCity/bg/img8.png";

void addBottomStrip(Handle bottom, std::string_view tag) {
  bottom.insertWithTag(tag, newImage("assets/newImage/scene/palace/image/image5.png")).anchor(Bottom).sized(750, 67);
}

void addMap(Handle root) {
  auto map = families::addWorldMap(root, "_cusScrollMapView", families::MapScroll::upAndDown).at(0.001, 0);
  map.insertWithTag("imgBg1", newImage("assets/newImage/scene/QNWorld/bg/bg6.jpg")).anchor(TopLeft).sized(750, 1141);
  map.insertWithTag("imgBg2", newImage("assets/newImage/scene/QNWorld/bg/bg7.jpg"))
      .at(0, 1141, TopLeft)
      .sized(750, 1142);

  auto layer = map.insertWithTag("_gAllMap", newGroup());
  auto addBuilding = [&](int number, Point place) {
    const Joined picture("assets/newImage/scene/QNWorld/dynamic/build/", number, ".png");
    return families::addMapBuilding(layer, number, place, newTintButton(picture));
  };
  addBuilding(6, {355.0616, 520.2628}).at(-10.5679, -97.8964);
  layer.insertWithTag("map5", newGroup()).at(173.1381, 814.1266);
  addBuilding(4, {590.2164, 1012.551}).at(-52.2233, -104.4201);
  layer.insertWithTag("map3", newGroup()).at(180.8377, 1222.99);
  addBuilding(2, {565.4326, 1340.805}).at(-28.3682, -66.3195);
  addBuilding(1, {224.5075, 1527.998}).at(6.183, -71.9492);
}

void addRankEntry(Handle bottom) {
  auto rank = bottom.insertWithTag("_gRankBtn", newGroup()).at(278.782, -374.212);
  rank.insertWithTag("_btnRank", newGroup());
  rank.insertWithTag("_rectRankTap", newTouchArea(191.4292, 237.1439)).at(-11.8351, -66.1343);
  rank.insertWithTag("_imgRankRed", newImage(art::redDot)).at(56.6737, -157.9311);
  rank.insertWithTag("imgTimeBg", newImage(kDarkPlate)).at(0, 191.5532).sized(200, 60);
  rank.insertWithTag("_rtxtRankTime", newBodyText({.width = 173.8777, .align = 0.5})).at(0, 190.9561);
}

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  addRankEntry(bottom);
  bottom.insertWithTag("_GroupRole", newGroup());

  auto buff = bottom.insertWithTag("_gBuffBtn", newGroup()).at(145.7668, -212.4339);
  buff.insertWithTag("_btnBuff", newTintButton("assets/newImage/scene/QNWorld/btn/btn3.png"));
  buff.insertWithTag("_bmBuff", newIconCaption(56, "Text")).at(0, 30);

  auto score = bottom.insertWithTag("_gScore", newGroup()).at(-186.1455, -199.7389);
  const Sprite9Options plate{"assets/newImage/scene/QNWorld/language/cn_2.png", {28, 177, 28, 177}, 395.6336};
  score.insertWithTag("img_524", newSprite9Image(plate));
  score.insertWithTag("_rtxtScore", newRichText({.color = {254, 233, 90}, .valign = 0.5})).at(48.5137, 3.1227);
  score.insertWithTag("_imgScoreTap", newImage("assets/newImage/scene/QNWorld/image/image26.png")).at(156.3104, 3.0064);

  auto skill = bottom.insertWithTag("_gSkillBtn", newGroup()).at(-158.0649, -314.0364);
  skill.insertWithTag("_btnSkill", newTintButton("assets/newImage/scene/QNWorld/language/cn_1.png"));
  skill.insertWithTag("imgExpBg", newImage("assets/newImage/scene/QNWorld/image/image10.png")).at(-0.0001, 67.9999);
  skill.insertWithTag("_rtxtExp", newBodyText()).at(-0.0001, 68);

  addBottomStrip(bottom, "img_311");
}

/// The hub, full screen; its map scrolls up and down.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  auto arrows =
      families::addMapArrows(root, {"_gArrowUp", "_btnUp", "_imgURed"}, {"_gArrowDown", "_btnDown", "_imgDRed"});
  arrows.at(697.7417, 0.4467 * H());
  addBottomPanel(root);
  root.insertWithTag("_gTop", common::topView9::createTopView()).at(375, 38);
  families::addRuleButton(root, {.tag = "_gRule",
                                 .captionTag = "_txtInfo",
                                 .at = {114.7638, 48.67261},
                                 .width = 152.0675,
                                 .followsCaption = true});
  families::addDatePlate(root, "gTopContent", "_rtxtDate").at(375, 134);
  return root;
}

/// The role over its HP and skill values; it stands on the origin, the middle of the bottom edge.
Prefab createRoleSkill() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(-172.1753, -272.4709);

  auto values = root.insertWithTag("_GroupTxt", newGroup());
  const Sprite9Options plate{"assets/newImage/scene/QNWorld/image/image1.png", {80, 70, 80, 70}, 750, 144.5746};
  values.insertWithTag("imgBot", newSprite9Image(plate)).at(0.0014, 0, Bottom);
  values.insertWithTag("_txtHpTip", newText({.text = "HP:", .color = color::body})).at(-329.9158, -126.1125);
  values.insertWithTag("_gProHp", newGroup()).at(29, -125);
  values.insertWithTag("_txtHp", newStrokeText({.strokeColor = color::darkOutline})).at(29, -125);
  values.insertWithTag("_gSkill", newGroup()).at(0, -83.3746);

  root.insertWithTag("_rectTap1", newTouchArea(373.7219, 415.3748)).at(-146.3633, -350.4997);
  root.insertWithTag("_rectTap2", newTouchArea(750, 142.5545)).anchor(Bottom);
  return root;
}

/// A skill value of the role panel, centred on the origin.
Prefab createRoleSkillItem() {
  Prefab root;
  const Sprite9Options plate{"assets/newImage/scene/QNWorld/image/image5.png", {16, 29, 16, 21}, 220};
  root.insertWithTag("imgBg", newSprite9Image(plate)).at(0, -0.3013);
  root.insertWithTag("_rtxtSkillNum", newBodyText({.text = "MM: 100"}));
  return root;
}

/// A building's label, centred on the origin.
Prefab createMapItem() {
  Prefab root;
  families::addMapItemPlate(root, "imgNameBg", 175.8878, 52.1564);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/QNWorld/image/image3.png")).at(0.0002, 0);
  root.insertWithTag("_txtName", newText({.size = 26, .color = color::orange})).at(0, -15);
  root.insertWithTag("_rtxtTime", newBodyText()).at(0, 15);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(106.5252, -30.9983);
  root.insertWithTag("_gTag", newGroup()).at(-80.706, 1.2274);
  return root;
}

void addSelectedRole(Handle root) {
  auto selected = root.insertWithTag("gSelectRole", newGroup()).at(374.9999, getRelativeOffsetMiddleY(943.5166));
  selected.insertWithTag("_gUpRole", newGroup()).at(0, -465);
  selected.insertWithTag("_gName", newGroup()).at(296.5519, -640.9739);
  selected.insertWithTag("_gShi", newGroup()).at(196.2908, -509.0433);
  auto left = selected.insertWithTag("_imgLeft", newGroup()).at(-324.9995, -415.9999);
  left.insertWithTag("rect_1", newTouchArea(90, 100));
  left.insertWithTag("imgLeft", newImage(art::arrowRight)).rotated(180);
  auto right = selected.insertWithTag("_imgRight", newGroup()).at(324.9995, -415.9999);
  right.insertWithTag("rect_2", newTouchArea(90, 100));
  right.insertWithTag("imgRight", newImage(art::arrowRight));
}

/// The page on which a role is chosen, full screen.
Prefab createChooseRoleView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/QNWorld/bg/bg2.jpg"));
  root.insertWithTag("_gTop", common::topView9::createTopView()).at(375, 38);
  addSelectedRole(root);

  auto newTip = [](Num size) { return newText({.text = "choose carefully", .size = size, .color = color::body}); };
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  addBottomStrip(bottom, "img_310");
  bottom.insertWithTag("imgTipBg1", newImage("assets/newImage/scene/QNWorld/image/image9.png")).at(0, -709.0258);
  bottom.insertWithTag("_txtBottomTip2", newTip(30)).at(0, -709.0266);
  bottom.insertWithTag("imgTipBg2", newImage(kDarkPlate)).at(0.0002, -658).width(509.4795);
  bottom.insertWithTag("_txtBottomTip1", newTip(24)).at(0, -658.1295);
  bottom.insertWithTag("_gBotRoles", newGroup()).at(0, -390);
  bottom.insertWithTag("_btnChoose", newTintButton("assets/newImage/scene/QNWorld/language/cn_3.png")).at(0, -134.0553);
  return root;
}

/// A role's card, centred on the origin.
Prefab createChooseRoleItem() {
  Prefab root;
  root.insertWithTag("imgBg2", newImage("assets/newImage/scene/QNWorld/image/image14.png"));
  auto window = root.insertWithTag("Mask_1", cui::newGroup()).mask("assets/newImage/scene/QNWorld/image/image15.png");
  window.insertWithTag("_gCard", newGroup()).at(0, 180);
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/QNWorld/image/image13.png"));
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/QNWorld/image/image16.png")).scaled(0.65);
  return root;
}

/// Skill popup with four slots; the origin is the title plate.
Prefab createSkillView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  families::addSkillPanel(root);
  root.insertWithTag("_gGongfu", newGroup()).at(0, 478).scaled(1.6);
  const TextOptions note{.width = 666, .color = color::grey, .align = "right"};
  root.insertWithTag("_txtBottomTip", newText(note)).at(0, 913.9218, Top);
  root.insertWithTag("_txtTopTip", newText({.color = color::body})).at(0.0001, 52.1454);
  root.insertWithTag("_imgAddTap", newImage("assets/newImage/common/button/btn57.png")).at(-124.9403, 104.8666);
  root.insertWithTag("_rtxtAdd", newBodyText({.size = 22})).at(-94.1489, 106.3853, Left);

  auto slots = root.insertWithTag("_gSkill", newGroup()).scaled(0.9273, 1);
  slots.insertWithTag("g1", newGroup()).at(-224, 223);
  slots.insertWithTag("g2", newGroup()).at(-224, 544);
  slots.insertWithTag("g4", newGroup()).at(221, 544);
  slots.insertWithTag("g5", newGroup()).at(221, 223);

  root.insertWithTag("_rtxtExp", newBodyText({.size = 22})).at(0, 779.6689);
  root.insertWithTag("_btnUpdate", common::newBtn_yellow::createBtn()).at(0, 832.4259);
  families::addSkipTick(root, "_gCheck", "_btnCheck", "_txtCheckTip");
  return root;
}

/// A skill of that popup, centred on the origin.
Prefab createSkillItem() {
  return families::skillCell({.iconTag = "_gIcon",
                              .lightTag = "_imgLight",
                              .valueTag = "_rtxtNum",
                              .backingAt = {-2.0001, -6.0001},
                              .iconX = 0});
}

/// Rule popup with two pictures, of which the controller shows one; centred on the origin.
Prefab createRuleView() {
  return families::worldRulePopup(
      {{"_imgCon1", "assets/newImage/scene/QNWorld/image/image22.png"},
       {"_imgCon2", "assets/newImage/scene/QNWorld/image/image29.png"}},
      {.mark = "_imgInfo", .text = "_rtxtInfo", .award = "_btnAward", .close = "_btnClose"});
}

/// Award preview, full screen.
Prefab createAwardPreView() {
  return families::worldAwardPreview({.tags = families::AwardTags{},
                                      .tipTag = "_txtBottomTip",
                                      .subTabsTag = "_gWulinTab",
                                      .subTabTag = "_btnTab539_",
                                      .tabSize = 28,
                                      .hasFourthTab = true,
                                      .isTitleInBar = true});
}

/// Buff popup with three tabs over the list's lower end, centred on the origin.
Prefab createBuffView() {
  Prefab root = families::buffPopupFrame(15);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-152.5406, 496.2475);
  auto addTab = [&](int number, Point button, Num x) {
    tabs.insertWithTag(Joined("_btn", number), newOverButton("assets/newImage/scene/QNWorld/btn/btn4.png")).at(button);
    tabs.insertWithTag(Joined("_bmTab", number), newBMText({.text = "Text", .size = 30, .font = font::zxTitle}))
        .at(x, 0);
    tabs.insertWithTag(Joined("_imgLight", number), newImage("assets/newImage/scene/QNWorld/image/image21.png"))
        .at(x, 0);
  };
  addTab(1, {0, 0}, 0);
  addTab(2, {153.9983, 0.0002}, 154);
  addTab(3, {306, 0}, 306);
  families::addBuffNote(root);
  return root;
}

/// A buff's row; the origin is the top-left corner.
Prefab createBuffItem() { return families::worldBuffRow({132.8791, 125.6361}); }

/// Rank detail with an award button, in screen coordinates.
Prefab createRankDetailView() {
  Prefab root = families::worldRankDetail(families::kCamelCaseRankDetailTags);
  auto award = root.insertWithTag("_gAwardBtn", newGroup()).at(67.2299, 138.3962);
  award.insertWithTag("_btnAward", newTintButton("assets/newImage/scene/QNWorld/btn/btn1.png"));
  award.insertWithTag("_bmAward", newIconCaption(56, "Text")).at(0, 30);
  award.insertWithTag("_imgRed", newImage(art::redDot)).at(45.992, -30.3769);
  return root;
}

/// A story's title card, full screen.
Prefab createStoryTitle() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/QNWorld/bg/bg3.jpg"));
  auto title = root.insertWithTag("_gGuideText", newGroup()).at(375, 484);
  auto banner = title.insertWithTag("img_271", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  banner.at(-0.0004, 14.9997).sized(856.6526, 99);
  title.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::title})).at(0.0001, -0.0002);
  return root;
}

/// Award popup with one tab, full screen.
Prefab createAwardView() {
  return families::awardPopup({.backdrop = families::kOffCentreBackdrop, .tags = families::kPlainPanelTags});
}

/// The guide's bubble, centred on the origin.
Prefab createGuideView1() { return families::worldGuideBubble(550); }

}  // namespace

FABS_MODULE(createMainView, createRoleSkill, createRoleSkillItem, createMapItem, createChooseRoleView,
            createChooseRoleItem, createSkillView, createSkillItem, createRuleView, createAwardPreView, createBuffView,
            createBuffItem, createRankDetailView, createStoryTitle, createAwardView, createGuideView1);
// The rank detail panel is laid out in screen coordinates from the root's origin; the story title card is full screen.
FABS_PLACE(screen, createRankDetailView, createStoryTitle);
// The rule popup, the buff popup and the guide bubble are each centred on their origin.
FABS_PLACE(popup, createRuleView, createBuffView, createGuideView1);
// The skill popup hangs below the origin, the middle of its 946-high frame's title plate.
FABS_PLACE(centred, createSkillView);
// The award preview page is full screen, as is the one-tab award popup under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createAwardPreView, createAwardView);
// A full-screen page.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 7 above the top edge"), createChooseRoleView);
// The hub map fills the screen; the root has no background of its own.
FABS_PLACE(screen.larger(edge::left | edge::top,
                         "the top bar's strip reaches 7 above the top edge, and the score plate 9 past the left"),
           createMainView);
// "Four empty plain-tagged slot groups for the skill items (`createSkillItem`)", each item "centred on its origin":
// shown in `g1`, the upper left.
FABS_PLACE(in("createSkillView", "_gSkill/g1").centredOnOrigin(), createSkillItem);
// "One row of the buff list, with its origin at the row's top-left corner"; "the size of a buff row ... follows its
// picture's natural size".
// Its design gives it no width.
FABS_PLACE(in("createBuffView", "_cusListView").origin(0, 0), createBuffItem);
// `_gBotRoles`, "the holder of the row of role cards (`createChooseRoleItem`)", each card "centred on its origin".
FABS_PLACE(in("createChooseRoleView", "gBottom/_gBotRoles").centredOnOrigin(), createChooseRoleItem);
// `_gSkill`, "the holder of the skill value cells (`createRoleSkillItem`), under the HP line", each cell "centred on
// its origin".
FABS_PLACE(in("createRoleSkill", "_GroupTxt/_gSkill").centredOnOrigin(), createRoleSkillItem);
// "The role panel, laid out around an origin at the bottom centre of the screen ... That is the point of the hub map's
// empty holder `_GroupRole`".
FABS_PLACE(in("createMainView", "gBottom/_GroupRole").centredOnOrigin(display::kX), createRoleSkill);
// "A name plate for a building of the hub map, centred on its origin", for one of "the building points `map1` to
// `map6`"; which is not said, so it is shown at `map4`, on the screen as the hub opens.
FABS_PLACE(in("createMainView", "_cusScrollMapView/_gAllMap/map4").centredOnOrigin(), createMapItem);
}  // namespace assets::fabs::active::QNWorldView::QNWorldFabs
