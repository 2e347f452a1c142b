// The war view of the new strongest servant contest, and its popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warReport.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::newStrongestServantView::mainViewFabs {
namespace {

constexpr std::string_view kRankButton = "assets/newImage/scene/newStrongestServant/btn/cn_btn2.png";

/// War view, full screen.
Prefab createWarView() {
  Prefab root;
  auto map = root.insertWithTag("_gMap", newGroup()).at(0.5 * W(), 0.5 * H());
  map.insertWithTag("img_133", newImage("assets/newImage/scene/newStrongestServant/bg/bg13.jpg")).sized(750, 1624);
  families::addVisitGroup(root);
  families::addNoServantTip(root, getRelativeOffsetY(1080));
  families::addServantPlace(root);
  families::addServantBubble(root);
  families::addAttackGroup(root);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 235);
  families::addMiddleTip(root);
  families::addSideButton(root, "BestServant", "assets/newImage/scene/newStrongestServant/btn/cn_btn3.png",
                          getRelativeOffsetY(930));
  root.exposed("_imgRedBestServant").hidden();
  families::addSideButton(root, "BestServantRank", kRankButton, getRelativeOffsetY(1050));
  root.insertWithTag("_gDownNotice", newGroup());

  auto bar = families::addWarTopBar(root);
  bar.insertWithTag("img_679", newImage("assets/newImage/scene/yanwutan/title/3.png"));
  bar.insertWithTag("img_679_0", newImage("assets/newImage/scene/home/active/mark/6.png")).at(-135, 6);
  return root;
}

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

/// Top-rank panel under a servant's name, laid out about its origin.
Prefab createTopRankView() {
  Prefab root = families::expandableTopRankPanel({.addThirdTitle = [](Handle header, Num y) {
    header.insertWithTag("_txtRankServantName", newText({"XXXX"})).at(0, y);
  }});
  root.exposed("_gTab2").hidden();
  root.exposed("_gTab3").hidden(false);
  return root;
}

/// A countdown over the list to choose from, in the 946-high frame; centred on its origin.
Prefab createChoseView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -435, Top);
  frame.insertWithTag("img_80", newImage("assets/newImage/common/title/cn_title100.png"));
  root.insertWithTag("img_377_0", newPanel(658, 927.57)).at(0, -320, Top).scaled(1, 0.7839);
  root.insertWithTag("_list", newColumnList({.width = 646, .height = 706, .vAlign = 1})).at(0, -310, Top);
  auto time = root.insertWithTag("_gTime", newGroup()).at(0, -360);
  time.insertWithTag("img_552",
                     newSprite9Image({"assets/newImage/common/image9/img30.png", {8, 45, 8, 45}, 335.46, 32.39}));
  time.insertWithTag("_txtCD", newRichText({"xxx：00:00:00"}));
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createChoseItem() {
  Prefab root;
  auto picture = root.insertWithTag("_gImgBg", newGroup()).at(323, 115);
  picture.insertWithTag("img_11", newImage("assets/newImage/scene/newStrongestServant/bg/bg10.png"));
  root.insertWithTag("_imgBgInfo",
                     newSprite9Image({"assets/newImage/scene/newStrongestServant/bg/bg9.png", {18, 66, 18, 66}}))
      .at(323, 228, Bottom)
      .sized(634, 114.22);
  auto info = root.insertWithTag("gInfo", newGroup()).at(323, 171);
  for (int i = 0; i < 4; ++i) info.insertWithTag(Joined("_txt", i + 1), newRichText()).at(-300, 27 * i - 40.5, Left);

  auto rank = root.insertWithTag("_gRank", newGroup()).at(580, 58);
  rank.insertWithTag("_btnRank", newTintButton(kRankButton)).sized(118.84, 110.91);
  rank.insertWithTag("_imgRedRank", newImage(art::redCount)).at(40, -38);

  auto mark = root.insertWithTag("_gTip", newGroup());
  mark.insertWithTag("imgtip", newImage("assets/newImage/common/other/img_mark.png")).at(640, 2, TopRight);
  mark.insertWithTag("Group_665", newGroup()).at(598, 44).rotated(44.38).insertWithTag("_txtTip", newText());
  return root;
}

/// Three lines to confirm, centred on its origin.
Prefab createTipView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup())
      .insertWithTag("img_461", newImage("assets/newImage/common/bg/23.png"))
      .sized(750, 674);
  root.insertWithTag("_gTitle", newGroup()).at(0, -200);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(0, 20);
  for (int i = 0; i < 3; ++i) info.insertWithTag(Joined("_rtxt", i + 1), newRichText({.size = 26})).at(0, 50 * i - 50);
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(0, 190);
  return root;
}

/// A row of a battle report, from its top-left corner.
Prefab createBattleDefendItem() { return families::warDefendRow(); }

}  // namespace

FABS_MODULE(createWarView, createTopRankItem, createTopRankView, createChoseView, createChoseItem, createTipView,
            createBattleDefendItem);
// The war view: "the root's origin is the top-left corner of the design canvas".
FABS_PLACE(screen, createWarView);
// The choice popup's 946-high frame and the tip panel stand about their origin.
FABS_PLACE(popup, createChoseView, createTipView);
// A defend row, about 640 wide and 160 high, its origin at the row's top left; this module has no report popup of its
// own to hold it.
FABS_PLACE(row.box(640, 160), createBattleDefendItem);
// `_gTopRank` "receives a top-rank panel", "laid out as the factories of the same names in the yanwutan war's module",
// and the panel's row group `_gItem` its rows.
FABS_PLACE(in("createWarView", "_gTopRank"), createTopRankView);
// The row is the yanwutan war's "with no difference", centred on its origin, and `_gItem` stands as there: the design
// gives no place in the group for the first row, so it stands centred on the group's origin until the controller lays
// the rows out.
FABS_PLACE(in("createTopRankView", "_gItem").centredOnOrigin(), createTopRankItem);
// A row of the list, its origin at its top-left corner, laid out for the list's width of 646.
FABS_PLACE(in("createChoseView", "_list").box(646, 0).origin(0, 0), createChoseItem);
}  // namespace assets::fabs::active::newStrongestServantView::mainViewFabs
