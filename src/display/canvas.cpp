#include "display/canvas.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>

#include "display/drawList.hpp"
#include "display/heldCanvas.hpp"
#include "display/keptCanvas.hpp"
#include "display/picture.hpp"

namespace display {
namespace {

std::uint8_t toByte(float value) { return value > 0 ? static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)) : 0; }

/// By how much two insets must shrink to fit into `length`.
float shrinkToFit(float first, float last, float length) { return first + last > length ? length / (first + last) : 1; }

/// One of the three bands of a nine-slice along one axis: its ends in the picture and on the canvas.
struct Band {
  float sourceFrom, sourceTo, from, to;
};

std::array<Band, 3> bandsOf(float first, float last, float sourceLength, float from, float to) {
  float inSource = shrinkToFit(first, last, sourceLength);
  first = std::max(first * inSource, 0.0F);
  last = std::max(last * inSource, 0.0F);
  float onCanvas = shrinkToFit(first, last, to - from);
  float middleFrom = from + first * onCanvas, middleTo = to - last * onCanvas;
  // A stretched middle keeps half a pixel clear of its neighbours, or filtering would smear them across it.
  float sourceMiddle = sourceLength - first - last;
  float clear = middleTo - middleFrom > sourceMiddle ? std::min(0.5F, sourceMiddle / 2) : 0;
  return {{{0, first, from, middleFrom},
           {first + clear, sourceLength - last - clear, middleFrom, middleTo},
           {sourceLength - last, sourceLength, middleTo, to}}};
}

}  // namespace

Canvas CanvasRecord::through(const Transform& inner, float alpha) const { return {*this, inner, alpha}; }

// A held canvas is made in room the size of its record and never destroyed, as it holds nothing to let go of, and a
// kept record is copied into room alike (display/keptCanvas.cpp): a canvas is its record and nothing more, which fits
// that room.
static_assert(std::is_trivially_destructible_v<Canvas> && std::is_standard_layout_v<Canvas>);
static_assert(std::is_trivially_copyable_v<CanvasRecord> && std::is_standard_layout_v<CanvasRecord> &&
              sizeof(Canvas) == sizeof(CanvasRecord));
static_assert(sizeof(CanvasRecord) == kCanvasRecordRoom && alignof(CanvasRecord) == kCanvasRecordAlign);

HeldCanvas::HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha)
    : canvas_(new (room_) Canvas(parent, inner, alpha)), isNotingContent_(canvas_->isNotingContent()) {
  assert(startOf(parent) == parent.start() && "a record begins with its start");
}

HeldCanvas::HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha, std::size_t start)
    : canvas_(new (room_) Canvas(parent, inner, alpha)) {
  canvas_->startPatched(start);
}

HeldCanvas::HeldCanvas(const CanvasRecord& parent, const Transform& inner, float alpha, std::size_t start,
                       const DrawList* ownBefore, std::size_t ownFrom)
    : canvas_(new (room_) Canvas(parent, inner, alpha)) {
  canvas_->startPatched(start);
  canvas_->setOwnBefore(ownBefore, ownFrom);
}

HeldCanvas::HeldCanvas(Patch& patch, Box visible, const ListsMade& lists)
    : canvas_(new (room_) Canvas(Canvas::ofPatch(patch, visible, lists))) {}

void HeldCanvas::drawAside(std::size_t start) { canvas_->drawAside(start); }

void Canvas::fill(Box area, Color color) const {
  if (shows(area)) sink_.add([&] { return DrawQuad{transform_, area, faded(color)}; });
}

void Canvas::outline(Box area, Color color, float thickness) const {
  Box outer = area.grown(thickness / 2), inner = area.grown(-thickness / 2);
  if (inner.isEmpty()) return fill(outer, color);
  fill({outer.left, outer.top, outer.right, inner.top}, color);
  fill({outer.left, inner.top, inner.left, inner.bottom}, color);
  fill({inner.right, inner.top, outer.right, inner.bottom}, color);
  fill({outer.left, inner.bottom, outer.right, outer.bottom}, color);
}

void Canvas::picture(const Picture& picture, Box area, Color tint, Insets edge) const {
  if (picture.path.empty() || !shows(area)) return;
  if (picture.standIn) {
    drawStandIn(*picture.standIn, area, tint);
  } else if (edge.isGiven) {
    nineSlice(picture, area, tint, edge);
  } else {
    part(picture, Box::at({}, picture.size), area, tint);
  }
}

