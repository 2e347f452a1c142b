// The way to the one element that a patched frame's writes lay in, and the canvas it drew that element on, kept for
// the frames after that write it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "display/epoch.hpp"
#include "display/keptCanvas.hpp"

namespace display {

class Object;

/// The canvas that a stage's frame drew an element on, the end of the one way that its writes lay on, and where it
/// drew it: the next frame whose writes lie on that way alone, where nothing above the element changed, draws only it,
/// on that canvas (ElementFrame::PatchSteps::drawWritten).
struct KeptWay {
  const Object* end = nullptr;
  std::optional<KeptCanvas> canvas;
  /// Where the element's commands start in the list `list`.
  std::size_t start = 0;
  std::uint64_t list = 0;
  /// When it was kept (`keep`).
  epoch::Stamp stamp = 0;
  /// The list, as `list` stood, of the frame that last found the end to draw nothing on the canvas kept, its marked
  /// writes taken (Object::drawsNothingOn): while no frame draws, `list` stays, and the end's own test may be short.
  std::uint64_t drewNothingIn = 0;

  /// Keeps `drawnOn`, the canvas that the end is drawn on, its commands starting at `at`, as of now.
  void keep(const CanvasRecord& drawnOn, std::size_t at) {
    canvas.emplace(drawnOn);
    start = at;
    stamp = epoch::now();
  }
  /// Whether the canvas was kept in the list `made`, as the frame that made it drew the end on it.
  bool isKeptIn(std::uint64_t made) const { return canvas && list == made; }
  /// Whether the end may be drawn on the canvas kept, which holds while the elements compared are those it was found
  /// among.
  bool isCanvasKept() const { return canvas && epoch::holds(stamp, epoch::dependsOn::kCanvasesDrawn); }
  /// Whether the end lies in the tree still, as it does while no write of an unknown place was taken since it was
  /// kept, as an element taken out notes one.
  bool isEndInTree() const { return end != nullptr && epoch::holds(stamp, epoch::dependsOn::kElementsKept); }
};

}  // namespace display
