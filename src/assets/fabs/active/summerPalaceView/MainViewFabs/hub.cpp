// The summer palace's hub: the ranks, the team's members and the way to everything else.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::active::summerPalaceView::MainViewFabs {
namespace {

constexpr double kColumns[] = {-280, -105, 100, 260};

void addHeads(Handle ranks, std::string_view tag, std::string_view name, std::string_view third) {
  auto heads = ranks.insertWithTag(tag, newGroup()).at(0, 68);
  families::addRankTexts(heads,
                         {{"txtRank", "排名", kColumns[0]},
                          {"txtName", name, kColumns[1]},
                          {"txtArea", third, kColumns[2]},
                          {"txtScore", "活动分数", kColumns[3]}},
                         {.color = color::orange});
}

void addRanks(Handle root) {
  auto ranks = root.insertWithTag("gRank", newGroup()).at(375, 66);
  ranks
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/image/scene2/raiseArmy/imgArmyBg.png", {47, 244, 31, 244}, natural, 265}))
      .anchor(Top);
  auto tabs = ranks.insertWithTag("_gTab", newGroup()).at(0, 26);
  tabs.insertWithTag("_btnTeam", newOverButton(families::kLeftRankTab)).anchor(Right).hidden();
  tabs.insertWithTag("_btnPersonal", newOverButton(families::kRightRankTab)).anchor(Left).hidden();
  tabs.insertWithTag("imgLeft", newImage(families::kLitCompactPanel.leftPlate)).anchor(Right);
  tabs.insertWithTag("imgRight", newImage(families::kLitCompactPanel.rightPlate)).anchor(Left);
  tabs.insertWithTag("imgPersonal", newImage(families::kPersonalTabTitle)).at(180, 0).hidden();
  tabs.insertWithTag("imgTeam", newImage("assets/image/scene/battleRank/title/cn_title4.png"));

  ranks.insertWithTag("imgHeadsBg", newImage("assets/image/scene2/raiseArmy/img3.png")).at(0, 68);
  addHeads(ranks, "_gTop_1", "队伍名称", "队长昵称");
  addHeads(ranks, "_gTop_2", "玩家昵称", "区服");
  ranks.child("_gTop_2").hidden();
  ranks.insertWithTag("_gRankDetail", newGroup()).at(0, 68);
  ranks.insertWithTag("_txtNoRank", newText()).at(0, 140);
  ranks.insertWithTag("_gMyInfo", newGroup()).at(0, 205);
  auto link = ranks.insertWithTag("_gShowDetail", newGroup()).at(255, 226);
  link.insertWithTag("_txtRankTip", newText({.text = "点击查看完整榜单", .size = 22, .color = color::yellow}))
      .anchor(Top);
  link.insertWithTag("_txtLine", newText({.text = "_", .size = 20, .color = color::yellow})).at(0, 6, Top);
}

void addBottomBar(Handle root) {
  auto bar = root.insertWithTag("_gActive", newGroup()).at(375, getRelativeOffsetY(1210.922));
  bar.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img29.png")).at(0, 50).sized(752, 147);
  auto addButton = [&](std::string_view tag, std::string_view path, double x, std::string_view dotTag, Num dotY = 0) {
    bar.insertWithTag(tag, newTintButton(path)).at(x, 45);
    bar.insertWithTag(dotTag, newImage(art::redDot)).at(x + 45, dotY);
  };
  addButton("_btnReport", "assets/newImage/scene/summerPalace/button/btn7.png", -270, "_imgRedReport");
  addButton("_btnBox", "assets/newImage/scene/summerPalace/button/btn3.png", -90, "_imgRedBox");
  addButton("_btnBronze", "assets/newImage/scene/summerPalace/button/btn4.png", 90, "_imgRedBronze");
  addButton("_btnGardens", "assets/newImage/scene/summerPalace/button/btn5.png", 270, "_imgRedGarden", -22);
}

/// The hub, full screen.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/summerPalace/bg/bg_palace1_1.jpg"))
      .height(getRelativeOffsetHeight(1334));
  root.insertWithTag("imgMembersBg", newImage(art::shade)).at(375, 380, Top).sized(747, 904);
  root.insertWithTag("imgNameBg", newImage(art::headingPlate)).at(375, 402);
  addRanks(root);
  auto members = root.insertWithTag("gMember", newGroup()).at(375, 1334);
  members.insertWithTag("_txtTeamName", newText()).at(0, -932);
  members.insertWithTag("_scrollView", newVerticalScrollView(752, 687)).at(0, -890, Top);
  addBottomBar(root);
  root.insertWithTag("_txtHelpTip", newText({.size = 20})).at(735, getRelativeOffsetY(1165), Right);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 44);
  return root;
}

