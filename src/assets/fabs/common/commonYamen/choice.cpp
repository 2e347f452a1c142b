// Choosing the servant that attacks, and the player to attack.
#include "assets/fabs/common/courtOffice.hpp"
#include "assets/fabs/common/families/ornamentHeading.hpp"

namespace assets::fabs::common::commonYamen {
namespace {

constexpr std::string_view kLowerCaseLabel = "text label";

/// A panel that hangs from `y`, with a caption between two ornaments.
Handle addChoiceSection(Handle root, std::string_view tag, Num y, Num height, std::string_view captionTag) {
  auto section = root.insertWithTag(tag, newGroup()).at(375, y);
  section.insertWithTag("imgPanel", newPanel(667, height)).anchor(Top);
  StrokeTextOptions caption{.size = 32, .color = {255, 225, 188}, .strokeColor = color::blackOutline};
  families::addOrnamentHeading(section, {"imgPlate", "imgLeft", "imgRight"}, captionTag, newStrokeText(caption), 8);
  return section;
}

/// Servant choice popup, on the design canvas.
Prefab createChoiceSer() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).at(375, 122.0355);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title6.png"));
  root.insertWithTag("_rtxtEnemy", newRichText()).at(50, 184, Left);
  auto choice = addChoiceSection(root, "gChoice", 210, 261.1375, "_txtChoiceTip1");
  choice.insertWithTag("_g_tab", newGroup()).at(0, 142);
  auto servants = addChoiceSection(root, "gServant", 482, 663.5203, "_txtChoiceTip2");
  servants.insertWithTag("_dTableView", newDelayTableView({667, 590})).at(0, 65.6688, Top);
  root.insertWithTag("_btnSort", newBtn_yellow::createBtn()).at(375, 1197.242);
  root.insertWithTag("_txtTip", newText({.size = 22, .width = 690, .align = "right"})).at(719.9993, 1254, TopRight);
  return root;
}

/// A tab of the choice section, with its button on the origin.
Prefab createChoiceSerTabItem() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/newImage/common/tip/tip20.png"));
  root.insertWithTag("imgBar", newImage(art::shade)).at(0, 85).sized(193.0955, 37.4197);
  root.insertWithTag("_txt_num", newRichText({.color = color::name})).at(0, 85);
  return root;
}

/// Servant row of both choice popups, centred on its origin.
Prefab createServantItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(667, 214.0656));
  root.insertWithTag("_gHead", newGroup()).at(-240, 0);
  for (int i = 1; i <= 4; ++i) {
    Color fill = i == 1 ? color::orange : Color{239, 239, 239};
    root.insertWithTag(Joined("_rtxt", i), newRichText({.size = 26, .color = fill})).at(-145, 44 * i - 110, Left);
  }
  root.insertWithTag("_btnAttack", commonBtn::btn_pruple::createBtn()).at(230, 0);
  root.insertWithTag("_txtChase", newText({.size = 26, .color = color::warning})).at(230, 0);
  root.insertWithTag("_txt_num", newRichText({.text = "", .width = 200, .color = color::grey})).at(230, 58);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 107);
  addServantNote(root).at(40, -66).hidden();
  return root;
}

void addArrowCaption(Handle section, std::string_view tag, Num y) {
  constexpr std::string_view kArrow = "assets/image/other/line27.png";
  section.insertWithTag("imgPlate", newImage("assets/newImage/common/box/27.png")).at(0, y);
  section.insertWithTag("imgArrowL", newImage(kArrow)).at(-160, y);
  section.insertWithTag("imgArrowR", newImage(kArrow)).at(160, y).rotated(180);
  StrokeTextOptions caption{.text = kLowerCaseLabel, .size = 32, .color = {245, 207, 162}, .offset = 2};
  section.insertWithTag(tag, newStrokeText(caption)).at(0, y);
}

Owned newValue(Align align = {}) {
  return newRichText({.text = kLowerCaseLabel, .color = color::name, .align = align});
}

