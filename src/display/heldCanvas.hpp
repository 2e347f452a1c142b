// A canvas held where its record and its calls are out of sight: the patcher makes the canvas of each element it
// draws, with where the element's run starts, and has the element draw on it, and needs neither the record's fields
// (display/canvasRecord.hpp) nor the primitives that the element draws with (display/canvasCalls.hpp). Its making is
// out of line (display/canvas.cpp).
#pragma once

#include <cstddef>

#include "display/drawList.hpp"
#include "display/geometry.hpp"
#include "display/keptCanvas.hpp"

namespace display {

class Canvas;
struct ListsMade;
struct Patch;

/// A canvas made in room of its own, which is the size of its record, as a canvas is its record and nothing more: the
/// canvas to hand to what draws on it, and what the patcher asks and sets of its record, as CanvasRecord's calls of
/// the same names.
class HeldCanvas {
 public:
  /// The canvas of an element drawn on `parent` through `inner` and `alpha` (CanvasRecord::through); and one whose
  /// commands start at `start` of the frame that the patch makes (CanvasRecord::startPatched), whose own run of the
  /// frame before, where one is given, starts at `ownFrom` of `ownBefore` (CanvasRecord::setOwnBefore).
  HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha);
  HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha, std::size_t start);
  HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha, std::size_t start,
             const DrawList* ownBefore, std::size_t ownFrom);
  /// A stage's frame drawn into the frame before (Canvas::ofPatch).
  HeldCanvas(Patch& patch, Box visible, const ListsMade& lists);
  HeldCanvas(const HeldCanvas&) = delete;
  HeldCanvas& operator=(const HeldCanvas&) = delete;

  const Canvas& canvas() const { return *canvas_; }
  void drawAside(std::size_t start);
  /// Of a canvas made through its parent's alone, as it was made: nothing that the patcher sets changes it.
  bool isNotingContent() const { return isNotingContent_; }

 private:
  alignas(kCanvasRecordAlign) std::byte room_[kCanvasRecordRoom];
  Canvas* canvas_;
  bool isNotingContent_ = false;
};

}  // namespace display
