// The martial tournament's main view and its supreme fight page.
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1 {
namespace {

/// Main view, full screen.
Prefab createMainView() {
  return tournament::mainView("assets/newImage/scene/QNWulinBattle/bg/bg2.jpg", common::topView7::createTopView());
}

/// Stage tab with a dark caption, around its origin.
Prefab createMainTabBtn1() { return tournament::darkCaptionTab(); }

/// Stage tab with a light caption, around its origin.
Prefab createMainTabBtn2() { return tournament::lightCaptionTab(); }

void addButtons(Handle root) {
  auto strip = tournament::addButtonStrip(root, 60, 1212.6, 440);
  auto addButton = [&](std::string_view tag, Num x, std::string_view name, std::string_view icon) {
    tournament::addDottedIconButton(strip.insertWithTag(tag, newGroup()).at(x, 0), name, icon);
  };
  addButton("gBtnRank", 0, "Rank", "assets/newImage/scene/QNWulinBattle/btn/btn1.png");
  addButton("_gBtnGuess", 112.41, "Guess", tournament::kGuessIcon);
  addButton("_gBtnLog", 224.82, "Log", tournament::kLogIcon);
  addButton("_gBtnPrepare", 337.23, "Prepare", "assets/newImage/scene/QNWulinBattle/btn/btn2.png");
}

/// Supreme fight page, in screen coordinates.
Prefab createSupremeFightView() {
  Prefab root;
  auto pairing = root.insertWithTag("_GroupPk", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  pairing.insertWithTag("_g1", newGroup()).at(160, 585);
  pairing.insertWithTag("_g2", newGroup()).at(590, 585.6);
  pairing.insertWithTag("imgVs", newImage(tournament::kVsMark)).at(376.04, 659.17).scaled(0.75);
  root.insertWithTag("_gCenter", newGroup()).at(375, getRelativeOffsetMiddleY(608));

  auto endPanel = root.insertWithTag("_gEndTxt", newGroup()).at(371.4, getRelativeOffsetMiddleY(1067.3));
  endPanel.insertWithTag("img_144", tournament::newNoticeBand(natural, 160));
  tournament::addFightEndTitle(endPanel, 142, -54);
  endPanel.insertWithTag("_rtxtInfo", tournament::newNoticeText()).at(0, 20);

  auto timePanel = root.insertWithTag("_gTimeInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1028));
  timePanel.insertWithTag("img_9", tournament::newTimeBand(120.46));
  RichTextOptions timeTip{.text = "text label", .size = 26, .width = 590, .yDis = "5"};
  timePanel.insertWithTag("_rTxtTimeTip", tournament::newMessage(timeTip));

  addButtons(root);
  return root;
}

/// A contestant of the supreme fight, from the figure's place down to the name.
Prefab createHeadItem2() {
  Prefab root;
  root.insertWithTag("_gBody", newGroup()).at(0, 31).scaled(1.3);
  root.insertWithTag("_gHonor", newGroup()).at(-4.17, 154.12).scaled(1.4);

  auto nameBlock = root.insertWithTag("_gText", newGroup()).at(0, 208.4);
  nameBlock.insertWithTag("img_174", newImage("assets/newImage/scene/QNWulinBattle/image/image13.png")).at(0, 55.5);
  nameBlock.insertWithTag("img_434", newImage(tournament::kSmallPlate)).at(0, 25).scaled(0.5);
  nameBlock.insertWithTag("_gMapScore", newGroup()).at(0, 102);
  nameBlock.insertWithTag("_txtArea", newText({.color = color::body})).at(0, 25);
  nameBlock.insertWithTag("_txtName", newText({.color = {248, 239, 190}})).at(0, 61.5);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainTabBtn1, createMainTabBtn2, createSupremeFightView, createHeadItem2);
// The main view is the tournament's full screen; its stage pages go into `_gContent`.
FABS_PLACE(screen, createMainView);
// "The main view's `_gMainTab` takes the stage tab buttons", each centred on its button image; the group stands
// "below the top bar near the left edge", where the first goes.
FABS_PLACE(in("createMainView", "_gMainTab"), createMainTabBtn1, createMainTabBtn2);
// "Its `_gContent` takes the page of the selected stage", laid out in screen coordinates for that group "at the root's
// origin".
FABS_PLACE(in("createMainView", "_gContent"), createSupremeFightView);
// "The contestant figure that fills `_g1` or `_g2`", hanging from its origin: the figure 31 below it, the name block
// 208.4 below.
FABS_PLACE(in("createSupremeFightView", "_GroupPk/_g1"), createHeadItem2);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1
