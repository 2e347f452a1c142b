// The servant-debate tournament's battle reports and guessing.
#include "assets/fabs/common/families/tournamentPairings.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

/// Battle reports; the origin is on the title plate.
Prefab createReportView() { return tournament::reportPopup(); }

/// Guessing; the origin is on the title plate.
Prefab createGuessView() { return tournament::guessPopup(); }

/// Guess history; the origin is on the title plate.
Prefab createHistoryView() { return tournament::historyPopup(); }

/// Round tab of the history, from its top-left corner.
Prefab createTabItem() { return tournament::ribbonedRoundTab(); }

/// Guess awards; the origin is on the title plate.
Prefab createGuessAwardView() { return tournament::guessAwardPopup(); }

/// Guess award card, from its top-left corner.
Prefab createGuessAwardItem() { return tournament::guessAwardCard("assets/newImage/common/tip/cn_tip999.png"); }

/// Guess card, from its top-left corner.
Prefab createGuessItem() {
  return tournament::guessCard({.upperHeight = 161, .lowerHeight = 161, .marks = tournament::kCourtMarks});
}

/// Report card, from its top-left corner.
Prefab createReportItem() {
  Prefab root = tournament::reportCard({.upperHeight = 162, .lowerHeight = 162, .marks = tournament::kCourtMarks});
  tournament::addReportButton(root);
  return root;
}

/// The badges that tell on which side of the debate a contestant stood.
void addSideBadges(Handle line, Num x) {
  auto badges = line.insertWithTag("g_tag", newGroup()).at(x, -58);
  badges.insertWithTag("_imgAttack", newImage("assets/newImage/scene/BWbattle/language/cn_tip1.png"));
  badges.insertWithTag("_imgDefend", newImage("assets/newImage/scene/BWbattle/language/cn_tip2.png"));
}

/// A contestant of a report card, around its origin.
Prefab createReportPlayer() {
  Prefab root;
  tournament::addReportContestant(root, 240);
  tournament::addReportStamps(root);
  addSideBadges(root, -283);
  return root;
}

/// A contestant of a guess card, around its origin.
Prefab createGuessPlayer() {
  Prefab root;
  tournament::addVotedHead(root);
  tournament::addNameAndWrappedScore(root, {-151, 10});
  tournament::addVoteArea(root);
  addSideBadges(root, -277);
  tournament::addGuessWinStamp(root);
  tournament::addGuessHighlight(root);
  return root;
}

}  // namespace

FABS_MODULE(createReportView, createGuessView, createHistoryView, createTabItem, createGuessAwardView,
            createGuessAwardItem, createGuessItem, createReportItem, createReportPlayer, createGuessPlayer);
FABS_PLACE(in("createReportItem", "gCenter/Group_236/_gPlayer1"), createReportPlayer);
FABS_PLACE(in("createGuessView", "_CusListViewVote"), createGuessItem);
FABS_PLACE(in("createGuessItem", "gCenter/_gPlayer1"), createGuessPlayer);
FABS_PLACE(in("createGuessAwardView", "_cusListView"), createGuessAwardItem);
FABS_PLACE(in("createHistoryView", "_cusScrollViewTab"), createTabItem);
// The guess, guess award, history and report popups, each in the 1166-high frame at the origin, from which it hangs.
FABS_PLACE(centred, createGuessAwardView, createGuessView, createHistoryView, createReportView);
// A card of the report popup's list, built from its left edge with its centre line 334 right of the origin: 668 wide,
// its origin on its left edge.
FABS_PLACE(in("createReportView", "_CusListView").box(668, 0), createReportItem);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
