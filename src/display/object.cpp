#include "display/object.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/elementFrame.hpp"
#include "display/epoch.hpp"
#include "display/group.hpp"
#include "display/lookupError.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

// The record fills the words that the element's layout gave its frame state before it was one: no element grows.
static_assert(sizeof(FrameSlot) == 24 && alignof(FrameSlot) == 8);

namespace writes {
[[gnu::tls_model("initial-exec")]] constinit thread_local Noted noted = 0, room = 0, held = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local const void** places = nullptr;
constinit thread_local std::uint64_t count = 0;

namespace {

/// The room for the first kKnown places, in the thread's own storage; taken at the thread's first write.
[[gnu::tls_model("initial-exec")]] constinit thread_local const void* firstPlaces[kKnown] = {};
/// The most places that the room may grow to.
constinit thread_local std::size_t most = kKnown;

/// The room grown past kKnown, kept as long as the thread. As the thread ends, the first room is taken again, and
/// never grown: a write noted then, as an element freed with the thread, stores nothing in what went.
struct Grown {
  std::vector<const void*> at;
  bool isEnding = false;
  /// Whether a count took more writes than `most`; here, where it takes no thread storage of its own.
  bool isOutgrown = false;
  Grown() = default;
  Grown(const Grown&) = delete;
  Grown& operator=(const Grown&) = delete;
  ~Grown() {
    isEnding = true;
    if (!at.empty() && places == at.data()) {
      std::copy_n(at.data(), std::min(noted, kKnown), firstPlaces);
      places = firstPlaces, room = kKnown;
      if (noted > kKnown && noted != kUnknown) noted = kUnknown;
    }
  }
};
thread_local Grown grown;

}  // namespace

void noteBeyondRoom(const void* place) {
  if (room != 0 && isStoredLast(place)) return;
  if (room == 0) {
    places = firstPlaces, room = kKnown;
  } else if (room < most && !grown.isEnding) {
    // Twice as much at each step, so that a thread grows it a few times at most.
    const std::size_t grownTo =
        std::min({std::max(2 * std::size_t{room}, std::size_t{4} * kKnown), most, std::size_t{kUnknown - 1}});
    if (grown.at.size() < grownTo) {
      std::vector<const void*> larger(grownTo);
      std::copy_n(places, noted, larger.data());
      grown.at = std::move(larger);
    } else if (places != grown.at.data()) {
      std::copy_n(places, noted, grown.at.data());
    }
    places = grown.at.data(), room = static_cast<Noted>(grownTo);
  }
  // Full to what it may grow to: places written again in a row since the count held last are kept once, as the count
  // that takes them keeps them, before the write is taken for one whose place is not known.
  if (noted >= room && room != 0) noted = static_cast<Noted>(std::unique(places + held, places + noted) - places);
  if (noted < room) {
    places[noted] = place;
    noted = static_cast<Noted>(noted + 1);
  } else {
    grown.isOutgrown = true;
    noted = kUnknown;
  }
}

bool outgrewRoom() { return std::exchange(grown.isOutgrown, false); }

void allowFor(std::size_t elements) {
  most = std::max(most, std::min(kPerElement * elements, std::size_t{kUnknown - 1}));
}

namespace {

/// The places of the last few counts' writes, each under its count: a stage that missed none of them compares only
/// what they wrote. Each keeps room for as many as the thread's room held.
struct Taken {
  std::uint64_t count = 0;
  Noted noted = kUnknown;
  std::vector<const void*> places = std::vector<const void*>(kKnown);
};
constexpr std::size_t kTakenKept = 4;
/// Kept apart from the thread's own storage, which a library that a game loads as it runs has little of.
struct TakenRing {
  Taken at[kTakenKept];
};
constinit thread_local TakenRing* takenNow = nullptr;
thread_local std::unique_ptr<TakenRing> takenOwned;
[[gnu::noinline, gnu::cold]] TakenRing& makeTaken() {
  takenOwned = std::make_unique<TakenRing>();
  return *(takenNow = takenOwned.get());
}
/// Inline, as each count of the writes asks it: the thread's first makes it.
[[gnu::always_inline]] inline TakenRing& taken() {
  if (!takenNow) [[unlikely]]
    return makeTaken();
  return *takenNow;
}

}  // namespace

void takeNoted() {
  if (noted == kUnknown) epoch::happened(epoch::Event::placeUnknown);
  Taken& kept = taken().at[++count % kTakenKept];
  kept.count = count;
  kept.noted = noted;
  if (noted != kUnknown) {
    if (kept.places.size() < noted) [[unlikely]]
      kept.places.resize(room);
    // A place written again in a row, after the count held last, is that write again: the count keeps it once, as
    // those before that count stand where what holds them finds them.
    const auto from = std::copy(places, places + held, kept.places.begin());
    const auto end = std::unique_copy(places + held, places + noted, from);
    kept.noted = static_cast<Noted>(end - kept.places.begin());
  }
  noted = held = 0;
}

}  // namespace writes

