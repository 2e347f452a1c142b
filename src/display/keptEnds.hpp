// The elements that a patched frame drew anew and the canvases it drew them on, kept for the frames after that write
// only those, as a screen of several timers does; what is not inline here is defined in display/keptEnds.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/keptCanvas.hpp"

namespace display {

class Object;

/// The canvases that a patched frame drew the elements that changed on, each where it drew it, a group that changed
/// itself with its whole tree: the next frame whose writes lie in those elements alone, or below such a group, as a
/// screen of several timers writes them, draws only those, each on its canvas (ElementFrame::PatchSteps::drawAtEnds),
/// so that each write costs about what one alone does.
struct KeptEnds {
  struct End {
    End(const Object& drawn, const CanvasRecord& drawnOn, std::size_t at)
        : element(&drawn), canvas(drawnOn), start(at) {}

    const Object* element;
    KeptCanvas canvas;
    /// Where the element's commands start in the list `list`.
    std::size_t start;
    /// How many of the writes of the frame being made lie in it, and the first; and the list of the frame that last
    /// found it to draw nothing on its canvas (Object::drawsNothingOn).
    std::uint32_t written = 0;
    const void* firstWritten = nullptr;
    std::uint64_t drewNothingIn = 0;
  };
  /// No more than a frame keeps writes of known places: a frame that changed more draws them otherwise.
  static constexpr std::size_t kMost = 64;
  std::vector<End> ends;
  /// Whether every element that the frame drew anew, and not as part of a group kept, is among them.
  bool isWhole = false;
  std::uint64_t list = 0;
  /// When the last of them was kept, by the thread's clock (display/epoch.hpp).
  std::uint64_t stamp = 0;

  /// Begins to keep those of the frame being made.
  void start() {
    ends.clear();
    isWhole = true;
    list = 0;
  }
  /// Keeps `element`, drawn on `canvas` from `start` on, as of now; past the most kept, the ends are not whole.
  void keep(const Object& element, const CanvasRecord& canvas, std::size_t start);
  /// Whether they were kept in the list `made`, by the frame that drew them anew.
  bool isKeptIn(std::uint64_t made) const { return list == made; }
  /// Whether every one of them may be drawn on its canvas kept, which holds while the elements compared are those
  /// they were found among.
  bool areCanvasesKept() const;
  /// Whether every one of them lies in the tree still, as the end of the way kept does (KeptWay::isEndInTree).
  bool areInTree() const;

  /// Where the end of `element`, or of `orElse` where it is not null, is among them, or their size: looked for on
  /// either side of `near` by turns, as writes in runs of the order drawn, or of its reverse, find each a step or two
  /// from the one after the last; each look counted in `looked`.
  std::size_t nearest(std::size_t near, const Object* element, const Object* orElse, std::uint64_t& looked) const;
};

}  // namespace display
