// A scroll view's kept content, drawn on a canvas that notes each element's sight, and moved as one layer by the
// view's offset in the frames after: only what an edge reaches, or what changed, draws anew.
#include "display/keptContent.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <utility>

#include "display/canvas.hpp"
#include "display/contentSteps.hpp"
#include "display/elementFrame.hpp"
#include "display/group.hpp"
#include "display/object.hpp"
#include "display/pastUnchanged.hpp"
#include "display/placeOwners.hpp"

namespace display {

std::size_t KeptContent::SightsByElement::slotOf(const Object* element) const {
  return firstSlotOf(reinterpret_cast<std::uintptr_t>(element) / 16, shift_);
}

void KeptContent::SightsByElement::index(std::span<const Sight> sights, std::size_t from) {
  end_ = sights.size();
  std::size_t count = 0;
  for (std::size_t at = from; at < sights.size() && sights[at].count != 0; at += sights[at].count) ++count;
  if (slots_.size() < 2 * count + 2) {
    slots_.assign(std::bit_ceil(2 * count + 2), Slot{});
    shift_ = 64 - std::countr_zero(slots_.size());
    walk_ = 0;
  }
  if (++walk_ == 0) [[unlikely]] {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    walk_ = 1;
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = from; at < sights.size() && sights[at].count != 0; at += sights[at].count) {
    std::size_t slot = slotOf(sights[at].element);
    while (slots_[slot].walk == walk_ && slots_[slot].element != sights[at].element) slot = (slot + 1) & mask;
    // An element met twice is found where it was met first, as a walk from the cursor finds it.
    if (slots_[slot].walk != walk_) slots_[slot] = {sights[at].element, static_cast<std::uint32_t>(at), walk_};
  }
}

void KeptContent::move(std::size_t count, std::size_t firstSight, std::size_t endSight) {
  if (commands == 0 && sights.empty() && count == lastCommands && firstSight == 0 && endSight == lastSights.size()) {
    // All that the last frame kept, as a view whose content moved whole keeps it: taken, not copied.
    sights.swap(lastSights);
  } else {
    const auto sight = lastSights.begin();
    sights.insert(sights.end(), sight + static_cast<std::ptrdiff_t>(firstSight),
                  sight + static_cast<std::ptrdiff_t>(endSight));
  }
  commands += count;
}

/// The steps that only a scroll view's kept content takes, as its drawing calls them
/// (ElementFrame::ContentSteps::drawAllKept, drawKeptContent, drawWrittenInMovedContent).
struct ElementFrame::KeptSteps {
  /// Draws `element` anew on a canvas that notes sights, noting its sight and those of the tree below it.
  static void drawKept(const Object& element, const Canvas& parentCanvas, KeptContent& kept);
  /// Of drawAllKept, on the content's own canvas in a frame that patches the one before and moves what was kept: where
  /// the writes inside lay in the element that the last frame kept drew anew (KeptContent::Written), down one way of
  /// groups that changed in nothing, and every child would test alike where the view shows now, moves the whole
  /// content at once and draws only that element, in its place. Gives whether it did; where it didn't, nothing is
  /// changed, and the content is drawn otherwise.
  static bool drawKeptWritten(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// What drawKeptWritten and drawWrittenInMovedContent find the element written by.
  struct LastKept;
  struct KeptWritten;
  /// Where the last frame kept, as `last` says, drew the element written (KeptContent::Written), kept from the frame
  /// before, on `canvas`, the content's, where every child would test alike now and the way down to it is of groups
  /// that changed in nothing: whether it lies so, as `found` then says, with its sight and those above it where
  /// `isSightFound`. The tree below the view is as the sights say where it is kept from the frame before
  /// (KeptContent::Written::isKeptFrom): only a frame that takes those sights otherwise than whole asks where they lie.
  static bool findKeptWritten(std::span<const Owned> children, const Canvas& canvas, const KeptContent& kept,
                              const LastKept& last, KeptWritten& found, bool isSightFound);
  /// Draws the element `found`, changed only as a text whose figures were taken in place, into its run where it
  /// stands, on `canvas`, the content's: whether it did.
  static bool drawKeptWrittenInPlace(const KeptWritten& found, const Canvas& canvas, const KeptContent& kept,
                                     Patch& patch);
  /// Of drawAllKept, likewise, where nothing in the content changed, as in a frame that only scrolls: moves the whole
  /// content at once, its commands and sights taken whole, and draws anew, each in its place, only the elements that
  /// would test otherwise where the view shows now, as those that an edge of the view crosses, walking down into a
  /// plain group that holds such an element rather than drawing all of it. Gives whether it did; where it didn't,
  /// nothing is changed, and the content is drawn otherwise.
  static bool drawKeptMoved(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// What drawKeptMoved walks by.
  struct MovedContent;
};

/// What the last frame kept drew: the sights, where its commands start in the frame before and how many, and where the
/// view shows now.
struct ElementFrame::KeptSteps::LastKept {
  std::span<const KeptContent::Sight> sights;
  std::size_t start, commands;
  KeptContent::Place shown;
};

/// Where the element that the last frame kept drew anew lies in the content kept (KeptContent::Written): where its run
/// starts in the frame before, how deep it lies, and where it is sought so, its sight among those kept and the sights
/// of the groups on the way down to it.
struct ElementFrame::KeptSteps::KeptWritten {
  static constexpr std::size_t kDeepest = 16;
  const Object* element = nullptr;
  std::size_t sight = 0, at = 0;
  std::size_t depth = 0;
  std::size_t above[kDeepest];
};

bool ElementFrame::KeptSteps::findKeptWritten(std::span<const Owned> children, const Canvas& canvas,
                                              const KeptContent& kept, const LastKept& last, KeptWritten& found,
                                              bool isSightFound) {
  const KeptContent::Written& written = kept.written;
  assert(written.isKeptFrom(canvas.lists()->before));
  if (children.empty()) return false;
  // Those of a group: of the view's, that draws them.
  const Group* const view = children.front()->parent();
  assert(view);
  if (view->children().data() != children.data() || slot(*view).holdsSiblingReader) return false;
  // Each child where the last frame kept drew it, one after another, testing alike where the view shows now, as
  // though it moved alone.
  const std::span<const KeptContent::Sight> lastSights = last.sights;
  const std::size_t wayFrom = slot(*view).childAloneOnWay(children.size()), viewFrom = canvas.beforeStart();
  const std::size_t end = last.start + last.commands;
  if (wayFrom == children.size()) return false;
  std::size_t to = last.start, sight = 0, onSight = 0;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (sight >= lastSights.size()) return false;
    const KeptContent::Sight& each = lastSights[sight];
    if (each.element != &child || slot(child).drawnCount == FrameSlot::kRunTooLong ||
        viewFrom + slot(child).drawnFrom != to || !KeptContent::isSteady(each, last.shown)) {
      return false;
    }
    if (index == wayFrom) onSight = sight;
    to += slot(child).drawnCount;
    sight += each.count;
  }
  if (to != end || sight != lastSights.size()) return false;
  // Down the way past unchanged groups to the element written: where each lies among the sights kept, the siblings
  // before it stepped over by theirs, and where its run starts.
  const Object* on = children[wayFrom].get();
  std::size_t elementAt = viewFrom + slot(*on).drawnFrom;
  found.depth = 0;
  while (on != written.element) {
    // Each a group below which something changed, compared only where written, and no deeper than the sights kept.
    if (!slot(*on).isGroup || !slot(*on).hasChangedBelow || slot(*on).isComparedEachFrame ||
        slot(*on).holdsSiblingReader || found.depth == KeptWritten::kDeepest) {
      return false;
    }
    const auto& group = *static_cast<const Group*>(on);
    const std::span<const Owned> drawn = group.drawnChildren();
    const Object* const next = PastUnchanged::next(group, drawn);
    if (!next) return false;
    ++found.depth;
    if (isSightFound) {
      found.above[found.depth - 1] = onSight;
      const std::size_t ends = onSight + lastSights[onSight].count, way = slot(group).childOnWay();
      std::size_t each = onSight + 1;
      for (std::size_t index = 0;; ++index) {
        if (each >= ends || lastSights[each].element != drawn[index].get()) return false;
        if (index == way) break;
        each += lastSights[each].count;
      }
      onSight = each;
    }
    on = next;
    elementAt += slot(*on).drawnFrom;
  }
  const std::uint32_t drawnCount = slot(*on).drawnCount;
  if (slot(*on).isGroup || slot(*on).keepsDrawn || drawnCount == FrameSlot::kRunTooLong ||
      (isSightFound && lastSights[onSight].count != 1) || elementAt < last.start || elementAt + drawnCount > end) {
    return false;
  }
  found.element = on;
  found.sight = onSight;
  found.at = elementAt;
  return true;
}

bool ElementFrame::KeptSteps::drawKeptWrittenInPlace(const KeptWritten& found, const Canvas& canvas,
                                                     const KeptContent& kept, Patch& patch) {
  const Object& element = *found.element;
  if (!slot(element).hasChanged || !slot(element).hasChangedOnlyMarked) return false;
  Canvas parent = canvas;
  parent.reach(kept.written.transform, kept.written.alpha, found.at - slot(element).drawnFrom);
  return element.drawTakenInPlace(parent.through(element.transform(), element.alpha), patch, found.at);
}

bool ElementFrame::KeptSteps::drawKeptWritten(std::span<const Owned> children, const Canvas& canvas,
                                              KeptContent& kept) {
  Patch& patch = *canvas.patch();
  // The content's canvas moves what it drew as the kept content does (Canvas::keepIn).
  assert(canvas.isMovable() == kept.isMoving);
  KeptWritten found;
  if (!kept.written.isKeptFrom(canvas.lists()->before) || !kept.isMoving || patch.shift != 0 ||
      patch.at != kept.lastStart ||
      !findKeptWritten(children, canvas, kept,
                       {kept.lastSights, kept.lastStart, kept.lastCommands, {kept.shift.x, kept.shift.y}}, found,
                       true)) {
    return false;
  }
  const Object* const on = found.element;
  const std::size_t end = kept.lastStart + kept.lastCommands, elementAt = found.at, onSight = found.sight;
  const std::uint32_t drawnFrom = slot(*on).drawnFrom, drawnCount = slot(*on).drawnCount;
  // All of it moves where it stands, its sights and commands taken whole, as nothing of the content was noted yet
  // (KeptContent::move); then the element draws aside, its sight noted after those taken, and put in the place of its
  // own.
  assert(kept.sights.empty() && kept.commands == 0);
  kept.sights.swap(kept.lastSights);
  kept.commands = end - kept.lastStart;
  const std::size_t sights = kept.sights.size(), commands = kept.commands;
  const std::size_t aside = patch.drawn.size(), runs = patch.runs.size();
  // Changed only as a text whose figures were taken in place, it writes them into its run where it stands: its sight
  // and its commands are among those taken, as it tests alike where the view shows now.
  if (drawKeptWrittenInPlace(found, canvas, kept, patch)) {
    kept.cursor = kept.sights.size();
    kept.written.list = canvas.lists()->now;
    patch.at = end;
    return true;
  }
  Canvas parent = canvas;
  parent.reach(kept.written.transform, kept.written.alpha, elementAt - drawnFrom);
  patch.at = elementAt;
  drawKept(*on, parent, kept);
  if (patch.shift != 0 || kept.sights.size() != sights + 1 || kept.commands != commands + drawnCount) {
    // Of another size: what it drew is taken back, and what was taken put back, to be drawn otherwise.
    patch.drawn.resize(aside);
    patch.runs.resize(runs);
    patch.at = kept.lastStart;
    patch.shift = 0;
    slot(*on).drawnFrom = drawnFrom;
    slot(*on).drawnCount = drawnCount;
    kept.sights.resize(sights);
    kept.sights.swap(kept.lastSights);
    kept.commands = 0;
    return false;
  }
  kept.commands = commands;
  kept.sights[onSight] = kept.sights.back();
  kept.sights.pop_back();
  // The groups on the way hold what its tests allow now, each as its own sight's tests were made.
  for (std::size_t each = found.depth; each-- > 0;) {
    kept.sights[found.above[each]].join(kept.sights[each + 1 < found.depth ? found.above[each + 1] : onSight]);
  }
  kept.cursor = kept.sights.size();
  kept.written.list = canvas.lists()->now;
  patch.at = end;
  return true;
}

bool ElementFrame::ContentSteps::drawWrittenInMovedContent(std::span<const Owned> children, const Canvas& canvas,
                                                           const KeptContent& kept, std::size_t lastStart) {
  Patch& patch = *canvas.patch();
  KeptSteps::KeptWritten found;
  return kept.written.isKeptFrom(canvas.lists()->before) && patch.shift == 0 &&
         KeptSteps::findKeptWritten(children, canvas, kept,
                                    {kept.sights, lastStart, kept.commands, {kept.shift.x, kept.shift.y}}, found,
                                    false) &&
         KeptSteps::drawKeptWrittenInPlace(found, canvas, kept, patch);
}

/// What drawKeptMoved walks by: the content kept, the patch, and where the view shows now.
struct ElementFrame::KeptSteps::MovedContent {
  KeptContent& kept;
  Patch& patch;
  KeptContent::Place shown;
  std::size_t depth = 0;
  /// No deeper: a group below as many draws anew whole.
  static constexpr std::size_t kDeepest = 32;

