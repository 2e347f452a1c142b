#include "display/object.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "display/canvas.hpp"
#include "display/group.hpp"
#include "display/lookupError.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

namespace writes {
[[gnu::tls_model("initial-exec")]] constinit thread_local std::uint8_t noted = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local const void* places[kKnown] = {};
constinit thread_local std::uint64_t count = 0;

namespace {

/// The places of the last few counts' writes, each under its count: a stage that missed none of them compares only
/// what they wrote.
struct Taken {
  std::uint64_t count = 0;
  std::uint8_t noted = kUnknown;
  const void* places[kKnown] = {};
};
constexpr std::size_t kTakenKept = 4;
/// Kept apart from the thread's own storage, which a library that a game loads as it runs has little of.
struct TakenRing {
  Taken at[kTakenKept];
};
constinit thread_local TakenRing* takenNow = nullptr;
thread_local std::unique_ptr<TakenRing> takenOwned;
TakenRing& taken() {
  if (!takenNow) [[unlikely]] {
    takenOwned = std::make_unique<TakenRing>();
    takenNow = takenOwned.get();
  }
  return *takenNow;
}

}  // namespace

/// How many counts took a write whose place was not known: an element may have been freed or moved since.
constinit thread_local std::uint64_t unknownTaken = 0;

void takeNoted() {
  if (noted == kUnknown) ++unknownTaken;
  Taken& kept = taken().at[++count % kTakenKept];
  kept.count = count;
  kept.noted = noted;
  if (noted < kUnknown) std::copy(places, places + noted, kept.places);
  noted = 0;
}

}  // namespace writes

[[gnu::tls_model("initial-exec")]] constinit thread_local std::uint64_t comparedChanges = 0;

namespace {
/// Whether every write noted since `writes::count` stood at `since` with `noted` writes not yet counted `passes`, as
/// `isUnwrittenSince` asks.
template <class Passes>
bool isWrittenOnlySince(std::uint64_t since, std::uint8_t noted, Passes passes) {
  using namespace writes;
  // The places noted since, from `noted` on up to `end`: those not yet counted, or those that one count took then.
  const void* const* written = places;
  std::uint8_t end = writes::noted;
  if (count != since) {
    const Taken& kept = taken().at[(since + 1) % kTakenKept];
    if (count != since + 1 || kept.count != count || end != 0) return false;
    written = kept.places;
    end = kept.noted;
  }
  if (end >= kUnknown || noted > end) return false;
  for (std::uint8_t at = noted; at < end; ++at) {
    if (!passes(written[at])) return false;
  }
  return true;
}
}  // namespace

bool isUnwrittenSince(std::uint64_t since, std::uint8_t noted, const void* place) {
  return isWrittenOnlySince(since, noted, [place](const void* written) { return place && written == place; });
}

bool isUnwrittenSince(std::uint64_t since, std::uint8_t noted, const void* place, std::span<const void* const> unread) {
  // The places unread are most often those written, in the order they were noted, as the texts of a screen of timers
  // find the others written before them: each is looked for first where the last was found.
  std::size_t next = 0;
  return isWrittenOnlySince(since, noted, [place, unread, &next](const void* written) {
    if (place && written == place) return true;
    if (next < unread.size() && unread[next] == written) return ++next, true;
    return std::ranges::find(unread, written) != unread.end();
  });
}

int placesWritten(std::uint64_t since, std::span<const void*> into) {
  using namespace writes;
  if (noted == kUnknown || count - since > kTakenKept) return -1;
  std::size_t found = 0;
  for (std::uint64_t each = since + 1; each <= count; ++each) {
    const Taken& kept = taken().at[each % kTakenKept];
    if (kept.count != each || kept.noted == kUnknown || found + kept.noted > into.size()) return -1;
    std::copy(kept.places, kept.places + kept.noted, into.begin() + static_cast<std::ptrdiff_t>(found));
    found += kept.noted;
  }
  // And those noted since the count was last read.
  if (found + noted > into.size()) return -1;
  std::copy(places, places + noted, into.begin() + static_cast<std::ptrdiff_t>(found));
  return static_cast<int>(found + noted);
}

Owned& Owned::operator=(Owned&& other) noexcept {
  delete std::exchange(object_, other.release());
  return *this;
}

void Owned::destroy(Object* object) noexcept { delete object; }

Object::~Object() {
  for (WeakRef* ref = firstRef_; ref; ref = ref->next_) ref->object_ = nullptr;
}

Gestures& Object::gestures() {
  if (!gestures_) gestures_ = std::make_unique<Gestures>();
  return *gestures_;
}

Vec Object::extent() const {
  Vec natural = isWidthGiven_ && isHeightGiven_ ? Vec() : naturalSize();
  return {isWidthGiven_ ? width_ : natural.x, isHeightGiven_ ? height_ : natural.y};
}

Box Object::box() const {
  Vec size = extent();
  return Box::at({-anchorX * size.x, -anchorY * size.y}, size);
}

Transform Object::transform() const {
  if (rotation == 0) return {{xScale, 0}, {0, yScale}, {x, y}};
  float radians = rotation * std::numbers::pi_v<float> / 180;
  float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec{cos, sin} * xScale, Vec{-sin, cos} * yScale, {x, y}};
}

