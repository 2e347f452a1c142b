// The arena in which the player's disciple meets those of three other players.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::threeXoneBattleView {
namespace {

constexpr std::string_view kPlayerName = "MYPLAYERNAMEISEIGHT";
constexpr std::string_view kFighterName = "ChildName（xxxxx）";
constexpr std::string_view kAttack = "MatherQm：9999";

Handle addHpBar(Handle root, std::string_view tag, std::string_view track, Num width) {
  ProgressOptions bar{track, "assets/newImage/common/progress/16.png", "", width, width, {3, 10, 3, 10}};
  return root.insertWithTag(tag, newProgress(bar)).setValue(11);
}

/// A line that keeps its distance from the bottom edge.
void addOwnLine(Handle root, std::string_view tag, const RichTextOptions& text, Num x, double y) {
  root.insertWithTag(tag, newRichText(text)).at(x, getRelativeOffsetY(y), BottomLeft);
}

void addOwnSection(Handle root) {
  auto own = root.insertWithTag("Group_383", newGroup()).at(0, getRelativeOffsetY(1310));
  own.insertWithTag("_gMyRole", newGroup()).at(-170, -260);
  auto streak = own.insertWithTag("_gMyLs", newGroup()).at(-190, -42);
  streak.insertWithTag("imgStrip", newImage(courtArt::countStrip));
  streak.insertWithTag("_gMyLians", newGroup());

  root.insertWithTag("imgNameBg", newImage(courtArt::nameStrip))
      .at(171, getRelativeOffsetY(1063.748), Bottom)
      .width(407.8152);
  addOwnLine(root, "_richRoleName", {.text = kFighterName, .color = color::highlight}, 89.0508, 1105.438);
  root.insertWithTag("_richMyName", newRichText({.text = "xxxxxxxxxxxxxxxxxxxxxxxxxxx", .color = color::highlight}))
      .at(171, getRelativeOffsetY(1053.396), Bottom);
  addOwnLine(root, "_richAckNum", {.text = kAttack}, 89.0508, 1139.543);
  addOwnLine(root, "_richAttrNum", {.text = "RoleAttrNum：99999"}, 89.0508, 1174.934);
  root.insertWithTag("_btnFastBattle", newImage("assets/newImage/common/button/btn52.png"))
      .at(300, getRelativeOffsetY(1296.499), Bottom);
  addHpBar(root, "_myProessBlood", courtArt::barTrack, 751.4966).at(-375, getRelativeOffsetY(1334), BottomLeft);
  root.insertWithTag("_richTxtBlood", newRichText({.size = 20})).at(0, getRelativeOffsetY(1329.7), Bottom);
}

/// The choice of an opponent, full screen; the origin is the middle of the top edge.
Prefab createThreeChoseView() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(0, 651.5483);
  root.insertWithTag("_gTop", topView6::createTopView()).at(0, 39.4751);
  root.insertWithTag("imgCountBg", newImage(courtArt::nameStrip)).at(-375, 110, Left);
  root.insertWithTag("_richActiveNum", newRichText({.text = "activeNum：888", .color = kCourtPlayerName}))
      .at(-355, 110, Left);
  root.insertWithTag("_richKuNum", newRichText({.text = "jingyingzisi：999/1000"})).at(355, 110, Right);
  CusListOptions cards{.width = 750, .height = 318, .vAlign = 1, .columnCount = 3, .columnGap = 15, .leftPadding = 20};
  root.insertWithTag("_CusListCard", newGridList(cards)).at(-375, 457.927, BottomLeft);
  root.insertWithTag("_imgVs", newImage(courtArt::versus)).at(0, getRelativeOffsetY(665));
  addOwnSection(root);
  return root;
}

/// An opponent's card, from its top-left corner.
Prefab createEnemyCardItem() {
  Prefab root;
  auto card = root.insertWithTag("container", newContainer(225.922, 315.028)).at(112.6374, 156.0954);
  card.insertWithTag("_gCard", newGroup()).at(0, -5);
  card.insertWithTag("imgNameBg", newImage("assets/newImage/common/image9/img93.png")).at(0, 125);
  card.insertWithTag("_richPlayerName", newRichText({.text = "PLAYERNAMEISEIGHT", .size = 26})).at(0, 125);
  return root;
}

