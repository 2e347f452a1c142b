// The children's tournament's guessing, with its history and awards.
#include "assets/fabs/common/families/tournamentPairings.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

constexpr tournament::GuessList kWideList{
    .title = tournament::kSmallTitle, .width = 668, .lineGap = 15, .topPadding = 10, .bottomPadding = 20};

/// In the guess popup it stays centred, as in the popup it copies.
Owned newNoListTip(Align align = {}) { return newText({.text = "no list", .size = 28, .align = align}); }

/// Guessing; the origin is on the title plate.
Prefab createGuessView() {
  Prefab root;
  tournament::addGuessList(root, kWideList);
  root.insertWithTag("_txtNoTip", newNoListTip("center")).at(0, 557.4776);
  root.insertWithTag("_rtxtTimeTip", newBodyText({.size = 26})).at(0, 67);
  tournament::addGuessButtons(root);
  root.insertWithTag("_txtBTip", newText({.size = 22, .width = 680, .color = color::body})).at(0, 1136.53, Top);
  return root;
}

/// Guess card, from its top-left corner.
Prefab createGuessItem() {
  constexpr std::string_view kTipPanel = "assets/newImage/common/image9/img19.png";
  Prefab root;
  Sprite9Options card{art::row, tournament::kPairingCardInsets, natural, 310};
  root.insertWithTag("imgBg", newSprite9Image(card)).anchor(TopLeft);

  auto centre = root.insertWithTag("gCenter", newGroup()).at(314.5, 0);
  centre.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(0, 155).width(610);
  centre.insertWithTag("imgVs", newImage("assets/newImage/common/other/vs.png")).at(0, 159.8872).scaled(0.4);
  centre.insertWithTag("_gPlayer1", newGroup()).at(0, 72.7034);
  centre.insertWithTag("_gPlayer2", newGroup()).at(0, 236.6232);
  for (int place : {1, 2}) {
    auto empty = centre.insertWithTag(Joined("_gEmpty", place), newGroup()).at(0, place == 1 ? 71.7001 : 236.6232);
    empty.insertWithTag(Joined("imgTipBg", place), newSprite9Image({kTipPanel, {20, 43, 20, 43}, 543, 97}));
    empty.insertWithTag(Joined("_txtEmpty", place), newText({.text = "no enemy", .color = color::body}));
  }
  return root;
}

/// A contestant of a guess card, around its origin.
Prefab createGuessPlayer() {
  Prefab root;
  tournament::addVotedHead(root, {-235.1201, -15}, 0.7, 49.1812);
  RichTextOptions info{.width = 283.2583, .color = color::body, .yDis = "8"};
  root.insertWithTag("_rtxtInfo", newRichText(info)).at(-151.1109, -53.999, TopLeft);
  tournament::addVoteArea(root);
  tournament::addGuessWinStamp(root);
  return root;
}

/// Guess history; the origin is on the title plate.
Prefab createHistoryView() {
  Prefab root;
  tournament::addHistoryPanel(root, kWideList);
  root.insertWithTag("_cusScrollViewTab", newCusScrollView({.width = 668, .height = 60})).at(0, 125.0002, Bottom);
  tournament::addHistoryList(root, kWideList);
  root.insertWithTag("_txtNoTip", newNoListTip()).at(0, 520.6);
  tournament::addHistoryFooter(root, 668, 20.0098, -23.436, -318.3157);
  return root;
}

/// Round tab of the history, from its top-left corner.
Prefab createTabItem() { return tournament::roundTab(); }

/// Guess awards, without tabs; the origin is on the title plate.
Prefab createGuessAwardView() {
  Prefab root;
  tournament::addFrameAndTitle(root, tournament::kSmallTitle);
  root.insertWithTag("imgBg", tournament::newContentPanel(668, 960)).at(0, 78.499, Top);
  CusListOptions cards{.width = 668,
                       .height = 950,
                       .hAlign = 1,
                       .lineGap = 0,
                       .topPadding = 10,
                       .bottomPadding = 10,
                       .isBounceEnabled = true};
  root.insertWithTag("_CusListView4", newColumnList(cards)).at(0, 83.7231, Top);
  return root;
}

/// Guess award card, from its top-left corner; the claim group hangs below it.
Prefab createGuessAwardItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({tournament::kCard, {39, 44, 39, 44}, 650, 165})).anchor(TopLeft);
  auto centre = root.insertWithTag("gCenter", newGroup()).at(325, 0);
  centre.insertWithTag("_gTopIndex", newGroup()).at(0, 30);
  StrokeTextOptions title{.size = 26, .color = {255, 218, 171}, .strokeColor = color::blackOutline};
  centre.insertWithTag("_txtTitle", newStrokeText(title)).at(0, 25);
  centre.insertWithTag("_gAward", newGroup()).at(0, 75);

  auto claim = centre.insertWithTag("_gBtn", newGroup()).at(0, 197.6573);
  claim.insertWithTag("_btnClaim", common::newBtn_yellow::createBtn()).at(0, 63.6508);
  claim.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(0, 56.6508);
  claim.insertWithTag("_txtClaim", newText()).anchor(Top);
  return root;
}

}  // namespace

FABS_MODULE(createGuessView, createGuessItem, createGuessPlayer, createHistoryView, createTabItem, createGuessAwardView,
            createGuessAwardItem);
// The guess card of the canonical form, "built from its left edge", with its background "310 high (not 340), anchored
// at its top-left corner on the origin" and its centre group "at x 314.5": 629 by 310 from its top-left corner.
FABS_PLACE(in("createGuessView", "_CusListViewVote").box(629, 310), createGuessItem);
// The contestant line, drawn around its origin, "fills a place of the guess card", `_gPlayer1` or `_gPlayer2`.
FABS_PLACE(in("createGuessItem", "gCenter/_gPlayer1").centredOnOrigin(), createGuessPlayer);
// "A card 650 x 165 whose origin is its top-left corner", "a claim group under the card": 650 wide, as long as both.
FABS_PLACE(in("createGuessAwardView", "_CusListView4").box(650, 0).origin(0, 0), createGuessAwardItem);
// "Only the tab button" of the round tab, "150 wide, anchored at its top-left corner", put into the history strip
// side by side from its left edge.
FABS_PLACE(in("createHistoryView", "_cusScrollViewTab").box(150, 0).origin(0, 0), createTabItem);
// Popups in the 1166-high frame, which stands at the root's origin and hangs from it.
FABS_PLACE(centred, createGuessView, createHistoryView, createGuessAwardView);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