void Object::drawInParent(const Canvas& parentCanvas) const {
  if (Patch* patch = parentCanvas.patch()) [[unlikely]] {
    // Drawn into the frame before, whose commands it walks, adding only what changed.
    const std::size_t start = patch->now(), from = patch->at;
    if (drawnCount_ == kRunTooLong || from + drawnCount_ > patch->before->size()) {
      patch->isSound = false;
    } else if (hasChanged_ && isPresent() && keepsDrawn_) [[unlikely]] {
      // It may change its commands where they stand, as a scroll view that moves its content does, or else draws
      // aside as below.
      Canvas own = parentCanvas.through(transform(), alpha);
      own.startPatched(start);
      own.setOwnBefore(patch->before, from);
      draw(own);
      if (patch->at != from + drawnCount_) patch->isSound = false;
    } else if (hasChanged_ && isPresent()) {
      Canvas own = parentCanvas.through(transform(), alpha);
      const KeptContent* const kept = own.keeper();
      // Changed only as a text whose figures were taken in place, it writes them into its own run where it stands:
      // not where the content it lies in notes its sight and commands, as a fresh draw would.
      if (hasChangedOnlyMarked_ && (!kept || !kept->isNoting) && drawTakenInPlace(own, *patch, from)) {
        patch->at += drawnCount_;
      } else {
        const std::size_t aside = patch->drawn.size();
        own.drawAside(aside);
        draw(own);
        const std::size_t count = patch->drawn.size() - aside;
        patch->runs.push_back({from, drawnCount_, aside, count});
        patch->at += drawnCount_;
        patch->shift += static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(drawnCount_);
      }
    } else if (hasChanged_) {
      // Hidden or clear now: its run goes.
      patch->runs.push_back({from, drawnCount_, patch->drawn.size(), 0});
      patch->at += drawnCount_;
      patch->shift -= static_cast<std::ptrdiff_t>(drawnCount_);
    } else if (hasChangedBelow_ && isPresent()) {
      Canvas own = parentCanvas.through(transform(), alpha);
      own.startPatched(start);
      draw(own);
      // What it drew of its own, and its children's runs, must have ended where its run did.
      if (patch->at != from + drawnCount_) patch->isSound = false;
    } else {
      patch->at += drawnCount_;
      if (keepsDrawn_) [[unlikely]]
        carryKept(parentCanvas);
    }
    drawnFrom_ = static_cast<std::uint32_t>(start - parentCanvas.start());
    drawnCount_ = static_cast<std::uint32_t>(std::min<std::size_t>(patch->now() - start, kRunTooLong));
    return;
  }
  DrawList& list = parentCanvas.list();
  const std::size_t start = list.size();
  const DrawList* before = parentCanvas.before();
  const std::size_t from = parentCanvas.beforeStart() + drawnFrom_;
  // Its own state and its canvas are as they were in the frame before: it drew there what it would draw now, but for
  // what changed below it.
  const bool isAsBefore = before && !hasChanged_ && drawnCount_ != kRunTooLong && from + drawnCount_ <= before->size();
  if (isAsBefore && !hasChangedBelow_) {
    const auto first = before->begin() + static_cast<std::ptrdiff_t>(from);
    list.insert(list.end(), first, first + drawnCount_);
    if (keepsDrawn_) [[unlikely]]
      carryKept(parentCanvas);
  } else if (isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startElement(isAsBefore ? before : nullptr, from, start);
    if (before && !isAsBefore && drawnCount_ != kRunTooLong && from + drawnCount_ <= before->size()) {
      own.setOwnBefore(before, from);
    }
    draw(own);
  }
  if (parentCanvas.records()) {
    drawnFrom_ = static_cast<std::uint32_t>(start - parentCanvas.start());
    drawnCount_ = static_cast<std::uint32_t>(std::min<std::size_t>(list.size() - start, kRunTooLong));
  }
}

void Object::drawAll(std::span<const Owned> children, const Canvas& canvas) {
  if (KeptContent* kept = canvas.keeper(); kept && kept->isNoting) [[unlikely]] {
    drawAllKept(children, canvas, *kept);
    return;
  }
  Patch* const patch = canvas.patch();
  if (!patch) {
    for (const Owned& child : children) child->drawInParent(canvas);
    return;
  }
  // What changed in nothing is stepped over where it stands, as drawInParent would. The children drew one after
  // another in the frame before, each from where it notes, counted from where their parent started: those before the
  // first that changed are stepped over at once, as are those after the last where the ones between drew as many
  // commands as before.
  const std::size_t size = patch->before->size(), start = canvas.start();
  const std::size_t parentFrom = patch->at - (patch->now() - start);
  const std::ptrdiff_t shift = patch->shift;
  // The group's own comparison in this frame found which of them changed (checkDrawn), where it draws all of its
  // children, or those from its first on.
  std::size_t from = 0, to = children.size();
  if (const Group* group = children.empty() ? nullptr : children.front()->parent();
      group && group->children().data() == children.data() && group->changedTo_ <= children.size()) {
    from = group->changedFrom_;
    to = group->changedTo_;
  }
  auto stepTo = [&](std::size_t at) {
    if (at < patch->at || at > size) patch->isSound = false;
    patch->at = at;
  };
  if (from != 0 && from < to) stepTo(parentFrom + children[from]->drawnFrom_);
  for (std::size_t index = from; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (index >= to && patch->shift == shift) {
      const Object& last = *children.back();
      if (last.drawnCount_ == kRunTooLong) patch->isSound = false;
      stepTo(parentFrom + last.drawnFrom_ + last.drawnCount_);
      break;
    }
    if (child.hasChanged_ || child.hasChangedBelow_ || child.keepsDrawn_ || child.drawnCount_ == kRunTooLong ||
        patch->at + child.drawnCount_ > size) {
      if (patch->ends && child.hasChanged_ && !child.isGroup_ && !child.keepsDrawn_) [[unlikely]] {
        KeptEnds& ends = *patch->ends;
        ends.keep(child, canvas, patch->now());
        ends.unknownTaken = writes::unknownTaken;
        ends.comparedChanges = comparedChanges;
      }
      if (patch->way && &child == patch->way->end) [[unlikely]] {
        KeptWay& way = *patch->way;
        way.canvas = canvas;
        way.start = patch->now();
        way.unknownTaken = writes::unknownTaken;
        way.comparedChanges = comparedChanges;
      }
      child.drawInParent(canvas);
      continue;
    }
    child.drawnFrom_ = static_cast<std::uint32_t>(patch->now() - start);
    patch->at += child.drawnCount_;
  }
}

