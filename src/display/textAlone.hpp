// A text whose text alone was written takes that as its change, comparing nothing else of it: every way that compares
// only what was written takes a text so (display/compare.cpp, display/patchedEnds.hpp).
#pragma once

#include <span>

#include "display/elementFrame.hpp"

namespace display {

struct ElementFrame::TextAlone {
  /// Where `element`, no group, was compared in the frame before as shown and known, of a kind that notes its writes,
  /// and every one of `places` is one whose writes its kind only marks in its drawn state as a change: takes that mark
  /// as its change, as a fresh comparison would find it, and nothing below it changed. Whether it did; where not,
  /// nothing has changed.
  static bool take(Object& element, std::span<const void* const> places);
};

// Inline, as each way that compares only what was written asks it of each text written.
[[gnu::always_inline]] inline bool ElementFrame::TextAlone::take(Object& element, std::span<const void* const> places) {
  FrameSlot& own = slot(element);
  // Its drawn state is as it was but for that text: it changed, and nothing else need be compared.
  if (own.isGroup || !own.isKnownAsShown() || !element.takeMarkedWrites(places)) return false;
  own.markChangedOnlyMarked();
  return true;
}

}  // namespace display