  /// Walks the sights from `first` to `end`, of children of `parent`, which drew from `ran` of the frame before to
  /// `ends`, counted from `beforeStart` there and from `start` in the frame made: gives whether the tree drew as those
  /// sights say. Where `joined` is given, the sight of `parent` takes theirs.
  bool walk(const Group& parent, std::size_t first, std::size_t end, const Canvas& canvas, std::size_t beforeStart,
            std::size_t start, std::size_t ran, std::size_t ends, KeptContent::Sight* joined);
};

bool ElementFrame::KeptSteps::MovedContent::walk(const Group& parent, std::size_t first, std::size_t end,
                                                 const Canvas& canvas, std::size_t beforeStart, std::size_t start,
                                                 std::size_t ran, std::size_t ends, KeptContent::Sight* joined) {
  using Sight = KeptContent::Sight;
  MovedContent& moved = *this;
  const std::ptrdiff_t entered = patch.shift;
  // The children's sights one after another, each followed by those of the tree below it: a run of those that test
  // alike is stepped over at once, each by its sights' count, its commands by its own.
  for (std::size_t at = first;;) {
    // How far the frame made runs ahead of the one before where these children start, against where their parent
    // does.
    const std::ptrdiff_t ahead = patch.shift - entered;
    const Sight* const sights = kept.sights.data();
    Sight allowed = Sight::of(nullptr);
    for (; at < end; at += sights[at].count) {
      const Sight& each = sights[at];
      if (!KeptContent::isSteady(each, shown)) break;
      const std::uint32_t count = slot(*each.element).drawnCount;
      if (count == FrameSlot::kRunTooLong || each.count == 0) return false;
      allowed.note(each.steady);
      if (ahead != 0) slot(*each.element).drawnFrom = static_cast<std::uint32_t>(slot(*each.element).drawnFrom + ahead);
      ran += count;
    }
    if (joined) joined->note(allowed.steady);
    if (at >= end) {
      if (at > end) return false;
      break;
    }
    const Sight last = sights[at];
    const Object& child = *last.element;
    const std::uint32_t count = slot(child).drawnCount;
    if (count == FrameSlot::kRunTooLong || at + last.count > end) return false;
    // Where its parent and the run before it say, as the last frame kept drew it.
    const std::size_t from = beforeStart + slot(child).drawnFrom;
    if (child.parent_ != &parent || from != ran) return false;
    ran = from + count;
    if (slot(child).isGroup && !last.isOwnTested && !slot(child).keepsDrawn && !slot(child).isComparedEachFrame &&
        child.isPresent() && &typeid(child) == &typeid(Group) && moved.depth < MovedContent::kDeepest) {
      // A plain group, which draws nothing of its own by sight: the walk goes on below it, through what it draws its
      // children through, as Group::draw does, and its sight holds what theirs allow now. (Its kind is told by the
      // address of its type's record, of which a library loaded apart may hold a copy: there it draws anew whole.)
      const auto& group = static_cast<const Group&>(child);
      slot(child).drawnFrom = static_cast<std::uint32_t>(slot(child).drawnFrom + ahead);
      Sight sight = Sight::of(&child);
      sight.count = last.count;
      ++moved.depth;
      const bool walked =
          walk(group, at + 1, at + last.count,
               canvas.through(child.transform(), child.alpha).through(Transform::shift(group.childOrigin())), from,
               start + slot(child).drawnFrom, from, from + count, &sight);
      --moved.depth;
      if (!walked) return false;
      const std::ptrdiff_t grown = patch.shift - entered - ahead;
      slot(child).drawnCount =
          static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(count + grown, FrameSlot::kRunTooLong));
      kept.sights[at] = sight;
      if (joined) joined->join(sight);
      at += last.count;
      continue;
    }
    // Drawn anew in its place: its commands aside, to take the place of its run, and its sights in the places of those
    // it drew.
    const std::size_t sightsNoted = kept.sights.size();
    Canvas on = canvas;
    on.reach(canvas.transform(), canvas.alpha(), start);
    patch.at = from;
    drawKept(child, on, kept);
    if (kept.sights.size() != sightsNoted + last.count || patch.at != from + count) return false;
    const auto noted = static_cast<std::ptrdiff_t>(sightsNoted);
    std::copy(kept.sights.begin() + noted, kept.sights.end(), kept.sights.begin() + static_cast<std::ptrdiff_t>(at));
    kept.sights.resize(sightsNoted);
    if (joined) joined->join(kept.sights[at]);
    // Its commands, counted as it drew them, take the place of those it drew before.
    kept.commands -= count;
    at += last.count;
  }
  return ran == ends;
}

bool ElementFrame::KeptSteps::drawKeptMoved(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
  Patch& patch = *canvas.patch();
  assert(canvas.isMovable() == kept.isMoving);
  // A virtual list's rows, placed by a shift of its own, move row by row as drawAllKept moves them, which its rows of
  // named cells take for less than this walk.
  if (!kept.isMoving || !kept.isMovedByOffset || patch.at != kept.lastStart || children.empty()) return false;
  const Group* const view = children.front()->parent();
  assert(view);
  if (view->children().data() != children.data() || slot(*view).holdsSiblingReader) return false;
  // Each child where the last frame kept drew it, one after another, changed in nothing, as the view's comparison in
  // this frame found.
  std::size_t changedFrom = 0, changedTo = kept.isUnchanged ? 0 : children.size();
  if (!kept.isUnchanged && slot(*view).changedChildren().to <= children.size()) {
    changedFrom = slot(*view).changedChildren().from;
    changedTo = slot(*view).changedChildren().to;
  }
  const std::span<const KeptContent::Sight> lastSights = kept.lastSights;
  const std::size_t end = kept.lastStart + kept.lastCommands, viewFrom = canvas.beforeStart();
  const KeptContent::Place shown{kept.shift.x, kept.shift.y};
  std::size_t to = kept.lastStart, sight = 0;
  bool isSteady = true;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (sight >= lastSights.size() || lastSights[sight].element != &child ||
        slot(child).drawnCount == FrameSlot::kRunTooLong || viewFrom + slot(child).drawnFrom != to ||
        ((slot(child).hasChanged || slot(child).hasChangedBelow) && index >= changedFrom && index < changedTo)) {
      return false;
    }
    const KeptContent::Sight& last = lastSights[sight];
    isSteady = isSteady && KeptContent::isSteady(last, shown);
    to += slot(child).drawnCount;
    sight += last.count;
  }
  if (to != end || sight != lastSights.size()) return false;
  // All of it moves where it stands, its sights and commands taken whole; then what would test otherwise draws anew.
  kept.move(end - kept.lastStart, 0, lastSights.size());
  patch.at = end;
  kept.cursor = kept.sights.size();
  if (isSteady) return true;
  MovedContent moved{kept, patch, shown};
  // Nothing in it changed: what those below it last noted of their own changes may be from a frame that didn't reach
  // them.
  const bool wasUnchanged = std::exchange(kept.isUnchanged, true);
  if (!moved.walk(*view, 0, kept.sights.size(), canvas, viewFrom, canvas.start(), kept.lastStart, end, nullptr)) {
    patch.isSound = false;  // the tree drew otherwise than the sights kept say: the frame draws anew
  }
  kept.isUnchanged = wasUnchanged;
  kept.cursor = kept.sights.size();
  patch.at = end;
  return true;
}

