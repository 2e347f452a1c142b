// The steps that draw a scroll view's kept content: its children moved with the content where they test alike, and
// drawn anew where they don't (display/keptContent.cpp).
#pragma once

#include <cstddef>
#include <span>

#include "display/elementFrame.hpp"

namespace display {

class Canvas;
struct KeptContent;

struct ElementFrame::ContentSteps {
  /// Draws `children` on `canvas` where the canvas draws a scroll view's content and notes the sights of what draws on
  /// it (KeptContent::isNoting), as a group's drawing asks: each child moves the run it drew in the frame before where
  /// that is allowed and the view moved less than its tests allow, a run of such children at once, and draws anew
  /// otherwise (`drawKept`).
  static void drawAllKept(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// Draws a scroll view's own children, its content, on a canvas that notes their sights, as drawAllKept does, or as
  /// drawKeptWritten or drawKeptMoved do where they can.
  static void drawKeptContent(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// Of a scroll view whose content is to move whole by its offset, its commands and sights taken as the last frame
  /// kept them from `lastStart` of the frame before on, where something below it changed: where that is the element
  /// that the last frame kept drew anew, changed only as a text whose figures were taken in place, down one way of
  /// groups that changed in nothing, and every child would test alike where the view shows now, draws its figures into
  /// its run where it stands, on `canvas`, as the content's canvas would show it. Whether it did; where it didn't, the
  /// content is to be drawn otherwise, which draws that run anew.
  static bool drawWrittenInMovedContent(std::span<const Owned> children, const Canvas& canvas, const KeptContent& kept,
                                        std::size_t lastStart);
};

}  // namespace display
