/*
 * Words the report on a frame that differs from what its tree draws anew. The index of the first
 * command that differs leads: staleFrameMessage gives both lists' sizes, that index, the element
 * that drew the command and the command as each list holds it. A last part, chosen by the broken
 * rule, tells the maker of the element's kind what to change. Nothing here compares trees or finds
 * the rule; both come ready in the StaleFrame.
 */
#include "display/staleFrame.hpp"

#include <algorithm>

#include "display/commandWords.hpp"

namespace display {
namespace {

/// The command at `at` in words, with every field that its comparison reads: `a glyph of U+6218 at 375, 806.9569, ...`.
std::string described(const DrawList& list, std::size_t at) { return at < list.size() ? inWords(list[at]) : "none"; }

/// `a gauge of "panel/gauge"`, `an image of ...`; `A gauge ...` to begin a sentence.
std::string named(const StaleFrame::Element& element, bool begins = false) {
  // Only a lower-case vowel at the very start counts; an empty kind finds none and takes "a".
  const bool isVowel = element.kind.find_first_of("aeiou") == 0;
  // Kind and place are joined with no space between, so a place has to bring its own.
  return (isVowel ? (begins ? "An " : "an ") : (begins ? "A " : "a ")) + std::string(element.kind) +
         std::string(element.place);
}

// Follows a "must " and ends without a stop, since the two rules that use it close the sentence
// differently.
constexpr std::string_view kNoting =
    "hold each value that its draw reads as a display::Field, as the library's kinds do, or call display::noteWrite() "
    "wherever such a value is written";

}  // namespace

// Where one list is the start of the other, this is the shorter one's size: lists of 5 and 3
// commands, the first 3 alike, give 3, which `described` words as "none" for the shorter. Lists
// that are alike give their common size.
std::size_t firstDifference(const DrawList& frame, const DrawList& anew) {
  std::size_t at = 0;
  while (at < anew.size() && at < frame.size() && anew[at] == frame[at]) ++at;
  return at;
}

std::string staleFrameMessage(const StaleFrame& stale) {
  const std::size_t at = firstDifference(stale.frame, stale.anew);
  std::string message = "fabs: display::Stage::frame gave a frame of " + std::to_string(stale.frame.size()) +
                        " commands that differs from what its tree draws anew (" + std::to_string(stale.anew.size()) +
                        "), from command #" + std::to_string(at) + " on, which ";
  message += named(stale.drawer) + " drew:\n  the frame: " + described(stale.frame, at) +
             "\n  drawn anew: " + described(stale.anew, at) + "\n";
  // Told by kind and place, the words the reader sees, as a StaleFrame's elements are descriptions
  // and not the objects themselves.
  const bool isAbove = stale.breaker.kind != stale.drawer.kind || stale.breaker.place != stale.drawer.place;
  const std::string its = isAbove ? "The drawn state of " + named(stale.breaker) + ", above it," : "Its drawn state";
  switch (stale.rule) {
    case StaleRule::writeNotNoted:
      message += its +
                 " changed since it was last compared, yet no write to it was noted: a value that its draw reads was "
                 "written unseen. A kind whose traits say that it notes its writes (KindTraits::notesWrites) must ";
      message += kNoting;
      message += "; one that can't leaves that trait out, and each frame then compares it.\n";
      break;
    case StaleRule::leftOutOfDrawnState:
      message += its +
                 " is as it was when last compared, though it draws otherwise: its Object::addDrawnState leaves out "
                 "a value that its draw reads. A kind whose traits say that it adds its drawn state "
                 "(KindTraits::addsDrawnState) adds there every value that its draw reads.\n";
      break;
    // The one rule that reads `drawnFrom`. It begins its own sentence about the element, not about
    // its drawn state, so `its` doesn't serve.
    case StaleRule::drawsFromOthers:
      message += (isAbove ? named(stale.breaker, true) + ", above it," : std::string("It")) +
                 " draws from the state of " + named(stale.drawnFrom) +
                 ", whose writes are noted there, not in it, and its traits don't say so: a kind whose draw reads "
                 "another element's state says so (KindTraits::drawsFromOthers) and adds what it reads of it in "
                 "Object::addDrawnState, and each frame then compares it.\n";
      break;
    // No breaker is named here, so the advice covers both traits.
    case StaleRule::unknown:
      message +=
          "It, or a group above it, drew from what its drawn state doesn't hold: a kind whose traits say that it "
          "adds its drawn state (KindTraits::addsDrawnState) adds in Object::addDrawnState every value that its draw "
          "reads, and one whose traits say that it notes its writes (KindTraits::notesWrites) must ";
      message += kNoting;
      message += ".\n";
      break;
  }
  return message;
}

}  // namespace display