void ElementFrame::ContentSteps::drawAllKept(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
  DrawList& list = canvas.list();
  Patch* const patch = canvas.patch();
  const std::uint32_t above = canvas.record();
  const bool records = canvas.records();
  const std::span<const KeptContent::Sight> lastSights = kept.lastSights;
  // Which of them may have changed, as the group's own comparison in this frame found (checkDrawn): what the others
  // last noted of their own changes may be from a frame that didn't reach them.
  std::size_t changedFrom = 0, changedTo = children.size();
  if (kept.isUnchanged) {
    changedTo = 0;
  } else if (const Group* group = children.empty() ? nullptr : children.front()->parent();
             group && group->children().data() == children.data() &&
             slot(*group).changedChildren().to <= children.size()) {
    changedFrom = slot(*group).changedChildren().from;
    changedTo = slot(*group).changedChildren().to;
  }
  // Whether a child was found away from the cursor, and whether the sights are indexed by element since.
  bool isAway = false, isIndexed = false;
  for (std::size_t index = 0; index < children.size();) {
    // Children of the content that went since the last frame kept, or came, as a virtual list's rows do as it
    // scrolls, leave the others in that frame's order: in a frame drawn anew, which copies each run from where it
    // stood, the sights of those that went are passed over, and one that came, or changed itself, draws anew and moves
    // nothing of that frame. The first away from the cursor is looked for by a walk of the sights; those after it in
    // an index of them, so that many rows that came among many kept cost their sum, not their product.
    if (!patch && above == KeptContent::kNone && kept.isMoving && canvas.isMovable() &&
        (kept.cursor >= lastSights.size() || lastSights[kept.cursor].element != children[index].get())) {
      const Object& child = *children[index];
      std::size_t at = kept.cursor;
      if (!std::exchange(isAway, true)) {
        while (at < lastSights.size() && lastSights[at].element != &child && lastSights[at].count != 0) {
          at += lastSights[at].count;
        }
      } else {
        if (!std::exchange(isIndexed, true)) kept.lastAt.index(lastSights, kept.cursor);
        at = kept.lastAt.find(&child, kept.cursor);
      }
      if (at < lastSights.size() && lastSights[at].element == &child && !slot(child).hasChanged) {
        kept.cursor = at;
      } else {
        kept.isMoving = false;
        KeptSteps::drawKept(child, canvas, kept);
        kept.isMoving = true;
        ++index;
        continue;
      }
    }
    // The children from here on that drew one after another in the last frame kept, each where that frame drew the
    // same element, that changed in nothing since, and that would each test alike now: their commands are moved in one
    // pass and their sights copied at once. One that changed draws anew (`drawKept`).
    const std::size_t first = index, firstSight = kept.cursor;
    const std::size_t from = patch ? patch->at : canvas.beforeStart() + slot(*children[index]).drawnFrom;
    const std::size_t start = patch ? patch->now() : list.size();
    std::size_t to = from, sight = firstSight;
    if (kept.isMoving && canvas.isMovable() && from >= kept.lastStart) {
      const std::size_t ends = kept.lastStart + kept.lastCommands;
      // Each would start where the one before it ends, as the first does. The parent's sight was made in this frame,
      // tested where the view shows now: how far a child's tests were made from there is how far it moved since.
      const std::size_t beforeStart = patch ? from : canvas.beforeStart();
      const std::size_t drawnFrom = start - canvas.start() - from;
      KeptContent::Sight steady = KeptContent::Sight::of(nullptr);
      // One loop for each way the frame is made, so that the test of each child is only its own.
      const auto takeSteady = [&](auto isPatch, auto isRecorded) {
        const KeptContent::Place at{kept.shift.x, kept.shift.y};
        for (; index < children.size() && sight < lastSights.size(); ++index) {
          const Object& child = *children[index];
          const KeptContent::Sight& last = lastSights[sight];
          const std::size_t count = slot(child).drawnCount;
          if (last.element != &child || count == FrameSlot::kRunTooLong || to + count > ends) break;
          if ((slot(child).hasChanged || slot(child).hasChangedBelow) && index >= changedFrom && index < changedTo)
            break;
          if (!KeptContent::isSteady(last, at)) break;
          if (!isPatch && beforeStart + slot(child).drawnFrom != to) break;
          steady.note(last.steady);
          if (isRecorded) slot(child).drawnFrom = static_cast<std::uint32_t>(drawnFrom + to);
          to += count;
          sight += last.count;
        }
      };
      if (patch && records) {
        takeSteady(std::true_type{}, std::true_type{});
      } else if (patch) {
        takeSteady(std::true_type{}, std::false_type{});
      } else if (records) {
        takeSteady(std::false_type{}, std::true_type{});
      } else {
        takeSteady(std::false_type{}, std::false_type{});
      }
      if (above != KeptContent::kNone) kept.sights[above].note(steady.steady);
    }
    if (index == first) {
      const Object& child = *children[index];
      const bool wasUnchanged = kept.isUnchanged;
      kept.isUnchanged = wasUnchanged || !(slot(child).hasChanged || slot(child).hasChangedBelow) ||
                         index < changedFrom || index >= changedTo;
      KeptSteps::drawKept(child, canvas, kept);
      kept.isUnchanged = wasUnchanged;
      ++index;
      continue;
    }
    if (patch) {
      // Kept where they stand.
      patch->at = to;
    } else {
      const auto source = kept.before->begin() + static_cast<std::ptrdiff_t>(from);
      list.insert(list.end(), source, source + static_cast<std::ptrdiff_t>(to - from));
    }
    kept.move(to - from, firstSight, sight);
    kept.cursor = sight;
  }
}

