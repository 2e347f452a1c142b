// How a scroll view draws: its own look, the clip and the shift, and its content kept and moved as one layer where a
// frame patches the one before.
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>

#include "display/canvas.hpp"
#include "display/contentSteps.hpp"
#include "display/frames.hpp"
#include "display/resources.hpp"
#include "display/scrollContent.hpp"
#include "display/scrollView.hpp"

namespace display {

namespace {

/// Of movedWhole, where something in the content changed: whether that was the text that the last frame kept drew anew
/// there, alone, and it wrote its figures into its run where it stands
/// (ElementFrame::ContentSteps::drawWrittenInMovedContent), on a canvas that shows as the content's would at the shift
/// `shift`: where the view shows, taken back by the shift, in this frame's lists, its run counted from the view's. The
/// content takes that shift, as a drawing of it otherwise would too. Out of line, as a frame that only scrolls never
/// asks it.
[[gnu::noinline]] bool drawsWrittenInPlace(KeptContent& kept, std::span<const Owned> children, const Canvas& canvas,
                                           Patch& patch, Vec shift, Box shownAt, std::size_t lastStart) {
  kept.shift = shift;
  Canvas content = Canvas::ofPatch(
      patch, {shownAt.left - shift.x, shownAt.top - shift.y, shownAt.right - shift.x, shownAt.bottom - shift.y},
      *canvas.lists());
  content.startElement(nullptr, canvas.ownBeforeStart(), canvas.start());
  return ElementFrame::ContentSteps::drawWrittenInMovedContent(children, content, kept, lastStart);
}

/// Of a view that changed itself, in a frame that patches the one before and may move the content that the last frame
/// kept, as `drawOwn` would, with the offset `offset` and the content's corner at `corner`, where it shows at
/// `shownAt`: where every child of the content tests alike where it shows now, the view's own commands stand as they
/// were but for its shift, which takes the offset now, and its content moves whole where it stands, as `drawOwn` would
/// move it, with its sights taken. Where something in its content changed (`isChangedBelow`), it may still be the text
/// that the last frame kept drew anew alone, whose figures draw into its run where it stands
/// (ElementFrame::ContentSteps::drawWrittenInMovedContent). Whether it did; where not, nothing has changed that drawing
/// the content otherwise doesn't draw anew.
bool movedWhole(KeptContent& kept, std::span<const Owned> children, const Canvas& canvas, Patch& patch, Vec offset,
                Vec corner, Box shownAt, bool hideBackground, bool isChangedBelow) {
  // Shown, its background fills where it clips, before the clip begins, and the shift begins within the clip: as many
  // commands as before stand before the content, the same commands but for the shift, as its look, transform, alpha
  // and sight are as kept.
  const std::size_t own = hideBackground ? 2 : 3;
  if (!(canvas.alpha() > 0) || shownAt.isEmpty() || kept.contentFrom != own || kept.sights.empty() ||
      patch.now() != canvas.start()) {
    return false;
  }
  const Transform through = canvas.transform() * Transform::shift(corner);
  const Vec shift = through.xAxis * -offset.x + through.yAxis * -offset.y;
  const std::size_t lastStart = canvas.ownBeforeStart() + own, count = kept.commands;
  auto* const shifted = std::get_if<BeginShift>(&(*patch.before)[lastStart - 1]);
  if (!shifted) return false;
  if (isChangedBelow) {
    if (!drawsWrittenInPlace(kept, children, canvas, patch, shift, shownAt, lastStart)) return false;
  } else {
    // Each child drew where the last frame kept it, one after another, and tests alike where the view shows now.
    const std::span<const KeptContent::Sight> sights = kept.sights;
    const KeptContent::Place at{shift.x, shift.y};
    std::size_t sight = 0;
    for (const Owned& child : children) {
      if (sight >= sights.size()) return false;
      const KeptContent::Sight& last = sights[sight];
      if (last.element != child.get() || !KeptContent::isSteady(last, at)) {
        return false;
      }
      sight += last.count;
    }
    if (sight != sights.size()) return false;
  }
  shifted->by = shift;
  kept.shift = shift;
  kept.lastSights.swap(kept.sights);
  kept.lastCommands = count;
  kept.sights.clear();
  kept.commands = 0;
  kept.lastStart = lastStart;
  kept.isUnchanged = false;
  kept.move(count, 0, kept.lastSights.size());
  kept.cursor = kept.sights.size();
  kept.isKept = true;
  if (kept.written.list == canvas.lists()->before) kept.written.list = canvas.lists()->now;
  kept.list = canvas.lists()->now;
  ++canvas.lists()->moved;
  // Its own commands, the content, and the ends of the shift and the clip.
  patch.at = lastStart + count + 2;
  return true;
}

}  // namespace

void ScrollView::draw(const Canvas& canvas) const {
  // Drawn otherwise than in a stage's frame, as a tool draws a tree, it keeps what it kept.
  const bool wasKept = kept_ && canvas.lists() && std::exchange(kept_->isKept, false);
  // Changed itself in a frame that patches the one before: it moves its content where it stands, or draws aside.
  if (Patch* patch = canvas.patch(); patch && canvas.ownBefore()) [[unlikely]] {
    if (isShiftedBy(canvas)) {
      const Vec corner = contentCorner();
      const Box shownAt = canvas.visible().cutTo(canvas.transform()(*clipBox()));
      if (movesKept(canvas, wasKept, shownAt, corner)) {
        // Where nothing in its content changed, as where only its offsets were written, or only the text that the
        // frame before drew anew in it, it moves whole: by its offset, where its content moves so, not a list's rows
        // placed by a shift of its own.
        const Vec offset{static_cast<float>(scrollOffset(kX)), static_cast<float>(scrollOffset(kY))};
        if (movesContentByOffset() && movedWhole(*kept_, drawnChildren(), canvas, *patch, offset, corner, shownAt,
                                                 hideBackground, hasChangedBelow())) {
          return;
        }
        return drawOwn(canvas, true, corner);
      }
    }
    const std::size_t from = patch->at, count = drawnCount(), aside = patch->drawn.size();
    Canvas own = canvas;
    own.drawAside(aside);
    own.setOwnBefore(patch->before, from);
    drawOwn(own, wasKept);
    const std::size_t drawn = patch->drawn.size() - aside;
    patch->runs.push_back({from, count, aside, drawn});
    patch->at += count;
    patch->shift += static_cast<std::ptrdiff_t>(drawn) - static_cast<std::ptrdiff_t>(count);
    return;
  }
  drawOwn(canvas, wasKept);
}

bool ScrollView::isShiftedBy(const Canvas& canvas) const {
  return (scrollOffset(kX) != 0 || scrollOffset(kY) != 0) && !children().empty() && !canvas.keeper() && clipBox() &&
         (movesContentByOffset() || keptShift());
}

KeptContent::Own ScrollView::ownLook() const { return {ownBox(), clipMask(), hideBackground}; }

bool ScrollView::movesKept(const Canvas& canvas, bool wasKept, Box shownAt, Vec corner) const {
  // Where its offset changed since the frame before, which drew what was kept, the content moves: what changed in it
  // draws anew, where it stands, as the rest moves (ElementFrame::ContentSteps::drawAllKept).
  if (!wasKept || !canvas.ownBefore() || !canvas.lists() || canvas.before()) return false;
  const KeptContent& kept = *kept_;
  return kept.list == canvas.lists()->before && kept.own == ownLook() && kept.alpha == canvas.alpha() &&
         kept.transform == canvas.transform() * Transform::shift(corner) && kept.shownAt == shownAt &&
         drawnCount() == kept.contentFrom + kept.commands + 2;
}

bool ScrollView::addDrawnState(DrawnState& state) const {
  state.add(contentCorner());
  // Content placed by a shift of its own draws within that shift, which the floats of its offsets don't tell to the
  // bit: an offset that moves by less than its float's step may still turn the shift, its distance from where the
  // content was placed from, over to the next float.
  if (const std::optional<Vec> shift = keptShift()) state.add(*shift);
  // The offsets and the bits after them, then the group's child origin, first of what the group adds.
  const std::uint64_t factor = state.factor();
  const std::array<std::uint64_t, 3> words = movedWords();
  if (motion_) motion_->compared.factor = factor, motion_->compared.words = words;
  state.add(words[0]);
  state.add(words[1]);
  return Group::addDrawnState(state);
}

std::array<std::uint64_t, 3> ScrollView::movedWords() const {
  const double offsetX = scrollOffset(kX), offsetY = scrollOffset(kY);
  const Vec origin = childOrigin();
  // Off its start by less than a float shows, it still draws its content moved, as kept content.
  return {DrawnState::word(static_cast<float>(offsetX), static_cast<float>(offsetY)),
          std::uint64_t{hideBackground} | std::uint64_t{offsetX != 0 || offsetY != 0} << 1U,
          DrawnState::word(origin.x, origin.y)};
}

void ScrollView::keepDrawnState(const DrawnState& state, bool isKnown) const {
  if (!motion_) return;
  Compared& compared = motion_->compared;
  compared.state = state;
  compared.isKnown = isKnown && writes::noted == 0;
  compared.writes = writes::count;
  compared.artAt = artNow();
}

std::uint64_t ScrollView::movedState() const {
  // Compared last as it rested before `scrollTo` moved it, nothing but its offsets written since, on the same art: all
  // that the rest of its state adds is as it was.
  if (!motion_) return 0;
  Compared& was = motion_->compared;
  if (!was.isKnown || motion_->movedFrom != was.writes || motion_->movedTo != writes::count || writes::noted != 0 ||
      !isArtAsAt(was.artAt)) {
    return 0;
  }
  // Only a view whose content moves by its offset rests as `scrollTo` left it (restAsScrolled), and a frame asks only
  // a kind that adds its own drawn state: a scroll view's, to the word, as a list's, which adds where its rows stand,
  // is not.
  assert(movesContentByOffset());
  const std::array<std::uint64_t, 3> now = movedWords();
  std::uint64_t factor = was.factor;
  for (std::size_t each = 0; each < now.size(); ++each, factor *= DrawnState::kStep) {
    was.state.replace(factor, was.words[each], now[each]);
  }
  was.words = now;
  was.writes = writes::count;
  return was.state.value();
}

Vec ScrollView::contentCorner() const {
  const Paddings by = paddings();
  return ownBox().corner() + Vec{by.left, by.top};
}

void ScrollView::drawOwn(const Canvas& canvas, bool wasKept, std::optional<Vec> movableAt) const {
  if (!hideBackground) canvas.fill(ownBox(), {0, 0, 0, 40});
  // Among stand-ins, a view that is yet to be filled shows where it lies.
  if (children().empty() && !resources().hasArt()) canvas.outline(ownBox().grown(-0.5F), {120, 200, 255, 56}, 1);
  // At the start it draws as any group does, as does a view within another's kept content, which moves it whole.
  if (!movableAt && !isShiftedBy(canvas)) return Group::draw(canvas);
  const Vec corner = movableAt ? *movableAt : contentCorner();
  if (!canvas.lists()) {
    KeptContent unkept;  // drawn otherwise than in a stage's frame, it keeps nothing
    return drawShifted(canvas, unkept, wasKept, corner, false);
  }
  if (!kept_) kept_ = std::make_unique<KeptContent>();
  drawShifted(canvas, *kept_, wasKept, corner, movableAt.has_value());
}

void ScrollView::drawShifted(const Canvas& canvas, KeptContent& kept, bool wasKept, Vec corner, bool isMovable) const {
  const Vec offset = movesContentByOffset()
                         ? Vec{static_cast<float>(scrollOffset(kX)), static_cast<float>(scrollOffset(kY))}
                         : *keptShift();
  canvas.clipped(*clipBox(), clipMask(), [&](const Canvas& inside) {
    Canvas content = inside.through(Transform::shift(corner));
    const Transform& through = content.transform();
    Patch* const patch = canvas.patch();
    // Its content stands where it stands at the start, within a shift by the offset.
    kept.shift = through.xAxis * -offset.x + through.yAxis * -offset.y;
    inside.beginShift(kept.shift);
    const std::size_t contentFrom = (patch ? patch->now() : inside.list().size()) - canvas.start();
    // It notes what its content draws where it draws all of it, itself changed or its canvas; else the elements that
    // changed in it draw anew, and those that didn't copy their commands, as in any group.
    const bool isNoting = canvas.lists() && !canvas.before() && (!patch || canvas.ownBefore());
    if (!isNoting) {
      kept.isNoting = kept.isMoving = false;
      content.keepIn(kept, content.beforeStart());
      drawAll(drawnChildren(), content);
      inside.endShift();
      return;
    }
    const bool isMoving =
        (isMovable || movesKept(canvas, wasKept, inside.visible(), corner)) && kept.contentFrom == contentFrom;
    // What stands where it did is moved there only where it stands just as it did: else the frame draws anew.
    if (patch && !isMoving) patch->isSound = false;
    kept.lastSights.swap(kept.sights);
    kept.lastCommands = kept.commands;
    kept.sights.clear();
    kept.commands = 0;
    kept.isMoving = isMoving;
    kept.isMovedByOffset = movesContentByOffset();
    kept.isNoting = true;
    kept.before = isMoving ? canvas.ownBefore() : nullptr;
    kept.lastStart = canvas.ownBeforeStart() + contentFrom;
    kept.cursor = 0;
    kept.isUnchanged = false;
    content.keepIn(kept, canvas.ownBeforeStart());
    ElementFrame::ContentSteps::drawKeptContent(drawnChildren(), content, kept);
    inside.endShift();
    if (kept.isMoving) ++canvas.lists()->moved;
    kept.isKept = true;
    kept.isNoting = kept.isMoving = false;
    kept.before = nullptr;
    kept.list = canvas.lists()->now;
    if (!isMoving) kept.own = ownLook();  // else it is as kept, as moving asks
    kept.transform = through;
    kept.alpha = content.alpha();
    kept.shownAt = inside.visible();
    kept.contentFrom = contentFrom;
  });
}

void ScrollView::carryKept(const CanvasRecord& parentCanvas) const {
  if (kept_ && kept_->isKept && parentCanvas.lists() && kept_->list == parentCanvas.lists()->before) {
    kept_->list = parentCanvas.lists()->now;
  }
}

}  // namespace display
