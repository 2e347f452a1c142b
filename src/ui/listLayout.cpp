#include "ui/listLayout.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "display/group.hpp"
#include "display/image.hpp"
#include "display/shownForSure.hpp"
#include "ui/button.hpp"
#include "ui/checkBox.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace ui {

using namespace display;

namespace {

/// As many as `many`, up to far more than any list holds, cast alike on every processor.
std::size_t countOf(float many) { return static_cast<std::size_t>(std::min(many, 1e9F)); }

/// The smallest box around both, where a line or a point counts.
std::optional<Box> joined(std::optional<Box> a, std::optional<Box> b) {
  if (!a || !b) return a ? a : b;
  return Box{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
             std::max(a->bottom, b->bottom)};
}

/// The upright box around the image of `box` under `transform`, which may be a line or a point.
Box mapped(const Transform& transform, Box box) {
  Vec size{std::abs(transform.xAxis.x) * box.width() + std::abs(transform.yAxis.x) * box.height(),
           std::abs(transform.xAxis.y) * box.width() + std::abs(transform.yAxis.y) * box.height()};
  return Box::around(transform(box.centre()), size);
}

Box shifted(Box box, Vec by) { return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y}; }

float lengthOf(const Box& box, Axis side) { return side == kX ? box.width() : box.height(); }

/// A box that a text of the row sizes (`change_comp`), and the side along which it does.
struct SizedByText {
  const Object* box;
  Axis side;
};

/// Whether a leaf's length along each side is its own, whatever a controller writes into it: a given side, a face or a
/// bar of a stated size, a plate, a field. The length of a text, or of a picture or control sized by its art, follows
/// the words and the art, and so does that of a box that a text sizes.
struct Lengths {
  bool isOwn[2] = {true, true};
  bool isText = false;
};

Lengths lengthsOf(const Object& leaf, std::span<const SizedByText> sizedByText) {
  Lengths lengths;
  const bool isGiven[2] = {leaf.givenWidth().isGiven(), leaf.givenHeight().isGiven()};
  auto follow = [&](bool ownWidth, bool ownHeight) {
    lengths.isOwn[kX] = isGiven[kX] || ownWidth;
    lengths.isOwn[kY] = isGiven[kY] || ownHeight;
  };
  auto isFaceSized = [](const FaceImage& face, Axis side) {
    return (side == kX ? face.width : face.height)->isGiven();
  };
  if (dynamic_cast<const Label*>(&leaf)) {
    lengths.isText = true;
    follow(false, false);
  } else if (isGiven[kX] && isGiven[kY]) {
    // Its own size, whatever its kind.
  } else if (dynamic_cast<const Image*>(&leaf) || dynamic_cast<const Slider*>(&leaf)) {
    follow(false, false);
  } else if (const auto* button = dynamic_cast<const Button*>(&leaf)) {
    follow(isFaceSized(button->default_, kX), isFaceSized(button->default_, kY));
  } else if (const auto* box = dynamic_cast<const CheckBox*>(&leaf)) {
    follow(isFaceSized(box->default_, kX), isFaceSized(box->default_, kY));
  } else if (const auto* bar = dynamic_cast<const Progress*>(&leaf)) {
    follow(bar->iBgWidth->isGiven() || bar->iProgressWidth->isGiven(), false);
  }
  for (const SizedByText& sized : sizedByText) {
    if (sized.box == &leaf) lengths.isOwn[sized.side] = false;
  }
  return lengths;
}

/// The size that the path and role of a picture or a control's face suggest, before a stand-in is fitted to what lies
/// around it (which a text may be): the same whether its art is there or not, so that the art's own size, which the
/// game's files decide, never moves a row across its list.
std::optional<Vec> artSizeOf(const Object& leaf) {
  if (const auto* image = dynamic_cast<const Image*>(&leaf)) return standInFor(image->path.view(), Role::image).size;
  if (const auto* button = dynamic_cast<const Button*>(&leaf)) {
    return standInFor(button->default_.path.view(), Role::button).size;
  }
  if (const auto* box = dynamic_cast<const CheckBox*>(&leaf)) {
    return standInFor(box->default_.path.view(), Role::clearBox).size;
  }
  return std::nullopt;
}

/// How far apart parts may stand and still be centred on one line.
constexpr float kOneLine = 1;

/// Where along `side` the parts of `element` that are centred on a line stand, in its own coordinates: the least and
/// the most, over every leaf whose anchor lies at its middle along that side and every empty group (the place of an
/// icon), hidden or not. Nothing where none is.
struct CentredParts {
  float least = 0, most = 0;
  bool isAny = false;
  void add(float at) {
    least = isAny ? std::min(least, at) : at;
    most = isAny ? std::max(most, at) : at;
    isAny = true;
  }
};

