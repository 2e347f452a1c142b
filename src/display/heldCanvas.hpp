// A canvas held by its record where the canvas's calls are out of sight: the patcher makes the canvas of each element
// it draws, sets where the element's run starts and has the element draw on it, and never needs the primitives that
// the element draws with (display/canvasCalls.hpp).
#pragma once

#include <cstddef>
#include <new>

#include "display/canvasRecord.hpp"
#include "display/geometry.hpp"

namespace display {

/// A canvas made in room of its own, which is the size of its record, as a canvas is its record and nothing more: its
/// record to set, and the canvas to hand to what draws on it.
class HeldCanvas {
 public:
  /// The canvas of an element drawn on `parent` through `inner` and `alpha` (CanvasRecord::through).
  HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha);
  /// A stage's frame drawn into the frame before (Canvas::ofPatch).
  HeldCanvas(Patch& patch, Box visible, const ListsMade& lists);
  HeldCanvas(const HeldCanvas&) = delete;
  HeldCanvas& operator=(const HeldCanvas&) = delete;

  /// The canvas's record, which begins where the canvas does.
  CanvasRecord& record() { return *std::launder(reinterpret_cast<CanvasRecord*>(room_)); }
  const Canvas& canvas() const { return *canvas_; }

 private:
  alignas(CanvasRecord) std::byte room_[sizeof(CanvasRecord)];
  const Canvas* canvas_;
};

}  // namespace display