bool Object::drawKeptWritten(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
  Patch& patch = *canvas.patch();
  const KeptContent::Written& written = kept.written;
  const Object* const element = written.element;
  if (!element || written.list != canvas.lists()->before || written.unknownTaken != writes::unknownTaken ||
      written.comparedChanges != comparedChanges || !kept.isMoving || !canvas.isMovable() || patch.shift != 0 ||
      patch.at != kept.lastStart || children.empty()) {
    return false;
  }
  const Group* const view = children.front()->parent();
  if (!view || view->children().data() != children.data()) return false;
  // Each child where the last frame kept drew it, one after another, testing alike where the view shows now, as
  // though it moved alone.
  const std::span<const KeptContent::Sight> lastSights = kept.lastSights;
  const std::size_t wayFrom = view->changedFrom_, viewFrom = canvas.beforeStart();
  const std::size_t end = kept.lastStart + kept.lastCommands;
  if (view->changedTo_ != wayFrom + 1 || wayFrom >= children.size()) return false;
  const KeptContent::Place at{kept.shift.x, kept.shift.y};
  std::size_t to = kept.lastStart, sight = 0, onSight = 0;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (sight >= lastSights.size()) return false;
    const KeptContent::Sight& last = lastSights[sight];
    if (last.element != &child || child.drawnCount_ == kRunTooLong || viewFrom + child.drawnFrom_ != to ||
        !KeptContent::isSteady(last, at)) {
      return false;
    }
    if (index == wayFrom) onSight = sight;
    to += child.drawnCount_;
    sight += last.count;
  }
  if (to != end || sight != lastSights.size()) return false;
  // Down the way to the element written, each group on it changed in nothing of its own: where each lies among the
  // sights kept, the siblings before it stepped over by theirs, and where its run starts.
  constexpr std::size_t kDeepest = 16;
  std::size_t above[kDeepest];
  std::size_t depth = 0;
  const Object* on = children[wayFrom].get();
  std::size_t elementAt = viewFrom + on->drawnFrom_;
  while (on != element) {
    if (!on->isGroup_ || on->hasChanged_ || !on->hasChangedBelow_ || on->keepsDrawn_ || on->isComparedEachFrame_ ||
        depth == kDeepest) {
      return false;
    }
    const std::span<const Owned> drawn = static_cast<const Group*>(on)->drawnChildren();
    const std::size_t next = on->changedFrom_, ends = onSight + lastSights[onSight].count;
    if (on->changedTo_ != next + 1 || next >= drawn.size()) return false;
    above[depth++] = onSight;
    std::size_t each = onSight + 1;
    for (std::size_t index = 0;; ++index) {
      if (each >= ends || lastSights[each].element != drawn[index].get()) return false;
      if (index == next) break;
      each += lastSights[each].count;
    }
    on = drawn[next].get();
    onSight = each;
    elementAt += on->drawnFrom_;
  }
  const std::uint32_t drawnFrom = on->drawnFrom_, drawnCount = on->drawnCount_;
  if (on->isGroup_ || on->keepsDrawn_ || drawnCount == kRunTooLong || lastSights[onSight].count != 1 ||
      elementAt < kept.lastStart || elementAt + drawnCount > end) {
    return false;
  }
  // All of it moves where it stands, its sights and commands taken whole, as nothing of the content was noted yet
  // (KeptContent::move); then the element draws aside, its sight noted after those taken, and put in the place of its
  // own.
  assert(kept.sights.empty() && kept.commands == 0);
  kept.sights.swap(kept.lastSights);
  kept.commands = end - kept.lastStart;
  const std::size_t sights = kept.sights.size(), commands = kept.commands;
  const std::size_t aside = patch.drawn.size(), runs = patch.runs.size();
  Canvas parent = canvas;
  parent.reach(written.transform, written.alpha, elementAt - drawnFrom);
  // Changed only as a text whose figures were taken in place, it writes them into its run where it stands: its sight
  // and its commands are among those taken, as it tests alike where the view shows now.
  if (on->hasChanged_ && on->hasChangedOnlyMarked_ &&
      on->drawTakenInPlace(parent.through(on->transform(), on->alpha), patch, elementAt)) {
    kept.cursor = kept.sights.size();
    kept.written.list = canvas.lists()->now;
    patch.at = end;
    return true;
  }
  patch.at = elementAt;
  on->drawKept(parent, kept);
  if (patch.shift != 0 || kept.sights.size() != sights + 1 || kept.commands != commands + drawnCount) {
    // Of another size: what it drew is taken back, and what was taken put back, to be drawn otherwise.
    patch.drawn.resize(aside);
    patch.runs.resize(runs);
    patch.at = kept.lastStart;
    patch.shift = 0;
    on->drawnFrom_ = drawnFrom;
    on->drawnCount_ = drawnCount;
    kept.sights.resize(sights);
    kept.sights.swap(kept.lastSights);
    kept.commands = 0;
    return false;
  }
  kept.commands = commands;
  kept.sights[onSight] = kept.sights.back();
  kept.sights.pop_back();
  // The groups on the way hold what its tests allow now, each as its own sight's tests were made.
  for (std::size_t each = depth; each-- > 0;) {
    kept.sights[above[each]].join(kept.sights[each + 1 < depth ? above[each + 1] : onSight]);
  }
  kept.cursor = kept.sights.size();
  kept.written.list = canvas.lists()->now;
  patch.at = end;
  return true;
}