void addEnemySection(Handle frame) {
  constexpr std::string_view kValueBox = "assets/newImage/common/box/47.png";
  auto enemy = frame.insertWithTag("EnemyInfo", newGroup()).at(0, 173.2404);
  enemy.insertWithTag("imgPanel", newImage("assets/newImage/common/box/46.png"));
  addArrowCaption(enemy, "_txtChoiceTip1", -75);
  enemy.insertWithTag("_txtPlayerName", newText({.text = kLowerCaseLabel, .size = 26, .color = color::amber}));
  enemy.insertWithTag("imgBoxL", newImage(kValueBox)).at(-170, 65);
  enemy.insertWithTag("_richTextPower", newValue(0.5)).at(-170, 65);
  enemy.insertWithTag("imgBoxR", newImage(kValueBox)).at(170, 65);
  enemy.insertWithTag("_richTextSNum", newValue(0.5)).at(170, 65);
}

void addServantSection(Handle frame) {
  auto servants = frame.insertWithTag("RetainerInfo", newGroup()).at(0, 292.695);
  servants.insertWithTag("imgPanel", newPanel(667, 742.7219)).anchor(Top);
  addArrowCaption(servants, "_txtChoiceTip2", 35);
  servants.insertWithTag("imgHeader", newImage("assets/newImage/common/image9/img3.png")).at(0, 92).width(660);
  servants.insertWithTag("_richTextCon", newValue()).at(-315, 92, Left);
  servants.insertWithTag("_richTextProp", newValue()).at(315, 92, Right);
  servants.insertWithTag("_dTableView", newDelayTableView({667, 622})).at(0, 117.0667, Top);
  servants.insertWithTag("_txtNoList", newText({.text = "No List", .size = 28, .color = color::name})).at(0, 428);
  servants.insertWithTag("_btnSort", newBtn_yellow::createBtn()).at(0, 785.5496);
}

/// Servant choice against another player; the origin is the title plate.
Prefab createChoiceSerPlayer() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", commonBox1166::createCommonBox946());
  addEnemySection(frame);
  addServantSection(frame);
  return root;
}

/// A player to choose, centred on its origin.
Prefab createMemberItem1() {
  Prefab root;
  root.insertWithTag("imgRowBg", newSprite9Image({courtArt::memberRow, {47, 181, 47, 181}, 655.6946, 210}));
  addMemberDetails(root, -326, -104);
  root.insertWithTag("_btnSelect", newBtn_yellow::createBtn()).at(235, -4);
  root.insertWithTag("_imgItemTaoTai", newImage(courtArt::eliminated)).at(235, -4).scaled(0.8);
  root.insertWithTag("_btnItemAddFight", newBtn_yellow::createBtn()).at(235, 63);
  return root;
}

}  // namespace

FABS_MODULE(createChoiceSer, createChoiceSerTabItem, createServantItem, createChoiceSerPlayer, createMemberItem1);
// The servant choice popup, built "on the design canvas (the root stays at the canvas origin)".
FABS_PLACE(screen, createChoiceSer);
// "The empty group `_g_tab`, 142 below the section's top", holder of the tab items, each "one tab item, centred on its
// origin"; "the number of tab items and their arrangement inside `_g_tab`" are left open.
FABS_PLACE(in("createChoiceSer", "gChoice/_g_tab").centredOnOrigin(), createChoiceSerTabItem);
// "One servant row, centred on its origin", with "a touch area 667 wide and 214.0656 high over the whole row", for the
// table that "the controller fills ... with one servant row (`createServantItem`) per servant".
FABS_PLACE(in("createChoiceSer", "gServant/_dTableView").box(667, 214.0656, 333.5, 107.0328), createServantItem);
// The player choice popup is laid out around its origin, where its 1166-high shared frame stands and hangs from.
FABS_PLACE(centred, createChoiceSerPlayer);
// "One member row, centred on its origin": "which list of the game shows the member rows" is left open, "and a row is
// 655.6946 wide and 210 high".
FABS_PLACE(row.box(655.6946, 210, 327.8473, 105), createMemberItem1);
}  // namespace assets::fabs::common::commonYamen