void ElementFrame::ContentSteps::drawKeptContent(std::span<const Owned> children, const Canvas& canvas,
                                                 KeptContent& kept) {
  // What the last frame kept of an element drawn anew holds only for the list of a patch, which a frame drawn
  // otherwise replaces.
  Patch* const patch = canvas.patch();
  if (!patch) kept.written.element = nullptr;
  if (patch && KeptSteps::drawKeptWritten(children, canvas, kept)) return;
  const KeptContent::Sight* const taken = kept.lastSights.data();
  if (!patch || !KeptSteps::drawKeptMoved(children, canvas, kept)) drawAllKept(children, canvas, kept);
  // Moved whole, with nothing drawn anew, the content is kept as it was: so is what was kept of an element drawn anew,
  // for a frame that writes it only now and then, as a countdown of seconds does.
  if (!kept.sights.empty() && kept.sights.data() == taken && kept.written.list == canvas.lists()->before) {
    kept.written.list = canvas.lists()->now;
  }
}

void ElementFrame::KeptSteps::drawKept(const Object& element, const Canvas& parentCanvas, KeptContent& kept) {
  FrameSlot& frame = slot(element);
  DrawList& list = parentCanvas.list();
  Patch* const patch = parentCanvas.patch();
  // Where it starts in the frame being made, and where it started in the frame before.
  const std::size_t start = patch ? patch->now() : list.size();
  const std::size_t from = patch ? patch->at : parentCanvas.beforeStart() + frame.drawnFrom;
  // Its sight goes there, with those of the tree below it.
  const auto record = static_cast<std::uint32_t>(kept.sights.size());
  // What it was in the last frame kept, where that frame drew the same elements in the same order.
  const KeptContent::Sight* last = nullptr;
  const std::size_t at = kept.cursor;
  if (kept.isMoving && parentCanvas.isMovable()) {
    if (at < kept.lastSights.size() && kept.lastSights[at].element == &element) {
      last = &kept.lastSights[at];
    } else {
      kept.isMoving = false;  // the order is lost: all that follows draws anew
    }
  }
  kept.sights.push_back(KeptContent::Sight::of(&element));
  if (last) kept.cursor = at + 1;  // the tree below it follows in that frame's order
  const std::size_t next = last ? at + last->count : 0;
  Canvas own = parentCanvas.through(element.transform(), element.alpha);
  own.noteIn(record);
  // Changed itself, it draws all below it anew: what they drew before stood by what it was then.
  if (frame.hasChanged && !kept.isUnchanged) own.drawAnew();
  if (patch && frame.drawnCount == FrameSlot::kRunTooLong) {
    patch->isSound = false;
  } else if (patch && last && frame.isGroup && !last->isOwnTested && element.isPresent()) {
    // A group that drew nothing of its own by sight draws it alike: what lies below it is moved or drawn aside.
    own.startPatched(start);
    element.draw(own);
    if (patch->at != from + frame.drawnCount) patch->isSound = false;
  } else if (patch) {
    // Changed itself, as a countdown in the content is, which the next frame that moves the content may draw alone.
    if (frame.hasChanged && !frame.isGroup && !kept.isUnchanged && parentCanvas.isMovable()) [[unlikely]] {
      kept.written.keep(element, parentCanvas.transform(), parentCanvas.alpha(), parentCanvas.lists()->now);
    }
    const std::size_t aside = patch->drawn.size();
    own.drawAside(aside);
    own.startElement(nullptr, from, aside);
    if (element.isPresent()) element.draw(own);
    const std::size_t count = patch->drawn.size() - aside;
    if (count != 0 || frame.drawnCount != 0) patch->runs.push_back({from, frame.drawnCount, aside, count});
    patch->at += frame.drawnCount;
    patch->shift += static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(frame.drawnCount);
  } else if (element.isPresent()) {
    own.startElement(nullptr, from, start);
    element.draw(own);
  }
  if (last) kept.cursor = next;
  kept.sights[record].count = static_cast<std::uint32_t>(kept.sights.size() - record);
  if (const std::uint32_t above = parentCanvas.record(); above != KeptContent::kNone) {
    kept.sights[above].join(kept.sights[record]);
  }
  if (parentCanvas.records()) {
    noteRun(element, start - parentCanvas.start(), (patch ? patch->now() : list.size()) - start);
  }
}

}  // namespace display
