// The popups that list a tournament's pairings: battle reports, guessing on the winners, the guesses' history and their
// awards. A card has places for two contestants, one above the other; a contestant line fills each. Popups have their
// origin on the title plate, cards at their top-left corner and lines at their centre.
//
//   tournament::guessCard({.upperHeight = 161, .lowerHeight = 161, .marks = tournament::kCourtMarks})
#pragma once

#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::tournament {

inline constexpr Insets kPairingCardInsets{27, 207, 27, 207};

/// A card's VS mark and the colour of its "no enemy" texts.
struct CardMarks {
  std::string_view vs = "assets/newImage/common/other/vs.png";
  Num vsScale = 0.4;
  Color emptyColor = color::body;
};
inline constexpr CardMarks kCourtMarks{kVsMark, 0.35, color::grey};

struct PairingCard {
  Num upperHeight, lowerHeight;  ///< of the panels behind the contestants
  CardMarks marks;
};

// Battle reports.

Prefab reportPopup();
/// A titled card, without a button.
Prefab reportCard(const PairingCard& look);
/// Puts `_btnRepote` under a report card.
void addReportButton(Handle card);
/// The head and the server, then the text `_rtxtInfo` from `corner`.
void addReportContestant(Handle line, Num textWidth, Point corner = {-151.1109, -62});
/// The stamps for a win and for being knocked out, on one spot.
void addReportStamps(Handle line);

// Guessing.

/// How a guess list lies in its popup.
struct GuessList {
  Title title;
  Num width = 660;
  Num lineGap = 4, topPadding = 8, bottomPadding;
};

Prefab guessPopup();
/// The guess popup's frame, panel and list.
void addGuessList(Handle root, const GuessList& look = {});
/// The history and award buttons with their red dots.
void addGuessButtons(Handle root);

Prefab guessCard(const PairingCard& look);

/// The group `gIcon` with the head over its share of the votes.
void addVotedHead(Handle line, Point place = {-221.1201, -10}, Num headScale = 0.9, Num plateY = 57.1812);
/// The name and a one-line score.
void addNameAndScore(Handle line);
/// The name and a score that wraps, in the group `_g_txt`; `score` is where the score starts.
void addNameAndWrappedScore(Handle line, Point score);
void addVoteArea(Handle line);
void addGuessWinStamp(Handle line);
void addGuessHighlight(Handle line);

Prefab historyPopup();
/// The history popup's frame and panel.
void addHistoryPanel(Handle root, const GuessList& look = {});
void addHistoryList(Handle root, const GuessList& look = {});
/// The two lines under the list, in a group at `groupX`; `panelX` and `textX` lie within that.
void addHistoryFooter(Handle root, Num width, Num groupX, Num panelX, Num textX);

/// A round's tab for the history popup, from its top-left corner.
Prefab roundTab();
/// The same with a numbered ribbon over its corner.
Prefab ribbonedRoundTab();

Prefab guessAwardPopup();
Prefab guessAwardCard(std::string_view claimedStamp);

}  // namespace assets::fabs::tournament
