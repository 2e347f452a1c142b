// The martial tournament's battle reports and guessing.
#include "assets/fabs/common/families/tournamentPairings.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1 {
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
Prefab createGuessAwardItem() { return tournament::guessAwardCard("assets/newImage/common/tip/tip2.png"); }

/// Report card, from its top-left corner.
Prefab createReportItem() {
  Prefab root = tournament::reportCard({.upperHeight = 163, .lowerHeight = 160});
  tournament::addReportButton(root);
  return root;
}

/// A contestant of a report card, around its origin.
Prefab createReportPlayer() {
  Prefab root;
  tournament::addReportContestant(root, 300.5558);
  tournament::addReportStamps(root);
  return root;
}

/// Guess card, from its top-left corner.
Prefab createGuessItem() { return tournament::guessCard({.upperHeight = 165, .lowerHeight = 158}); }

/// A contestant of a guess card, around its origin.
Prefab createGuessPlayer() {
  Prefab root;
  tournament::addVotedHead(root);
  tournament::addNameAndScore(root);
  tournament::addVoteArea(root);
  tournament::addGuessWinStamp(root);
  tournament::addGuessHighlight(root);
  return root;
}

}  // namespace

FABS_MODULE(createReportView, createGuessView, createHistoryView, createTabItem, createGuessAwardView,
            createGuessAwardItem, createReportItem, createReportPlayer, createGuessItem, createGuessPlayer);
// The contestant lines, "drawn around" their origins, fill a card's `_gPlayer1` or `_gPlayer2`, each group centred
// in its contestant panel.
FABS_PLACE(in("createReportItem", "gCenter/Group_236/_gPlayer1").centredOnOrigin(), createReportPlayer);
FABS_PLACE(in("createGuessItem", "gCenter/_gPlayer1").centredOnOrigin(), createGuessPlayer);
// The guess card, "built from its left edge with its centre line 317.5 right of the origin", its 340-high background
// "anchored at its top centre at the card's top": 635 by 340 from its top-left corner.
FABS_PLACE(in("createGuessView", "_CusListViewVote").box(635, 340), createGuessItem);
// The guess award card, 646.59 by 262.72, built from its top-left corner.
FABS_PLACE(in("createGuessAwardView", "_cusListView").box(646.59, 262.72), createGuessAwardItem);
// The round tabs go into the history strip "placed side by side from its left edge"; each "hangs from its top-left
// corner", 150 wide.
FABS_PLACE(in("createHistoryView", "_cusScrollViewTab").box(150, 0).origin(0, 0), createTabItem);
// The guess, guess award, history and report popups, each in the 1166-high frame at the origin, from which it hangs.
FABS_PLACE(centred, createGuessAwardView, createGuessView, createHistoryView, createReportView);
// A card of the report popup's list, built from its left edge with its centre line 334 right of the origin: 668 wide,
// its origin on its left edge.
FABS_PLACE(in("createReportView", "_CusListView").box(668, 0), createReportItem);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1