void findCentredParts(const Object& element, const Transform& toRow, Axis side, CentredParts& parts) {
  if (const Group* group = element.asGroup(); group && !group->clipBox()) {
    if (group->children().empty()) parts.add(toRow(Vec{})[side]);
    const Transform inner = toRow * Transform::shift(group->childOrigin());
    for (const Owned& child : group->children()) findCentredParts(*child, inner * child->transform(), side, parts);
    return;
  }
  if ((side == kX ? element.anchorX : element.anchorY) == 0.5F) parts.add(toRow(Vec{})[side]);
}

/// What lays a row out across its list, in an element's own coordinates: each leaf by its own length (lengthsOf),
/// or else at its anchor point; with `picturesByArt`, a picture or a control that its art sizes by the size that its
/// path suggests (artSizeOf), and another that its art sizes as it draws. Hidden elements count too, so that showing or
/// hiding one moves nothing across. Where `found` is given, the boxes that the texts size are added to it.
std::optional<Box> acrossOwn(const Object& element, std::span<const SizedByText> sizedByText, bool picturesByArt,
                             std::vector<SizedByText>* found) {
  if (const Group* group = element.asGroup()) {
    if (std::optional<Box> clip = group->clipBox()) return clip->isEmpty() ? std::nullopt : clip;
    std::optional<Box> all;
    for (const Owned& child : group->children()) {
      std::optional<Box> own = acrossOwn(*child, sizedByText, picturesByArt, found);
      if (!own) continue;
      // Most children are only moved.
      const bool isMoved = child->rotation == 0 && child->xScale == 1 && child->yScale == 1;
      all = joined(all, isMoved ? shifted(*own, {child->x, child->y}) : mapped(child->transform(), *own));
    }
    if (!all) return std::nullopt;
    return shifted(*all, group->childOrigin());
  }
  const Lengths lengths = lengthsOf(element, sizedByText);
  if (found && lengths.isText) {
    for (Axis side : {kX, kY}) {
      if (const Object* box = static_cast<const Label&>(element).boxSizedAlong(side)) found->push_back({box, side});
    }
  }
  // The anchor point is the origin of the element's own coordinates: a text, which no side of its own holds, is there
  // whatever its words, and needs no laying out.
  if (!lengths.isOwn[kX] && !lengths.isOwn[kY] && (lengths.isText || !picturesByArt)) return Box{};
  Box box = element.bounds();
  for (Axis side : {kX, kY}) {
    if (lengths.isOwn[side]) continue;
    float& from = side == kX ? box.left : box.top;
    float& to = side == kX ? box.right : box.bottom;
    const bool isSizedByText =
        std::ranges::any_of(sizedByText, [&](const SizedByText& sized) { return sized.box == &element; });
    if (picturesByArt && !lengths.isText && !isSizedByText) {
      if (std::optional<Vec> art = artSizeOf(element)) {
        from = -(side == kX ? element.anchorX : element.anchorY) * (*art)[side];
        to = from + (*art)[side];
      }
      continue;
    }
    from = to = 0;
  }
  return box;
}

/// The box that a list lays a row out by, through `through`: along `along`, what it surely shows (laidOutBox), so
/// that a row takes the room that its content needs; across, what no text, number, art or visibility that a
/// controller writes changes (acrossOwn), or, where that is only a line or a point, its pictures by their art too.
Box laidOutRow(const Object& row, const Transform& through, Axis along) {
  Box box = laidOutBox(row, through);
  // Most rows have no text that sizes a box: they are walked once.
  std::vector<SizedByText> sizedByText;
  std::optional<Box> own = acrossOwn(row, {}, false, &sizedByText);
  if (!sizedByText.empty()) own = acrossOwn(row, sizedByText, false, nullptr);
  const Axis side = across(along);
  if (own) own = mapped(through, *own);
  if (!own || !(lengthOf(*own, side) > 0)) {
    if (std::optional<Box> drawn = acrossOwn(row, sizedByText, true, nullptr)) {
      Box drawnThrough = mapped(through, *drawn);
      if (!own || lengthOf(drawnThrough, side) > 0) own = drawnThrough;
    }
  }
  if (!own) return box;
  if (side == kX) {
    box.left = own->left, box.right = own->right;
  } else {
    box.top = own->top, box.bottom = own->bottom;
  }
  return box;
}

}  // namespace

Box ListLayout::widthFromCorner(const Object& row, const Transform& turn, const StatedBox& stated, Axis side,
                                Box own) const {
  if ((side == kX ? stated.width : stated.height) > 0 || stated.isCentred[side]) return own;
  float& from = side == kX ? own.left : own.top;
  float& to = side == kX ? own.right : own.bottom;
  // The list's cell across it, in the row's own units, as the row is scaled: the row's corner is the cell's.
  const Num item = across(axis) == kX ? itemWidth : itemHeight;
  const Vec unit = side == kX ? turn.xAxis : turn.yAxis;
  if (float scale = std::hypot(unit.x, unit.y); item.isGiven() && scale > 0) {
    to = from + item.value() / scale;
    return own;
  }
  CentredParts parts;
  findCentredParts(row, {}, side, parts);
  // Parts centred on one line, from the corner: the row reaches as far past that line as its corner lies before it.
  if (parts.isAny && parts.most - parts.least <= kOneLine && parts.least > from) {
    to = std::max(to, from + 2 * (0.5F * (parts.least + parts.most) - from));
  }
  return own;
}

