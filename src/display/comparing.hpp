// What this thread's comparison is doing as a kind's drawing reads it: a stand-in of a missing picture fitted to its
// siblings (display/image.cpp) asks it to know when it is due to be fitted again. The comparison keeps it in the
// search's record (display/placesFound.hpp) and defines these in display/compare.cpp.
#pragma once

#include <cstdint>

namespace display {

/// Of this thread's frames, the number of the last that compared its tree whole or marked its writes; whether it
/// compares every element that shows meanwhile (ElementFrame::CheckSteps::checkDrawn); and whether it compares again,
/// so, what is fitted to its siblings in a group where one of them changed, once all of them are compared. What is
/// fitted to its siblings is fitted again as it is compared where the writes were marked, or so compared again.
struct Comparing {
  std::uint32_t pass;
  bool isAll, isFittingAgain;
  /// How many fits of what is fitted to its siblings are in progress, one asking the next.
  std::uint8_t fitsNow;
};
/// This thread's comparison as it stands.
Comparing comparing();
/// Says that a fit of what is fitted to its siblings begins, or ends.
void fitBegins();
void fitEnds();

}  // namespace display