/// Two bars over one another along an edge of the screen; only the back one has a track.
void addHpBarPair(Handle root, std::string_view tag, Num y, Anchor corner) {
  addHpBar(root, Joined(tag, "_2"), courtArt::barTrack, 750).at(-375, y, corner);
  addHpBar(root, tag, courtArt::blankTrack, 750).at(-375, y, corner);
}

/// The fight, full screen; the origin is the middle of the top edge.
Prefab createBattleView() {
  RichTextOptions playerName{.text = kPlayerName, .size = 26, .color = color::yellow};
  Prefab root;
  auto scenery = root.insertWithTag("_gImgBg", newGroup()).at(0, 657.5702);
  scenery.insertWithTag("imgBg", newImage("assets/newImage/scene/childBattle/bg/bg3.jpg")).sized(750, 1624);
  auto own = root.insertWithTag("Group_384", newGroup()).at(0, getRelativeOffsetY(1310));
  own.insertWithTag("_gMyRole", newGroup()).at(-170, -260.09);
  root.insertWithTag("imgEnemyPlate", newImage(courtArt::fighterPlate)).at(-210, 125).mirrored();
  root.insertWithTag("imgMyPlate", newImage(courtArt::fighterPlate)).at(210, getRelativeOffsetY(1274.325), Bottom);
  addOwnLine(root, "_richMyRoleName", {.text = kFighterName}, 107.6166, 1195.169);
  addOwnLine(root, "_richMyName", playerName, 107.6166, 1157.709);
  addOwnLine(root, "_richMyAckNum", {.text = kAttack}, 107.6166, 1235.54);
  root.insertWithTag("_gEnemyRole", newGroup()).at(170, 330).scaled(0.8);
  root.insertWithTag("_imgMaskBg", newImage("assets/newImage/scene/childBattle/bg/bg4.png"))
      .at(0, 503.5)
      .sized(750, 415);

  addHpBarPair(root, "_myProessBlood", getRelativeOffsetY(1334.08), BottomLeft);
  root.insertWithTag("_myBloodText", newRichText({.size = 20})).at(0, getRelativeOffsetY(1329.43), Bottom);
  addHpBarPair(root, "_enemyBlood", 0, TopLeft);
  root.insertWithTag("_enemyBloodText", newRichText({.size = 20})).at(0, 14);
  root.insertWithTag("_richEnemyRoleName", newRichText({.text = kFighterName})).at(-356.7787, 125, Left);
  root.insertWithTag("_richEnemyName", newRichText(playerName)).at(-356.7787, 85, Left);
  root.insertWithTag("_richEnemyAckNum", newRichText({.text = kAttack})).at(-356.7787, 165, Left);
  root.insertWithTag("_btnSkip", newSkipButton()).at(315, getRelativeOffsetY(1066.101), Bottom);
  return root;
}

/// The result of a fight, on a vertical line through the origin.
Prefab createSettlementView() {
  RichTextOptions points{.text = "Obtaining Points：100", .size = 28};
  Prefab root;
  root.insertWithTag("_gSettlementBg", newGroup()).at(0, -135.4319);
  root.insertWithTag("_gParticle", newGroup()).at(0, -189.8122);
  root.insertWithTag("_gResultTitle", newGroup()).at(0, -241.7384);
  root.insertWithTag("_gLianS", newGroup()).at(0, 170.1697);
  root.insertWithTag("_gAgain", newGroup()).at(0, 237.7519);
  root.insertWithTag("_richSuccText", newRichText({.text = "More battles and bravery", .size = 28})).at(0, -110.9019);
  root.insertWithTag("_richAddNum", newRichText(points)).at(0, -60.1284);
  root.insertWithTag("_richEWAdd", newRichText(points)).at(0, -12.6551);
  root.insertWithTag("_gFormat", newGroup()).at(0, -7.3212);
  return root;
}

