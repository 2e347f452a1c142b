// A frame drawn into the list of the frame before: the runs drawn aside and the walk of the frame before, which the
// canvas's sink adds to and the patcher puts in place (display/patch.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/drawList.hpp"

namespace display {

class CanvasRecord;
class Object;
struct KeptEnds;
struct KeptWay;

/// A frame drawn into the list of the frame before, where only some elements changed: those that did draw anew aside,
/// and the runs of the frame before that they replace are noted, to be put in their places at the end; the rest adds
/// nothing. `at` walks the frame before, and `shift` is how far the frame being made runs ahead of it.
struct Patch {
  struct Run {
    std::size_t from, count;            ///< in the frame before
    std::size_t drawnFrom, drawnCount;  ///< in `drawn`
  };
  /// Its commands may be changed where they stand, as a scroll view's moved content is, before `apply`.
  DrawList* before = nullptr;
  std::size_t at = 0;
  std::ptrdiff_t shift = 0;
  DrawList drawn;
  std::vector<Run> runs;
  /// Whether every element could tell which run of the frame before was its own; if not, the frame draws anew.
  bool isSound = true;
  /// Where the frame keeps the canvas that the element at the end of the way to its writes, `wayEnd`, is drawn on; null
  /// for none.
  KeptWay* way = nullptr;
  const Object* wayEnd = nullptr;
  /// Where the frame keeps the canvases that the elements it draws anew are drawn on (KeptEnds); null for none.
  KeptEnds* ends = nullptr;
  /// Whether an element that is no group draws anew over its own run of the frame before, where it stands, as in a
  /// frame that takes no run of another length (ElementFrame::PatchSteps::drawAtEnds); and, while one does, the end of
  /// that run, which no command passes, else 0.
  bool drawsInPlace = false;
  std::size_t inPlaceTo = 0;

  std::size_t now() const { return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + shift); }
  /// Keeps `canvas`, which `element` is drawn on from now, for the frames after: in `ends`, where it draws anew; in
  /// `way`, where it is `wayEnd` (display/keptCanvas.cpp).
  void keepEnd(const Object& element, const CanvasRecord& canvas);
  void keepWay(const CanvasRecord& canvas);
  /// Says that what this frame draws anew is not all in `ends`, as below a group whose children are fitted to each
  /// other, where a write compares more than the element that it lies in: nothing more of it is kept in them.
  void dropEnds();
  /// Puts the runs drawn in their places in `list`, the frame before, which becomes the frame made: where a run is not
  /// as long as the one it replaces, only what follows it moves, each command once.
  void apply(DrawList& list) const;
  /// How many commands the elements drawn into patches on this thread drew aside, to be put in their places.
  static std::uint64_t drawnAside();
};

}  // namespace display
