// What a build with checks says as it stops at a stale frame: a frame of a stage that differs from what its tree draws
// anew.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "display/drawList.hpp"

namespace display {

/// Which rule of a frame the element that drew the first command that differs broke, as far as its drawn state tells.
enum class StaleRule {
  /// Its drawn state is other than when it was last compared, yet no write to it was noted: a value that it draws from
  /// was written without telling the frame.
  writeNotNoted,
  /// Its drawn state is as it was, though it draws otherwise: its drawn state leaves out a value that it draws from.
  leftOutOfDrawnState,
  /// It draws from the state of another element, whose writes are noted in that one, and its traits don't say so
  /// (KindTraits::drawsFromOthers): a frame that compares only what was written leaves it as it was.
  drawsFromOthers,
  /// Neither is known, as of an element that draws anew in every frame, below a group that drew from more than it says.
  unknown,
};

/// A stale frame, as the stage found it.
struct StaleFrame {
  const DrawList& frame;  ///< what the stage gave
  const DrawList& anew;   ///< what its tree draws anew
  /// An element by its kind and its place (placeOf), " (the stage's root)" for the root.
  struct Element {
    std::string_view kind, place;
  };
  /// The element that drew the frame's first command that differs, in the frame or, where the frame has none there,
  /// in the tree drawn anew; and the one that broke `rule`: that element, or a group above it.
  Element drawer, breaker;
  StaleRule rule;
  /// Of StaleRule::drawsFromOthers, an element whose state the breaker reads.
  Element drawnFrom = {};
};

/// The first command at which the two lists differ; the shorter's size where one begins the other.
std::size_t firstDifference(const DrawList& frame, const DrawList& anew);

/// The message, in lines: the command that differs in both forms (inWords), the element that drew it, the rule that it
/// broke and what mends it.
std::string staleFrameMessage(const StaleFrame& stale);

}  // namespace display