/// The interlude between two fights of a win streak, with its figure on the origin.
Prefab createTransitionView() {
  auto newLine = [](std::string_view text) { return newRichText({.text = text, .size = 30, .color = {255, 255, 0}}); };
  Prefab root;
  root.insertWithTag("_gRole", newGroup());
  root.insertWithTag("_richLianS", newLine("Congratulations on winning a streak")).at(-282.3255, 230.8281, Left);
  root.insertWithTag("_richNewChallenge", newLine("meet the new challenge")).at(-157.4102, 276.3169, Left);
  return root;
}

/// The tip that influence has risen, with its plate on the origin.
Prefab createInfluenceUpTipView() {
  Prefab root;
  root.insertWithTag("_gInfluenceHup", newGroup()).at(0, -115.113);
  root.insertWithTag("imgPlate", newImage("assets/newImage/common/box/7.png"));
  root.insertWithTag("_gActiveName", newGroup()).at(0, -23.2379);
  root.insertWithTag("_richText", newRichText({.size = 26, .color = {26, 26, 26}})).at(0, 24.8281);
  return root;
}

/// Asks whether to send a disciple onto the ring; centred on its origin.
Prefab createSelect() {
  constexpr double kPictureY = -122.415, kFirstChoiceY = 252.4477, kSecondChoiceY = 372.2783;
  Prefab root;
  root.insertWithTag("imgPanel", newSprite9Image({art::frame, {73, 73, 73, 73}, 705, 925}));
  root.insertWithTag("container", newContainer(685.499, 600)).at(0, kPictureY).insertWithTag("_gImgBg", newGroup());
  root.insertWithTag("_btnOK", newCourtAnswerButton()).at(0, kFirstChoiceY);
  root.insertWithTag("_btnClean", newCourtAnswerButton()).at(0, kSecondChoiceY);
  root.insertWithTag("_gRole", newGroup()).at(0, kPictureY);
  root.insertWithTag("imgFrame", newImage(courtArt::pictureFrame)).at(0, kPictureY).sized(691.0634, 603.557);
  root.insertWithTag("_richText_1", newRichText({.text = "启禀大人，是否要派遣徒弟上擂挑战所有徒弟？"}))
      .at(-331.7112, 112, Left);
  root.insertWithTag("_richText_2", newRichText({.text = "达到指定连胜数后，将与精英巅峰徒弟进行论战"}))
      .at(-331.7115, 148, Left);
  root.insertWithTag("_btnText1", newRichText({.size = 28})).at(-211.5424, kFirstChoiceY);
  root.insertWithTag("_btnText2", newRichText({.size = 28})).at(-211.5425, kSecondChoiceY);
  return root;
}

}  // namespace

FABS_MODULE(createThreeChoseView, createEnemyCardItem, createBattleView, createSettlementView, createTransitionView,
            createInfluenceUpTipView, createSelect);
// Their origin is the middle of the screen's top edge.
FABS_PLACE(at(375, 0), createThreeChoseView);
FABS_PLACE(at(375, 0).larger(edge::right | edge::top | edge::bottom,
                             "the background, laid out for a 1624 screen about a fixed design point, rises 154 past "
                             "the top of a 1334 one and reaches 136 below its bottom, and the player's placeholder "
                             "name, 19 letters of 26 points set 108 "
                             "right of the centre line, runs past the right edge"),
           createBattleView);
// "One opponent card, measured from the cell's top-left corner": "three cards 225.922 wide" in a line "315.028 high",
// the clipping container that fills the cell.
FABS_PLACE(in("createThreeChoseView", "_CusListCard").box(225.922, 315.028), createEnemyCardItem);
// The start dialog, the interlude, the result and the influence tip are laid out around their own origin.
FABS_PLACE(popup, createSelect, createTransitionView, createSettlementView, createInfluenceUpTipView);
}  // namespace assets::fabs::common::threeXoneBattleView