Box StatedBox::around(Box shown) const {
  Box box = shown;
  // Along a side that isn't stated: from the stated corner to the far end of what it shows, or centred on the origin.
  auto unstated = [&](float& from, float& to, float corner, float shownFrom, float shownTo, bool centred) {
    if (centred) {
      const float reach = std::max({0.0F, -shownFrom, shownTo});
      from = -reach, to = reach;
    } else if (isOriginStated) {
      from = -corner, to = std::max(shownTo, from);
    }
  };
  if (width > 0) {
    box.left = -origin.x, box.right = box.left + width;
  } else {
    unstated(box.left, box.right, origin.x, shown.left, shown.right, isCentred[kX]);
  }
  if (height > 0) {
    box.top = -origin.y, box.bottom = box.top + height;
  } else {
    unstated(box.top, box.bottom, origin.y, shown.top, shown.bottom, isCentred[kY]);
  }
  return box;
}

ListLayout::Measure ListLayout::measure(const Object& row) const {
  // Measured with the row at its origin: where it stands now would change its size by a rounding step, and so its
  // place in the next frame.
  Transform turn = row.transform();
  turn.origin = {};
  return measure(row, turn, statedBoxOf(row));
}

ListLayout::Measure ListLayout::measure(const Object& row, const Transform& turn, const StatedBox& stated) const {
  if (!stated.isStated()) {
    Box shown = laidOutRow(row, turn, axis);
    return {{itemWidth.orElse(row.givenWidth()).valueOr(shown.width()),
             itemHeight.orElse(row.givenHeight()).valueOr(shown.height())},
            shown.centre(),
            shown.size()};
  }
  // The stated sides, in the row's own coordinates, and what it surely shows along a side that isn't stated; then the
  // upright box around that, turned (which may be a line).
  // A box stated whole leaves nothing to what the row draws.
  const bool isWhole = stated.width > 0 && stated.height > 0;
  // The row's own axis that runs along the list's, as it is turned.
  const Axis ownAlong = std::abs(turn.xAxis[axis]) >= std::abs(turn.yAxis[axis]) ? kX : kY;
  Box own = stated.around(isWhole ? Box() : laidOutRow(row, {}, ownAlong));
  if (stated.isOriginStated) own = widthFromCorner(row, turn, stated, across(ownAlong), own);
  Vec size{std::abs(turn.xAxis.x) * own.width() + std::abs(turn.yAxis.x) * own.height(),
           std::abs(turn.xAxis.y) * own.width() + std::abs(turn.yAxis.y) * own.height()};
  Box shown = Box::around(turn(own.centre()), size);
  // A stated side holds over the one given; turned other than upright, the row takes the room that it shows.
  bool isUpright = turn.isUpright();
  Num width = isUpright ? row.givenWidth() : Num(), height = isUpright ? row.givenHeight() : Num();
  if (stated.width > 0) width = shown.width();
  if (stated.height > 0) height = shown.height();
  return {{itemWidth.orElse(width).valueOr(shown.width()), itemHeight.orElse(height).valueOr(shown.height())},
          shown.centre(),
          shown.size()};
}

ListLayout::Line ListLayout::firstLine(Rows rows) const {
  return firstLine(rows.size(), [&](std::size_t index) { return cellOf(*rows[index]); });
}

ListLayout::Line ListLayout::firstLine(Measures rows) const {
  return firstLine(rows.size(), [&](std::size_t index) { return rows[index].cell; });
}

float ListLayout::pitch(Line line) const { return std::max(1.0F, line.thickness + gap[axis]); }

std::size_t ListLayout::capacity(const Object& row) const { return capacity(cellOf(row)); }

std::size_t ListLayout::capacity(Vec cellSize) const {
  Axis side = across(axis);
  float cell = cellSize[side], step = std::max(1.0F, cell + gap[side]);
  if (perLine == 0) return countOf(std::max(1.0F, (room[side] + gap[side] + 0.01F) / step));
  return std::min<std::size_t>(perLine, 1 + countOf(std::max(0.0F, (reach() - cell / 2 + 0.01F) / step)));
}

void ListLayout::place(Rows rows, Measures measures, Line line, Vec corner) const {
  eachPlace(measures, line, corner, [&](std::size_t index, Vec place) { moveTo(*rows[index], place); });
}

void ListLayout::moveTo(Object& row, Vec place) {
  if (std::bit_cast<std::uint32_t>(row.x.get()) != std::bit_cast<std::uint32_t>(place.x)) row.x = place.x;
  if (std::bit_cast<std::uint32_t>(row.y.get()) != std::bit_cast<std::uint32_t>(place.y)) row.y = place.y;
}

Vec ListLayout::firstOfRowsLike(const Measure& row) const {
  std::vector<Measure> line(capacity(row.cell), row);
  Line first = firstLine(Measures(line));
  return placeIn(row, first, firstCell(first, {}));
}

}  // namespace ui
