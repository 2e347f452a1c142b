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
      group && group->children().data() == children.data() && group->changedChildren().to <= children.size()) {
    from = group->changedChildren().from;
    to = group->changedChildren().to;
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