namespace {
/// Whether every write noted since `writes::count` stood at `since` with `noted` writes not yet counted `passes`, as
/// `isUnwrittenSince` asks.
template <class Passes>
bool isWrittenOnlySince(std::uint64_t since, writes::Noted noted, Passes passes) {
  using namespace writes;
  // The places noted since, from `noted` on: those not yet counted, after those that one count took then, if any.
  if (writes::noted == kUnknown) return false;
  Noted from = noted;
  if (count != since) {
    const Taken& kept = taken().at[(since + 1) % kTakenKept];
    if (count != since + 1 || kept.count != count || kept.noted == kUnknown || noted > kept.noted) return false;
    for (Noted at = noted; at < kept.noted; ++at) {
      if (!passes(kept.places[at])) return false;
    }
    from = 0;
  }
  if (from > writes::noted) return false;
  for (Noted at = from; at < writes::noted; ++at) {
    if (!passes(places[at])) return false;
  }
  return true;
}
}  // namespace

bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place) {
  return isWrittenOnlySince(since, noted, [place](const void* written) { return place && written == place; });
}

bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place,
                      std::span<const void* const> unread) {
  // The places unread are most often those written, in the order they were noted, as the texts of a screen of timers
  // find the others written before them: each is looked for first where the last was found.
  std::size_t next = 0;
  return isWrittenOnlySince(since, noted, [place, unread, &next](const void* written) {
    if (place && written == place) return true;
    if (next < unread.size() && unread[next] == written) return ++next, true;
    return std::ranges::find(unread, written) != unread.end();
  });
}

int countPlacesWritten(std::uint64_t since) {
  using namespace writes;
  if (noted == kUnknown || count - since > kTakenKept) return -1;
  std::size_t found = noted;
  for (std::uint64_t each = since + 1; each <= count; ++each) {
    const Taken& kept = taken().at[each % kTakenKept];
    if (kept.count != each || kept.noted == kUnknown) return -1;
    found += kept.noted;
  }
  return static_cast<int>(found);
}

int placesWritten(std::uint64_t since, std::span<const void*> into) {
  using namespace writes;
  if (noted == kUnknown || count - since > kTakenKept) return -1;
  std::size_t found = 0;
  for (std::uint64_t each = since + 1; each <= count; ++each) {
    const Taken& kept = taken().at[each % kTakenKept];
    if (kept.count != each || kept.noted == kUnknown || found + kept.noted > into.size()) return -1;
    std::copy_n(kept.places.begin(), kept.noted, into.begin() + static_cast<std::ptrdiff_t>(found));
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

Object::~Object() { Ref::objectFreed(firstRef_, FreedKey{}); }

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
  if (Patch* patch = parentCanvas.patch()) [[unlikely]]
    return ElementFrame::drawPatched(*this, parentCanvas, *patch);
  DrawList& list = parentCanvas.list();
  const std::size_t start = list.size();
  const DrawList* before = parentCanvas.before();
  const std::size_t from = parentCanvas.beforeStart() + frame_.drawnFrom;
  // Its own state and its canvas are as they were in the frame before: it drew there what it would draw now, but for
  // what changed below it.
  const bool isAsBefore = before && !frame_.hasChanged && frame_.isRunWithin(from, before->size());
  if (isAsBefore && !frame_.hasChangedBelow) {
    const auto first = before->begin() + static_cast<std::ptrdiff_t>(from);
    list.insert(list.end(), first, first + frame_.drawnCount);
    if (frame_.keepsDrawn) [[unlikely]]
      carryKept(parentCanvas);
  } else if (isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startElement(isAsBefore ? before : nullptr, from, start);
    if (before && !isAsBefore && frame_.isRunWithin(from, before->size())) {
      own.setOwnBefore(before, from);
    }
    draw(own);
  }
  if (parentCanvas.records()) {
    frame_.drawnFrom = static_cast<std::uint32_t>(start - parentCanvas.start());
    frame_.drawnCount = static_cast<std::uint32_t>(std::min<std::size_t>(list.size() - start, FrameSlot::kRunTooLong));
  }
}

void Object::drawAll(std::span<const Owned> children, const Canvas& canvas) {
  if (KeptContent* kept = canvas.keeper(); kept && kept->isNoting) [[unlikely]] {
    ElementFrame::drawAllKept(children, canvas, *kept);
    return;
  }
  Patch* const patch = canvas.patch();
  if (!patch) {
    for (const Owned& child : children) child->drawInParent(canvas);
    return;
  }
  ElementFrame::drawAllPatched(children, canvas, *patch);
}

void Object::needsUpdates() {
  // Up to the first that is, above which all are.
  for (Object* object = this; object && !object->frame_.isUpdated; object = object->parent_)
    object->frame_.isUpdated = 1;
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

Object::Ref** Object::Ref::linkToThis() {
  Ref** link = &object_->firstRef_;
  while (*link != this) link = &(*link)->next_;
  return link;
}

}  // namespace display