/// A line of the hub's ranks, centred on its origin.
Prefab createRankItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(700, 30));
  root.insertWithTag("_txtIndex", newText({.size = 20})).at(kColumns[0], 0);
  root.insertWithTag("_txtName", newText({.size = 22})).at(kColumns[1], 0);
  root.insertWithTag("_txtArea", newText({.size = 22})).at(kColumns[2], 0);
  root.insertWithTag("_txtScore", newText({.size = 22})).at(kColumns[3], 0);
  return root;
}

/// A seat of the team, taken or empty, centred on its origin.
Prefab createMemberItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::shade, {20, 20, 20, 20}, 671, 173}));
  root.insertWithTag("rectMask", newRect({671, 173, color::black})).alpha255(127).hidden();

  auto member = root.insertWithTag("_gPer", newGroup());
  member.insertWithTag("_gHead", newGroup()).at(-260, -10).scaled(0.9);
  member.insertWithTag("_imgLeader", newImage("assets/newImage/scene/summerPalace/tip/cn_tip2.png")).at(-260, 55);
  member.insertWithTag("_rtxtName", newRichText({.size = 25})).at(-185, -56, Left);
  member.insertWithTag("_rtxtForce", newRichText({.size = 23})).at(-185, -18, Left);
  member.insertWithTag("_rtxtLocation", newRichText({.size = 23})).at(5, -18, Left);
  member.insertWithTag("_rtxtScore", newRichText({.size = 23})).at(5, 16, Left);
  member.insertWithTag("_rtxtWin", newRichText({.size = 23})).at(-185, 16, Left);
  member.insertWithTag("_proBlood", newHpBar(354)).at(-10, 56).scaled(0.9864, 1).setValue(50);
  member.insertWithTag("_txtBlood", newText({.size = 20})).at(-10, 56).scaled(0.9864, 1);
  member.insertWithTag("_btnKick", common::newBtn_yellow::createBtn()).at(248, 0);
  member.insertWithTag("_gSign", newGroup()).at(248, 0);

  auto empty = root.insertWithTag("_gAdd", newGroup()).hidden();
  empty.insertWithTag("_btnAdd", newTintButton("assets/newImage/scene/summerPalace/button/btn2.png"));
  empty.insertWithTag("_imgRed", newImage(art::redDot)).at(42, -42);
  empty.insertWithTag("_txtNoPer", newText({.size = 30}));
  return root;
}

/// What a member has marked, centred on its origin.
Prefab createSignItem() {
  constexpr std::string_view kStatePlate = "assets/newImage/scene/summerPalace/image9/img2.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/image9/img6.png")).scaled(0.9);
  auto none = root.insertWithTag("_gNoSign", newGroup()).hidden();
  none.insertWithTag("imgRole", newImage("assets/newImage/scene/summerPalace/other/role1.png")).scaled(0.9);
  none.insertWithTag("imgTipBg", newImage(kStatePlate)).at(0, 62);
  none.insertWithTag("_txtNoSignTip", newText({.text = "noSign", .size = 20})).at(0, 62);

  auto marked = root.insertWithTag("_gSignRole", newGroup());
  marked.insertWithTag("_gRole", newGroup()).scaled(0.8);
  marked.insertWithTag("imgNameBg", newImage("assets/newImage/scene/summerPalace/image9/img4.png")).at(0, 34);
  marked.insertWithTag("_txtSignName", newText({.size = 20, .color = color::warning})).at(0, 34);
  marked.insertWithTag("_imgStateBg", newImage(kStatePlate)).at(0, 62);
  marked.insertWithTag("_txtState", newText({.size = 20})).at(0, 62);
  marked.insertWithTag("_imgHelp", newImage("assets/newImage/scene/summerPalace/tip/cn_tip8.png")).at(55, -55);
  return root;
}

}  // namespace

FABS_MODULE(createActiveView, createRankItem, createMemberItem, createSignItem);
// The activity hub, "a full-screen page with no frame", its picture "centred on the screen's middle".
FABS_PLACE(screen, createActiveView);
// A sign slot is "a small piece centred on its origin, put into a member card's `_gSign`", which lies "at the same
// place as `_btnKick`; takes a sign slot".
FABS_PLACE(in("createMemberItem", "_gPer/_gSign").at(0, 0), createSignItem);
// The controller "puts one hub rank row per entry into `_gRankDetail` under the heads", the group standing "at the
// height of the head rows"; a row is "centred on its origin" over "a touch area 700 by 30", each text under its head.
// How far below the heads, and "the spacing of hub rank rows", are left to the controller, which no design gives: a
// row stands centred on the group's origin, on the heads' line, until the controller places it.
FABS_PLACE(in("createActiveView", "gRank/_gRankDetail").box(700, 30).centredOnOrigin(), createRankItem);
// The member cards, one seat of the team each, centred on their origin, one under the other on the view's centre line.
FABS_PLACE(in("createActiveView", "gMember/_scrollView").onCentreLine(), createMemberItem);
}  // namespace assets::fabs::active::summerPalaceView::MainViewFabs
