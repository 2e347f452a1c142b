// The cooking tournament's battle reports and guessing.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/tournamentPairings.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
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
  return tournament::reportCard({.upperHeight = 162, .lowerHeight = 162, .marks = tournament::kCourtMarks});
}

/// The contestant's dish at the right end of a line, with its name and the stamps for its outcome.
void addDish(Handle line, std::string_view tag) {
  auto dish = line.insertWithTag(tag, newGroup()).at(179, 7);
  auto plate = dish.insertWithTag("img_287", newImage(kDishFrame));
  plate.at(0, -10).scaled(0.9).alpha255(191);
  dish.insertWithTag("_g_dishIcon", newGroup()).at(0, -15).scaled(0.5);

  auto name = dish.insertWithTag("_g_name", newGroup());
  name.insertWithTag("img_288", newImage(kNamePlate)).at(0, 41).scaled(0.55).alpha255(191);
  name.insertWithTag("_txt_name", newText({.size = 20})).at(0, 48);

  dish.insertWithTag("_imgSucess", newImage(tournament::kWinMark)).at(88, -45);
  dish.insertWithTag("_imgOut", newImage(tournament::kLoseMark)).at(88, -45);
}

/// A contestant of a report card, around its origin.
Prefab createReportPlayer() {
  Prefab root;
  tournament::addReportContestant(root, 240, {-141, -54});
  addDish(root, "g_dish");
  return root;
}

/// A contestant of a guess card, around its origin.
Prefab createGuessPlayer() {
  Prefab root;
  tournament::addVotedHead(root);
  tournament::addNameAndWrappedScore(root, {-141, 24});
  tournament::addVoteArea(root);
  addDish(root, "_g_dish");
  tournament::addGuessHighlight(root);
  return root;
}

}  // namespace

FABS_MODULE(createReportView, createGuessView, createHistoryView, createTabItem, createGuessAwardView,
            createGuessAwardItem, createGuessItem, createReportItem, createReportPlayer, createGuessPlayer);
// The contestant lines, "drawn around" their origins, fill a card's `_gPlayer1` or `_gPlayer2`, each group centred
// in its contestant panel.
FABS_PLACE(in("createReportItem", "gCenter/Group_236/_gPlayer1").centredOnOrigin(), createReportPlayer);
FABS_PLACE(in("createGuessItem", "gCenter/_gPlayer1").centredOnOrigin(), createGuessPlayer);
// The guess card, "built from its left edge with its centre line 317.5 right of the origin", its 340-high background
// "anchored at its top centre at the card's top": 635 by 340 from its top-left corner.
FABS_PLACE(in("createGuessView", "_CusListViewVote").box(635, 340), createGuessItem);
// The guess award card, "646.59 by 262.72, built from its top-left corner".
FABS_PLACE(in("createGuessAwardView", "_cusListView").box(646.59, 262.72), createGuessAwardItem);
// The round tabs go into the history strip "placed side by side from its left edge"; each "hangs from its top-left
// corner", 150 wide.
FABS_PLACE(in("createHistoryView", "_cusScrollViewTab").box(150, 0).origin(0, 0), createTabItem);
// The guess, guess award, history and report popups, each in the 1166-high frame at the origin, from which it hangs.
FABS_PLACE(centred, createGuessAwardView, createGuessView, createHistoryView, createReportView);
// A card of the report popup's list, built from its left edge with its centre line 334 right of the origin: 668 wide,
// its origin on its left edge.
FABS_PLACE(in("createReportView", "_CusListView").box(668, 0), createReportItem);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
