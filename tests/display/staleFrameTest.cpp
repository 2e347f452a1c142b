// What a build with checks says as it stops at a stale frame, in any build: the command that differs in both its forms,
// the element that drew it, and the rule that it or a group above it broke.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/commandWords.hpp"
#include "display/staleFrame.hpp"

namespace {

using namespace display;

// Hands staleFrameMessage made-up pairs of draw lists, the frame and what was drawn anew, and
// compares the text it returns with expected wording. No stage or element tree is built: the kind,
// place and rule are passed in as plain values. The first test pins the opening of the message, up
// to the two forms of the differing command; the second pins the sentence on the broken rule and
// the advice that goes with it. The two quads here differ in transform, area and colour, so
// neither can pass for the other.
const DrawQuad kMark{
    .transform = Transform::shift({5, 0}), .area = Box::at({}, {20, 20}), .color = {255, 255, 255, 255}};
const DrawQuad kBar{
    .transform = Transform::shift({100, 100}), .area = Box::at({}, {40, 10}), .color = {40, 200, 40, 255}};

TEST(StaleFrame, TheMessageGivesTheFirstCommandThatDiffersInBothFormsAndTheElementThatDrewIt) {
  DrawQuad redBar = kBar;
  // Changing the colour alone shows that a command at the same place and of the same size still
  // counts as different.
  redBar.color = {200, 40, 40, 255};
  struct Case {
    std::string_view name;
    DrawList frame, anew;
    std::string_view kind;
    // Owns its text, unlike the views beside it, because it is joined at run time from inWords, so
    // the wording of a command isn't repeated here.
    std::string head;
  };
  // The number is the first index where the lists part. With {kMark, kBar} against {kMark,
  // redBar}, #0 matches and #1 differs. Where one list is a prefix of the other, it is the shorter
  // one's length, 1 or 0 here, and the side that has run out reads "none". The kind "image" also
  // checks the article "an".
  const Case cases[] = {
      {"only a colour differs, after a command that doesn't",
       {kMark, kBar},
       {kMark, redBar},
       "gauge",
       "fabs: display::Stage::frame gave a frame of 2 commands that differs from what its tree draws anew (2), from "
       "command #1 on, which a gauge of \"panel/gauge\" drew:\n  the frame: " +
           inWords(kBar) + "\n  drawn anew: " + inWords(redBar) + "\n"},
      {"the frame lacks the last",
       {kMark},
       {kMark, kBar},
       "image",
       "fabs: display::Stage::frame gave a frame of 1 commands that differs from what its tree draws anew (2), from "
       "command #1 on, which an image of \"panel/gauge\" drew:\n  the frame: none\n  drawn anew: " +
           inWords(kBar) + "\n"},
      {"the tree draws nothing anew",
       {kBar},
       {},
       "gauge",
       "fabs: display::Stage::frame gave a frame of 1 commands that differs from what its tree draws anew (0), from "
       "command #0 on, which a gauge of \"panel/gauge\" drew:\n  the frame: " +
           inWords(kBar) + "\n  drawn anew: none\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The second part starts with a space because it follows the kind directly: "gauge" and " of
    // \"panel/gauge\"" read as one phrase.
    const StaleFrame::Element drawer{test.kind, " of \"panel/gauge\""};
    const std::string message = staleFrameMessage(
        {.frame = test.frame, .anew = test.anew, .drawer = drawer, .breaker = drawer, .rule = StaleRule::unknown});
    // Compares the opening alone, as what follows depends on the rule.
    EXPECT_EQ(message.substr(0, test.head.size()), test.head);
    EXPECT_EQ(message.back(), '\n');
  }
}

TEST(StaleFrame, TheMessageNamesTheRuleBrokenAndWhatMendsIt) {
  const DrawList frame{kBar}, anew{kMark};
  // The breaker counts as the drawer itself when both kind and place match. outerGauge shares just
  // the kind with gauge, and liftAlike just the place, so a comparison of one part alone would
  // wrongly say "Its" for one of them.
  const StaleFrame::Element gauge{"gauge", " of \"panel/gauge\""}, lift{"lift", " of \"panel\""},
      outerGauge{"gauge", " of \"panel\""}, liftAlike{"lift", " of \"panel/gauge\""}, mark{"rect", " of \"mark\""};
  constexpr std::string_view kField = "hold each value that its draw reads as a display::Field";
  constexpr std::string_view kNoteWrite = "or call display::noteWrite() wherever such a value is written";
  constexpr std::string_view kTrait = "KindTraits::drawsFromOthers";
  struct Case {
    std::string_view name;
    StaleRule rule;
    StaleFrame::Element breaker;
    // Starts with a line feed in each case, so that the sentence must open a line of the message.
    std::string_view says;
    // Defaults to false, so the cases that don't concern the trait leave it out.
    bool tellsOfNoting, tellsOfTheTrait = false;
  };
  const Case cases[] = {
      {"a value that its state holds, written unnoted", StaleRule::writeNotNoted, gauge,
       "\nIts drawn state changed since it was last compared, yet no write to it was noted", true},
      {"the same, by a group above", StaleRule::writeNotNoted, lift,
       "\nThe drawn state of a lift of \"panel\", above it, changed since it was last compared, yet no write to it "
       "was noted",
       true},
      // Above it, though of its kind, or though at its place.
      {"the same, by a group above of its kind", StaleRule::writeNotNoted, outerGauge,
       "\nThe drawn state of a gauge of \"panel\", above it, changed", true},
      {"the same, by a group above of another kind at its place", StaleRule::writeNotNoted, liftAlike,
       "\nThe drawn state of a lift of \"panel/gauge\", above it, changed", true},
      // Told only what it broke, whatever it says of its writes.
      {"a value that its state leaves out", StaleRule::leftOutOfDrawnState, gauge,
       "\nIts drawn state is as it was when last compared, though it draws otherwise: its "
       "Object::addDrawnState leaves out a value that its draw reads. A kind whose traits say that it adds its drawn "
       "state (KindTraits::addsDrawnState) adds there every value that its draw reads.\n",
       false},
      {"another element's state that it draws from", StaleRule::drawsFromOthers, gauge,
       "\nIt draws from the state of a rect of \"mark\", whose writes are noted there, not in it, and its traits "
       "don't say so",
       false, true},
      {"the same, by a group above", StaleRule::drawsFromOthers, outerGauge,
       "\nA gauge of \"panel\", above it, draws from the state of a rect of \"mark\"", false, true},
      {"neither known", StaleRule::unknown, gauge,
       "\nIt, or a group above it, drew from what its drawn state doesn't hold", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The mark is passed as drawnFrom whatever the rule, though just the drawsFromOthers cases
    // look for its name.
    const std::string message = staleFrameMessage(
        {.frame = frame, .anew = anew, .drawer = gauge, .breaker = test.breaker, .rule = test.rule, .drawnFrom = mark});
    EXPECT_NE(message.find(test.says), std::string::npos) << message;
    // Compares presence with the flag, so advice that doesn't belong fails as surely as advice
    // that is absent: leftOutOfDrawnState must mention neither noting nor the trait.
    EXPECT_EQ(message.find(kField) != std::string::npos, test.tellsOfNoting) << message;
    EXPECT_EQ(message.find(kNoteWrite) != std::string::npos, test.tellsOfNoting) << message;
    EXPECT_EQ(message.find(kTrait) != std::string::npos, test.tellsOfTheTrait) << message;
    // The opening still names the gauge as drawer when a group above it, such as the lift, broke
    // the rule.
    EXPECT_NE(message.find("which a gauge of \"panel/gauge\" drew:"), std::string::npos) << message;
  }
}

}  // namespace