/// What drawKeptMoved walks by: the content kept, the patch, and where the view shows now.
struct MovedContent {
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

bool MovedContent::walk(const Group& parent, std::size_t first, std::size_t end, const Canvas& canvas,
                        std::size_t beforeStart, std::size_t start, std::size_t ran, std::size_t ends,
                        KeptContent::Sight* joined) {
  using Sight = KeptContent::Sight;
  constexpr std::uint32_t kRunTooLong = Object::kRunTooLong;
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
      const std::uint32_t count = each.element->drawnCount_;
      if (count == kRunTooLong || each.count == 0) return false;
      allowed.note(each.steady);
      if (ahead != 0) each.element->drawnFrom_ = static_cast<std::uint32_t>(each.element->drawnFrom_ + ahead);
      ran += count;
    }
    if (joined) joined->note(allowed.steady);
    if (at >= end) {
      if (at > end) return false;
      break;
    }
    const Sight last = sights[at];
    const Object& child = *last.element;
    const std::uint32_t count = child.drawnCount_;
    if (count == kRunTooLong || at + last.count > end) return false;
    // Where its parent and the run before it say, as the last frame kept drew it.
    const std::size_t from = beforeStart + child.drawnFrom_;
    if (child.parent_ != &parent || from != ran) return false;
    ran = from + count;
    if (child.isGroup_ && !last.isOwnTested && !child.keepsDrawn_ && !child.isComparedEachFrame_ && child.isPresent() &&
        &typeid(child) == &typeid(Group) && moved.depth < MovedContent::kDeepest) {
      // A plain group, which draws nothing of its own by sight: the walk goes on below it, through what it draws its
      // children through, as Group::draw does, and its sight holds what theirs allow now. (Its kind is told by the
      // address of its type's record, of which a library loaded apart may hold a copy: there it draws anew whole.)
      const auto& group = static_cast<const Group&>(child);
      child.drawnFrom_ = static_cast<std::uint32_t>(child.drawnFrom_ + ahead);
      Sight sight = Sight::of(&child);
      sight.count = last.count;
      ++moved.depth;
      const bool walked =
          walk(group, at + 1, at + last.count,
               canvas.through(child.transform(), child.alpha).through(Transform::shift(group.childOrigin())), from,
               start + child.drawnFrom_, from, from + count, &sight);
      --moved.depth;
      if (!walked) return false;
      const std::ptrdiff_t grown = patch.shift - entered - ahead;
      child.drawnCount_ = static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(count + grown, kRunTooLong));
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
    child.drawKept(on, kept);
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

bool Object::drawKeptMoved(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
  Patch& patch = *canvas.patch();
  // A virtual list's rows, placed by a shift of its own, move row by row as drawAllKept moves them, which its rows of
  // named cells take for less than this walk.
  if (!kept.isMoving || !kept.isMovedByOffset || !canvas.isMovable() || patch.at != kept.lastStart ||
      children.empty()) {
    return false;
  }
  const Group* const view = children.front()->parent();
  if (!view || view->children().data() != children.data()) return false;
  // Each child where the last frame kept drew it, one after another, changed in nothing, as the view's comparison in
  // this frame found.
  std::size_t changedFrom = 0, changedTo = kept.isUnchanged ? 0 : children.size();
  if (!kept.isUnchanged && view->changedTo_ <= children.size()) {
    changedFrom = view->changedFrom_;
    changedTo = view->changedTo_;
  }
  const std::span<const KeptContent::Sight> lastSights = kept.lastSights;
  const std::size_t end = kept.lastStart + kept.lastCommands, viewFrom = canvas.beforeStart();
  const KeptContent::Place shown{kept.shift.x, kept.shift.y};
  std::size_t to = kept.lastStart, sight = 0;
  bool isSteady = true;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (sight >= lastSights.size() || lastSights[sight].element != &child || child.drawnCount_ == kRunTooLong ||
        viewFrom + child.drawnFrom_ != to ||
        ((child.hasChanged_ || child.hasChangedBelow_) && index >= changedFrom && index < changedTo)) {
      return false;
    }
    const KeptContent::Sight& last = lastSights[sight];
    isSteady = isSteady && KeptContent::isSteady(last, shown);
    to += child.drawnCount_;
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

void Object::drawAllKept(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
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
             group && group->children().data() == children.data() && group->changedTo_ <= children.size()) {
    changedFrom = group->changedFrom_;
    changedTo = group->changedTo_;
  }
  for (std::size_t index = 0; index < children.size();) {
    // The children from here on that drew one after another in the last frame kept, each where that frame drew the
    // same element, that changed in nothing since, and that would each test alike now: their commands are moved in one
    // pass and their sights copied at once. One that changed draws anew (`drawKept`).
    const std::size_t first = index, firstSight = kept.cursor;
    const std::size_t from = patch ? patch->at : canvas.beforeStart() + children[index]->drawnFrom_;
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
          const std::size_t count = child.drawnCount_;
          if (last.element != &child || count == kRunTooLong || to + count > ends) break;
          if ((child.hasChanged_ || child.hasChangedBelow_) && index >= changedFrom && index < changedTo) break;
          if (!KeptContent::isSteady(last, at)) break;
          if (!isPatch && beforeStart + child.drawnFrom_ != to) break;
          steady.note(last.steady);
          if (isRecorded) child.drawnFrom_ = static_cast<std::uint32_t>(drawnFrom + to);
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
      kept.isUnchanged =
          wasUnchanged || !(child.hasChanged_ || child.hasChangedBelow_) || index < changedFrom || index >= changedTo;
      child.drawKept(canvas, kept);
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

void Object::drawKeptContent(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept) {
  // What the last frame kept of an element drawn anew holds only for the list of a patch, which a frame drawn
  // otherwise replaces.
  Patch* const patch = canvas.patch();
  if (!patch) kept.written.element = nullptr;
  if (patch && drawKeptWritten(children, canvas, kept)) return;
  const KeptContent::Sight* const taken = kept.lastSights.data();
  if (!patch || !drawKeptMoved(children, canvas, kept)) drawAllKept(children, canvas, kept);
  // Moved whole, with nothing drawn anew, the content is kept as it was: so is what was kept of an element drawn anew,
  // for a frame that writes it only now and then, as a countdown of seconds does.
  if (!kept.sights.empty() && kept.sights.data() == taken && kept.written.list == canvas.lists()->before) {
    kept.written.list = canvas.lists()->now;
  }
}

void Object::drawKept(const Canvas& parentCanvas, KeptContent& kept) const {
  DrawList& list = parentCanvas.list();
  Patch* const patch = parentCanvas.patch();
  // Where it starts in the frame being made, and where it started in the frame before.
  const std::size_t start = patch ? patch->now() : list.size();
  const std::size_t from = patch ? patch->at : parentCanvas.beforeStart() + drawnFrom_;
  // Its sight goes there, with those of the tree below it.
  const auto record = static_cast<std::uint32_t>(kept.sights.size());
  // What it was in the last frame kept, where that frame drew the same elements in the same order.
  const KeptContent::Sight* last = nullptr;
  const std::size_t at = kept.cursor;
  if (kept.isMoving && parentCanvas.isMovable()) {
    if (at < kept.lastSights.size() && kept.lastSights[at].element == this) {
      last = &kept.lastSights[at];
    } else {
      kept.isMoving = false;  // the order is lost: all that follows draws anew
    }
  }
  kept.sights.push_back(KeptContent::Sight::of(this));
  if (last) kept.cursor = at + 1;  // the tree below it follows in that frame's order
  const std::size_t next = last ? at + last->count : 0;
  Canvas own = parentCanvas.through(transform(), alpha);
  own.noteIn(record);
  // Changed itself, it draws all below it anew: what they drew before stood by what it was then.
  if (hasChanged_ && !kept.isUnchanged) own.drawAnew();
  if (patch && drawnCount_ == kRunTooLong) {
    patch->isSound = false;
  } else if (patch && last && isGroup_ && !last->isOwnTested && isPresent()) {
    // A group that drew nothing of its own by sight draws it alike: what lies below it is moved or drawn aside.
    own.startPatched(start);
    draw(own);
    if (patch->at != from + drawnCount_) patch->isSound = false;
  } else if (patch) {
    // Changed itself, as a countdown in the content is, which the next frame that moves the content may draw alone.
    if (hasChanged_ && !isGroup_ && !kept.isUnchanged && parentCanvas.isMovable()) [[unlikely]] {
      kept.written = {this,
                      parentCanvas.transform(),
                      parentCanvas.alpha(),
                      parentCanvas.lists()->now,
                      writes::unknownTaken,
                      comparedChanges};
    }
    const std::size_t aside = patch->drawn.size();
    own.drawAside(aside);
    own.startElement(nullptr, from, aside);
    if (isPresent()) draw(own);
    const std::size_t count = patch->drawn.size() - aside;
    if (count != 0 || drawnCount_ != 0) patch->runs.push_back({from, drawnCount_, aside, count});
    patch->at += drawnCount_;
    patch->shift += static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(drawnCount_);
  } else if (isPresent()) {
    own.startElement(nullptr, from, start);
    draw(own);
  }
  if (last) kept.cursor = next;
  kept.sights[record].count = static_cast<std::uint32_t>(kept.sights.size() - record);
  if (const std::uint32_t above = parentCanvas.record(); above != KeptContent::kNone) {
    kept.sights[above].join(kept.sights[record]);
  }
  if (parentCanvas.records()) {
    drawnFrom_ = static_cast<std::uint32_t>(start - parentCanvas.start());
    drawnCount_ =
        static_cast<std::uint32_t>(std::min<std::size_t>((patch ? patch->now() : list.size()) - start, kRunTooLong));
  }
}

/// Kept apart from the thread's own storage, as the writes taken are.
constinit thread_local Found* foundNow = nullptr;
namespace {
thread_local std::unique_ptr<Found> foundOwned;
}  // namespace

Found& makeFound() {
  foundOwned = std::make_unique<Found>();
  foundNow = foundOwned.get();
  return *foundNow;
}

bool Object::checkDrawn(bool& isEveryWriteNoted, bool isMarkedOnly, bool mayBeMoved) {
  const bool compares = !isMarkedOnly || isWritten_;
  const bool isWrittenInOne = isWrittenBelow_ && !isWrittenInSeveral_;
  isWritten_ = isWrittenBelow_ = isWrittenInSeveral_ = 0;
  // What is hidden or clear draws nothing, whatever its kind would draw from; nor is anything below it compared.
  const bool isShown = isPresent();
  std::span<const Owned> drawn;
  if (isShown && isGroup_) drawn = static_cast<const Group*>(this)->drawnChildren();
  bool childrenMarkedOnly = isMarkedOnly;
  if (compares) {
    childrenMarkedOnly = compareOwn(isEveryWriteNoted, drawn, isShown, mayBeMoved) && isMarkedOnly;
  } else {
    hasChanged_ = 0;
  }
  if (!isGroup_) {
    hasChangedBelow_ = 0;
    return hasChanged_;
  }
  return checkChildren(isEveryWriteNoted, childrenMarkedOnly, isWrittenInOne, drawn) || hasChanged_;
}

bool Object::compareOwn(bool& isEveryWriteNoted, std::span<const Owned> drawn, bool isShown, bool mayBeMoved) {
  // A scroll view whose offsets alone were written since it was last compared, shown as then with all its children
  // drawn, knows its state from the one kept then: it changed as that says, and what lies below it was not written.
  if (mayBeMoved && isShown && wasShown_ && wasAllDrawn_ && isKindSeen_ && isKindDrawnAsKnown_ && isKindNotingWrites_ &&
      drawnState_ != 0 && isGroup_ && drawn.size() == static_cast<const Group*>(this)->children().size()) [[unlikely]] {
    if (const std::uint64_t moved = movedState(); moved != 0) {
      hasChanged_ = moved != drawnState_;
      hasChangedOnlyMarked_ = 0;
      drawnState_ = moved;
      return true;
    }
  }
  DrawnState state;
  state.add(x, y);
  state.add(xScale, yScale);
  state.add(rotation, alpha);
  state.add(anchorX, anchorY);
  state.add(width_, height_);
  state.add(std::uint64_t{timesInserted()} << 8U | std::uint64_t{isVisible} << 2U | std::uint64_t{isWidthGiven_} << 1U |
            std::uint64_t{isHeightGiven_});
  bool isKnown = true;
  if (isShown) {
    if (!isKindSeen_) [[unlikely]] {
      isKindDrawnAsKnown_ = typeid(*this) == drawnKind();
      isKindNotingWrites_ = typeid(*this) == kindNotingWrites();
      isKindSeen_ = 1;
    }
    isKnown = addDrawnState(state) && isKindDrawnAsKnown_;
    isEveryWriteNoted = isEveryWriteNoted && isKnown && isKindNotingWrites_;
    if (isGroup_) {
      // A child inserted, taken out or put elsewhere among those drawn.
      state.add(std::uint64_t{drawn.size()});
      for (const Owned& child : drawn) state.add(child.get());
    }
  }
  const std::uint64_t now = isKnown ? state.value() : 0;
  hasChanged_ = now == 0 || now != drawnState_ || state.isMarked();
  hasChangedOnlyMarked_ = now != 0 && now == drawnState_;
  drawnState_ = now;
  if (keepsDrawn_) [[unlikely]]
    keepDrawnState(state, isShown && isKnown && !state.isMarked());
  // Below what had not shown, writes were not looked for; nor below a group that draws only some of its children,
  // among which another may draw now, or that drew only some when last compared, as a list whose clip was just taken
  // away: the children it didn't draw then were not compared, whatever was written to them meanwhile.
  const bool isAllDrawn = isGroup_ && drawn.size() == static_cast<const Group*>(this)->children().size();
  const bool isAllDrawnAsBefore = isAllDrawn && wasAllDrawn_;
  const bool isMarkedOnlyBelow = !hasChanged_ || (wasShown_ && isAllDrawnAsBefore);
  if (wasShown_ != isShown || (hasChanged_ && isGroup_ && !isAllDrawnAsBefore)) ++comparedChanges;
  wasShown_ = isShown;
  wasAllDrawn_ = isAllDrawn;
  return isMarkedOnlyBelow;
}

[[gnu::always_inline]] inline bool Object::isOnlyWritten(std::span<const Owned> drawn, std::size_t childCount,
                                                         std::size_t last, bool holdsKeeper, std::size_t changedTo) {
  return (!holdsKeeper || changedTo == last + 1) && last < drawn.size() && drawn.size() == childCount &&
         (drawn[last]->isWritten_ || drawn[last]->isWrittenBelow_);
}

bool Object::checkChildren(bool& isEveryWriteNoted, bool childrenMarkedOnly, bool isWrittenInOne,
                           std::span<const Owned> drawn) {
  const auto& group = *static_cast<const Group*>(this);
  // Where the writes lay below one child, that child is the one where the last frame found them: only it is compared.
  // What the others last found of themselves is left as it was.
  if (const std::size_t last = changedFrom_;
      childrenMarkedOnly && isWrittenInOne &&
      isOnlyWritten(drawn, group.children().size(), last, holdsKeeper_, changedTo_)) {
    changedTo_ = changedFrom_ + 1;
    hasChangedBelow_ = drawn[last]->checkDrawn(isEveryWriteNoted, true);
    return hasChangedBelow_;
  }
  // Else each is compared that was written or lies above what was, or all where the writes may have changed more;
  // what the rest last found is cleared. Those visited, changed, or that keep what they drew are the ones between.
  bool below = false, holdsKeeper = false;
  std::size_t changedFrom = drawn.size(), changedTo = 0;
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    Object& child = *drawn[index];
    if (!childrenMarkedOnly || child.isWritten_ || child.isWrittenBelow_) {
      const bool changed = child.checkDrawn(isEveryWriteNoted, childrenMarkedOnly);
      below |= changed;
      if (!changed && !childrenMarkedOnly && !child.keepsDrawn_) continue;
    } else {
      child.hasChanged_ = child.hasChangedBelow_ = 0;
      if (!child.keepsDrawn_) continue;
    }
    holdsKeeper |= child.keepsDrawn_ != 0;
    changedFrom = std::min(changedFrom, index);
    changedTo = index + 1;
  }
  // A child too far on for the field is stepped to from the first. No group holds 2^32 children.
  changedFrom = std::min(changedFrom, changedTo);
  changedFrom_ = changedFrom <= kFarthestChanged ? static_cast<std::uint32_t>(changedFrom) : 0;
  changedTo_ = static_cast<std::uint32_t>(changedTo);
  holdsKeeper_ = holdsKeeper;
  hasChangedBelow_ = below;
  return below;
}

bool Object::checkWritten(bool& isEveryWriteNoted) {
  const Object* end = nullptr;
  return checkWritten(isEveryWriteNoted, end);
}

bool Object::checkWritten(bool& isEveryWriteNoted, const Object*& end, std::span<const void* const> places) {
  end = nullptr;
  if (!isWritten_ && !isWrittenBelow_) {
    hasChanged_ = hasChangedBelow_ = 0;
    return false;
  }
  // Down the way that the writes lie on, as far as each group on it holds them below one child, which it holds as
  // checkDrawn would: a group not written is not compared, and one written is compared alone. None of them draws
  // otherwise where none changed.
  Object* at = this;
  const Object* keeper = nullptr;
  bool isAsBefore = true, changed = false;
  for (;;) {
    if (!at->isGroup_ || !at->isWrittenBelow_ || at->isWrittenInSeveral_ || !at->isPresent()) {
      changed = at->takeWrittenText(places) || at->checkDrawn(isEveryWriteNoted, true);
      break;
    }
    const auto& group = *static_cast<const Group*>(at);
    const std::span<const Owned> drawn = group.drawnChildren();
    const std::size_t last = at->changedFrom_;
    if (!isOnlyWritten(drawn, group.children().size(), last, at->holdsKeeper_, at->changedTo_)) {
      changed = at->checkDrawn(isEveryWriteNoted, true);
      isAsBefore = false;
      break;
    }
    const bool isWritten = at->isWritten_;
    at->isWritten_ = at->isWrittenBelow_ = 0;
    if (isWritten) {
      if (!at->compareOwn(isEveryWriteNoted, drawn, true, at->keepsDrawn_)) {
        // Changed where what lies below may have changed otherwise than where written: all of it is compared.
        changed = at->checkChildren(isEveryWriteNoted, false, true, drawn) || at->hasChanged_;
        isAsBefore = false;
        break;
      }
      if (isAsBefore && at->hasChanged_ && at->keepsDrawn_) keeper = at;
      isAsBefore = isAsBefore && !at->hasChanged_;
    } else {
      at->hasChanged_ = 0;
    }
    at->changedTo_ = at->changedFrom_ + 1;
    at = drawn[last].get();
  }
  // What lies above it changed in nothing of its own, or was compared: each has changed below it as it did.
  for (Object* below = at; below != this;) {
    Group* above = below->parent_;
    above->hasChangedBelow_ = below->hasChanged_ || below->hasChangedBelow_;
    changed = changed || above->hasChanged_;
    below = above;
  }
  // It ends at the element written, not a group, where nothing on the way changed; or at the first on the way that
  // keeps what it drew, as a scroll view, where nothing above it changed: that draws whatever changed in it, its
  // content moved as the moved way moves it.
  if (isAsBefore && (at->isGroup_ ? at->keepsDrawn_ : !at->keepsDrawn_)) {
    end = at;
  } else if (keeper) {
    end = keeper;
  }
  return changed;
}

bool Object::takeWrittenText(std::span<const void* const> places) {
  Found& found = foundKept();
  // Shown and compared as known, of a kind that notes its writes, and written alone where each place that the search
  // just made found it lies, as a countdown's text in a map whose offset was written too.
  if (places.empty() || isGroup_ || !isWritten_ || isWrittenBelow_ || !isKindSeen_ || !isKindDrawnAsKnown_ ||
      !isKindNotingWrites_ || !wasShown_ || drawnState_ == 0 || !isPresent() || found.root == nullptr) {
    return false;
  }
  const void* own[2 * writes::kKnown];
  std::size_t owned = 0;
  const void* const* const first = found.place;
  const void* const* const known = first + found.places;
  for (std::size_t each = 0; each < places.size(); ++each) {
    // A countdown writes the same places in the same order as when they were found.
    const void* const place = places[each];
    const void* const* at = each < found.places && first[each] == place ? first + each : std::find(first, known, place);
    if (at == known || owned == std::size(own)) return false;
    if (found.in[at - first] == this) own[owned++] = place;
  }
  if (owned == 0 || !takeMarkedWrites(std::span(own, owned))) return false;
  isWritten_ = isWrittenInSeveral_ = 0;
  hasChanged_ = hasChangedOnlyMarked_ = 1;
  hasChangedBelow_ = 0;
  return true;
}

bool Object::drawWritten(Patch& patch, KeptWay& way) {
  if (!way.canvas || way.unknownTaken != writes::unknownTaken || way.comparedChanges != comparedChanges) return false;
  auto& end = const_cast<Object&>(*way.end);
  // A scroll view, whose content may draw more or fewer commands as it moves, draws on the kept canvas only where it
  // keeps for no view around it, and where each group above it notes its run.
  const bool mayGrow = end.keepsDrawn_;
  if (mayGrow) {
    if (way.canvas->keeper()) return false;
    for (const Group* above = end.parent_; above; above = above->parent_) {
      if (above->drawnCount_ >= kRunTooLong / 2) return false;
    }
  }
  const std::uint32_t drawnFrom = end.drawnFrom_, drawnCount = end.drawnCount_;
  patch.at = way.start;
  end.drawInParent(*way.canvas);
  if (patch.isSound && patch.at == way.start + drawnCount &&
      (patch.shift == 0 || (mayGrow && end.drawnCount_ < kRunTooLong))) {
    // What follows it in the frame moves along: so do the runs of the groups above it, and of their children after.
    if (patch.shift != 0) {
      for (Object* below = &end; Group* above = below->parent_; below = above) {
        above->drawnCount_ = static_cast<std::uint32_t>(above->drawnCount_ + patch.shift);
        const std::span<const Owned> drawn = above->drawnChildren();
        std::size_t at = 0;
        while (at < drawn.size() && drawn[at].get() != below) ++at;
        for (++at; at < drawn.size(); ++at) {
          drawn[at]->drawnFrom_ = static_cast<std::uint32_t>(drawn[at]->drawnFrom_ + patch.shift);
        }
      }
    }
    patch.at = patch.before->size();
    return true;
  }
  end.drawnFrom_ = drawnFrom;
  end.drawnCount_ = drawnCount;
  return false;
}

void Object::findWritten(std::span<const void* const> places, std::span<Object*> nearest) {
  Found& found = foundKept();
  const auto begins = reinterpret_cast<std::uintptr_t>(this);
  for (std::size_t each = 0; each < places.size(); ++each) {
    const auto place = reinterpret_cast<std::uintptr_t>(places[each]);
    if (begins <= place && begins > reinterpret_cast<std::uintptr_t>(nearest[each])) nearest[each] = this;
  }
  if (!isGroup_) return;
  // A list draws only the rows near its view; a plain group all its children.
  const auto* group = static_cast<const Group*>(this);
  if (isComparedEachFrame_) {
    markWritten();
    if (found.eachFrame < Found::kEachFrame) {
      found.comparedEachFrame[found.eachFrame++] = this;
    } else {
      found.isWhole = false;
    }
  }
  if (!isPresent()) return;
  for (const Owned& child : isComparedEachFrame_ ? group->drawnChildren() : std::span<const Owned>(group->children_)) {
    child->findWritten(places, nearest);
  }
}

void Object::markWritten() {
  // Up to the first that was marked already, above which all are; each notes whether writes lie below more than one of
  // its children.
  bool isMarked = isWritten_ || isWrittenBelow_;
  isWritten_ = 1;
  for (Object* object = this; !isMarked;) {
    Group* above = object->parent();
    if (!above) break;
    isMarked = above->isWritten_ || above->isWrittenBelow_;
    if (above->isWrittenBelow_) above->isWrittenInSeveral_ = 1;
    above->isWrittenBelow_ = 1;
    object = above;
  }
}

void Object::markWritten(std::span<const void* const> places) {
  Found& found = foundKept();
  // The places of a countdown's text, written again in each frame, were found before. Where one was not, those marked
  // so far are marked as a search would mark them.
  if (found.root == this && found.isWhole && found.unknownTaken == writes::unknownTaken &&
      found.comparedChanges == comparedChanges) {
    const void* const* const first = found.place;
    const void* const* const known = first + found.places;
    std::size_t marked = 0;
    for (; marked < places.size(); ++marked) {
      const void* const place = places[marked];
      const void* const* at =
          marked < found.places && first[marked] == place ? first + marked : std::find(first, known, place);
      if (at == known) break;
      if (Object* in = found.in[at - first]) in->markWritten();
    }
    if (marked == places.size()) {
      for (Object* each : std::span(found.comparedEachFrame, found.eachFrame)) each->markWritten();
      return;
    }
  }
  found = {this, writes::unknownTaken, comparedChanges};
  constexpr std::size_t kAtOnce = 16;
  do {
    const std::span<const void* const> some = places.first(std::min(places.size(), kAtOnce));
    Object* nearest[kAtOnce] = {};
    findWritten(some, std::span(nearest, some.size()));
    for (std::size_t each = 0; each < some.size(); ++each) {
      if (nearest[each]) nearest[each]->markWritten();
      if (found.places < Found::kKept) {
        found.place[found.places] = some[each];
        found.in[found.places++] = nearest[each];
      }
    }
    places = places.subspan(some.size());
  } while (!places.empty());
}

bool Object::checkWrittenIn(std::span<const void* const> places, KeptWay& way, bool& isEveryWriteNoted,
                            bool& hasChanged) {
  Found& found = foundKept();
  // As markWritten would find them: each where its last search found it, where nothing has changed since that would
  // move or hide what it found.
  if (!way.end || places.empty() || found.root != this || !found.isWhole || found.eachFrame != 0 ||
      found.unknownTaken != writes::unknownTaken || found.comparedChanges != comparedChanges) {
    return false;
  }
  // A countdown writes the same places in the same order in each frame.
  const std::size_t inOrder = places.size() <= found.places ? places.size() : 0;
  std::size_t each = 0;
  while (each < inOrder && places[each] == found.place[each] && found.in[each] == way.end) ++each;
  // One found where it was written before lies elsewhere, as a text inside a view whose offset was written too.
  if (each < inOrder && places[each] == found.place[each]) {
    return const_cast<Object&>(*way.end).checkWrittenBelow(places, each, isEveryWriteNoted, hasChanged);
  }
  if (each != places.size()) {
    const void* const* const first = found.place;
    const void* const* const known = first + found.places;
    for (const void* place : places) {
      const void* const* at = std::find(first, known, place);
      if (at == known || found.in[at - first] != way.end) return false;
    }
  }
  // The groups above it were not written, and are left as their last comparison found them.
  auto& end = const_cast<Object&>(*way.end);
  // Where its text alone was written, in a kind that notes its writes and was compared as known and shown, its drawn
  // state is as it was but for that text: it changed, and nothing else need be compared.
  if (!end.isGroup_ && end.isKindSeen_ && end.isKindDrawnAsKnown_ && end.isKindNotingWrites_ && end.wasShown_ &&
      end.drawnState_ != 0 && end.takeMarkedWrites(places)) {
    // Where it drew nothing in the frame before, on the canvas kept for it, and draws nothing on that canvas now, the
    // frame is the one before.
    if (end.drawnCount_ == 0 && way.canvas && way.unknownTaken == writes::unknownTaken &&
        way.comparedChanges == comparedChanges && end.drawsNothingOn(*way.canvas, way.drewNothingIn == way.list)) {
      end.hasChanged_ = 0;
      end.hasChangedBelow_ = 0;
      hasChanged = false;
      way.drewNothingIn = way.list;
      return true;
    }
    way.drewNothingIn = 0;
    end.hasChanged_ = end.hasChangedOnlyMarked_ = 1;
    end.hasChangedBelow_ = 0;
    hasChanged = true;
    return true;
  }
  end.isWritten_ = 1;
  hasChanged = end.checkDrawn(isEveryWriteNoted, true, true);
  return true;
}

bool Object::checkWrittenBelow(std::span<const void* const> places, std::size_t ownFirst, bool& isEveryWriteNoted,
                               bool& hasChanged) {
  Found& found = foundKept();
  if (!isGroup_ || !keepsDrawn_ || !isPresent() || isWritten_ || isWrittenBelow_) return false;
  // Each place where the last search found it, in this group or in one element below it.
  const void* own[2 * writes::kKnown];
  std::size_t owned = 0;
  bool isOwnWritten = ownFirst != 0;
  Object* below = nullptr;
  const void* const* const first = found.place;
  const void* const* const known = first + found.places;
  for (std::size_t each = ownFirst; each < places.size(); ++each) {
    const void* const place = places[each];
    const void* const* at = each < found.places && first[each] == place ? first + each : std::find(first, known, place);
    if (at == known) return false;
    Object* const in = found.in[at - first];
    if (in == this) {
      isOwnWritten = true;
      continue;
    }
    if (!in || (below && in != below) || owned == std::size(own)) return false;
    below = in;
    own[owned++] = place;
  }
  // Shown and compared as known, of a kind that notes its writes, at the end of the way that each group from here
  // down to it walked when last compared, changing in nothing of its own.
  if (!below || below->isGroup_ || !below->isKindSeen_ || !below->isKindDrawnAsKnown_ || !below->isKindNotingWrites_ ||
      !below->wasShown_ || below->drawnState_ == 0 || below->isWritten_ || !below->isPresent()) {
    return false;
  }
  for (const Object* on = below; on != this;) {
    const Group* above = on->parent_;
    if (!above) return false;
    const std::span<const Owned> drawn = above->drawnChildren();
    const std::size_t last = above->changedFrom_;
    if (above->changedTo_ != last + 1 || last >= drawn.size() || drawn[last].get() != on ||
        drawn.size() != above->children().size() || !above->isPresent() || above->isWritten_ ||
        (above != this && (above->hasChanged_ || above->keepsDrawn_ || !above->wasShown_))) {
      return false;
    }
    on = above;
  }
  // Its own state, where its own places were written, as checkWritten compares it: where what lies below may have
  // changed otherwise than where written, all of it is compared, the element's text as written with it.
  if (isOwnWritten) {
    const std::span<const Owned> drawn = static_cast<const Group*>(this)->drawnChildren();
    if (!compareOwn(isEveryWriteNoted, drawn, true, true)) {
      hasChanged = checkChildren(isEveryWriteNoted, false, true, drawn) || hasChanged_;
      return true;
    }
  } else {
    hasChanged_ = 0;
  }
  bool changed = true;
  if (below->takeMarkedWrites(std::span(own, owned))) {
    below->hasChanged_ = below->hasChangedOnlyMarked_ = 1;
    below->hasChangedBelow_ = 0;
  } else {
    below->isWritten_ = 1;
    changed = below->checkDrawn(isEveryWriteNoted, true);
  }
  for (Object* on = below; on != this;) {
    Group* above = on->parent_;
    above->hasChangedBelow_ = changed;
    if (above != this) above->hasChanged_ = 0;
    on = above;
  }
  hasChanged = changed || hasChanged_;
  return true;
}

void Object::needsUpdates() {
  // Up to the first that is, above which all are.
  for (Object* object = this; object && !object->isUpdated_; object = object->parent_) object->isUpdated_ = 1;
}

bool Object::isWithin(const Object& ancestor) const {
  for (const Object* object = this; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

Owned Object::detach() { return parent() ? parent_->takeChild(*this) : Owned(); }

void Object::removeSelf() { Owned freedOnReturn = detach(); }

void Object::describe(Inspector& out) const {
  out.text("tag", tag_);
  out.text("kind", kind());
  out.number("x", x);
  out.number("y", y);
  out.number("xScale", xScale);
  out.number("yScale", yScale);
  out.number("rotation", rotation);
  out.number("alpha", alpha);
  out.flag("isVisible", isVisible);
  out.number("anchorX", anchorX);
  out.number("anchorY", anchorY);
  out.optional("width", givenWidth());
  out.optional("height", givenHeight());
  describeOptions(out);
}

void Object::throwWrongKind(std::string_view wanted, const std::type_info& wantedClass) const {
  if (wanted.empty() || wanted == kind()) throw LookupError::wrongKind(*this, nameOfClass(wantedClass));
  throw LookupError::wrongKind(*this, wanted);
}

WeakRef** WeakRef::linkToThis() {
  WeakRef** link = &object_->firstRef_;
  while (*link != this) link = &(*link)->next_;
  return link;
}

}  // namespace display