void Canvas::part(const Picture& picture, Box source, Box area, Color tint) const {
  if (!area.isEmpty()) addPart(picture, source, area, faded(tint.orElse(kWhite)));
}

void Canvas::addPart(const Picture& picture, Box source, Box area, Rgba color) const {
  sink_.add([&] { return DrawQuad{transform_, area, color, &picture, source}; });
}

std::optional<Box> Canvas::visibleArea(bool tellsLeeway) const {
  sink_.noteAreaTaken(tellsLeeway);
  if (!transform_.isUpright()) [[unlikely]]
    return visibleAreaTurned();
  // Both corners taken back as Transform::undo takes each, through one determinant.
  const Vec xAxis = transform_.xAxis, yAxis = transform_.yAxis, origin = transform_.origin;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!std::isnormal(area)) return std::nullopt;
  auto undo = [&](Vec image) {
    const Vec arm = image - origin;
    return Vec{(arm.x * yAxis.y - arm.y * yAxis.x) / area, (arm.y * xAxis.x - arm.x * xAxis.y) / area};
  };
  const Vec one = undo(visible_.corner()), other = undo({visible_.right, visible_.bottom});
  return Box{std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x), std::max(one.y, other.y)};
}

std::optional<Box> Canvas::visibleAreaTurned() const {
  // The upright box around the four corners of what shows, taken back: it holds every point that shows.
  const std::array corners{visible_.corner(), Vec{visible_.right, visible_.top}, Vec{visible_.left, visible_.bottom},
                           Vec{visible_.right, visible_.bottom}};
  Box around{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vec corner : corners) {
    const std::optional<Vec> back = transform_.undo(corner);
    if (!back || !std::isfinite(back->x) || !std::isfinite(back->y)) return std::nullopt;
    around = {std::min(around.left, back->x), std::min(around.top, back->y), std::max(around.right, back->x),
              std::max(around.bottom, back->y)};
  }
  return around;
}

void Canvas::noteLeeway(Vec leeway) const { noteLeeway(Box{-leeway.x, -leeway.y, leeway.x, leeway.y}); }

void Canvas::noteLeeway(Box room) const { sink_.noteLeeway(room, transform_); }

void Canvas::glyph(const Typeface& typeface, char32_t code, Vec pen, float size, const Ink& ink) const {
  // An ink of one colour, as nearly every text's is, is faded once.
  sink_.add([&] {
    const Rgba top = faded(ink.top);
    return DrawGlyph{transform_, pen,         &typeface, code,
                     size,       ink.outline, top,       ink.bottom == ink.top ? top : faded(ink.bottom)};
  });
}

Rgba Canvas::faded(Color color) const {
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * alpha_)};
}

void Canvas::nineSlice(const Picture& picture, Box area, Color tint, Insets edge) const {
  const auto columns = bandsOf(edge.left, edge.right, picture.size.x, area.left, area.right);
  const auto rows = bandsOf(edge.top, edge.bottom, picture.size.y, area.top, area.bottom);
  // The parts differ only in their boxes: one quad, faded once, is added for each.
  sink_.addLike(
      [&] {
        return DrawQuad{transform_, {}, faded(tint.orElse(kWhite)), &picture, {}};
      },
      [&](auto add) {
        for (const Band& row : rows) {
          for (const Band& column : columns) {
            const Box part{column.from, row.from, column.to, row.to};
            if (part.isEmpty()) continue;
            add([&](DrawQuad& quad) {
              quad.area = part;
              quad.source = {column.sourceFrom, row.sourceFrom, column.sourceTo, row.sourceTo};
            });
          }
        }
      });
}

void Canvas::standIn(const StandIn& standIn, Box area, Color tint) const {
  if (shows(area)) drawStandIn(standIn, area, tint);
}

void Canvas::drawStandIn(const StandIn& standIn, Box area, Color tint) const {
  auto [shape, size, own, fit] = standIn;
  tint = tint.orElse(kWhite);
  // Large art comes in layers, which together must stay dark enough for the texts on them.
  if (fit == StandIn::kByTag && area.width() * area.height() > 300 * 300) own.a /= 2;
  Color color(own.r * tint.r / 255, own.g * tint.g / 255, own.b * tint.b / 255, own.a * tint.a / 255);
  if (shape == StandIn::kBlock) return sink_.add([&] { return DrawQuad{transform_, area, faded(color)}; });
  const Picture& white = pictureOf(shape);
  if (shape == StandIn::kPlate) return nineSlice(white, area, color, kPlateInsets);
  part(white, Box::at({}, white.size), area, color);
}

}  // namespace display
