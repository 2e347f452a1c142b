#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "display/writeCount.hpp"

namespace display {

namespace writes {
/// How many writes there were whose place is known since the count was last read (`writesNoted`), and their places in
/// `room` of them; kUnknown once more were than the room grows to, or one whose place is not known. The first kKnown
/// lie in the thread's own storage. Past them the room grows as a count needs it, on the heap, kept on the thread, but
/// never past `most`: as many places as the elements of the largest tree that this thread's frames compared whole have,
/// times kPerElement, where comparing every element costs no more than finding what so many writes lay in. A write past
/// the room stores nothing.
///
/// Each place is stored once since the count was last held (`heldNoted`), whatever the writes in between: a place
/// written again, as a drag writes a piece's `x` and `y` at each touch or a tween its `x` at each step, is that write
/// again, and a frame finds as many places as were written, not as many writes. The write itself only stores:
/// `room` ends a few places past those looked at, and the write that reaches it (`noteBeyondRoom`) keeps each of those
/// once, looked up by its address, so the check stays out of the write, which is inlined wherever a field is set. Where
/// a count was held since a place was stored, as a text's layout holds the count it was made at, it is stored again, so
/// that what holds the count finds it among those written since.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local Noted noted, room;
/// The count of places last held, up to which a place written again is stored anew. In the room that `noted` and `room`
/// leave before `places`: a game loaded as a shared library, and its GPU driver, find room for their own thread storage
/// only in what the C library keeps over.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local Noted held;
[[gnu::tls_model("initial-exec")]] extern constinit thread_local const void** places;
/// `noted`, to be held: whatever keeps it to look at the places written after it finds every write noted since, the
/// place written last again included.
inline Noted heldNoted() { return held = noted; }
/// Notes a write at `place` where the room ends: takes the thread's own storage, the first time, keeps each place since
/// the count held last once, and grows the room where it is full of places as far as `most` allows, or else counts the
/// write as unknown.
[[gnu::noinline]] void noteBeyondRoom(const void* place);
/// Whether a write was noted, since this was last asked, past all the room could grow to: a frame that then compares a
/// whole tree lets the room grow to as many places as that tree costs (`allowFor`, with its elements).
bool outgrewRoom();
void allowFor(std::size_t elements);
extern constinit thread_local std::uint64_t count;
/// Advances the count past the writes noted, and keeps their places for `placesWritten`; a count that takes a write
/// whose place is not known is an event of the epoch (epoch::Event::placeUnknown).
void takeNoted();
}  // namespace writes

/// Says that something that a frame draws from may have changed: a child inserted, taken out or moved, a touch, the
/// focus. A stage whose last frame saw the same count, on a screen of kinds that note every such write, knows that
/// nothing changed and checks nothing (Stage::frame). Inline, as building a tree writes many fields.
inline void noteWrite() { writes::noted = writes::kUnknown; }
/// The same of a write to the element whose memory holds `place`, such as one of its fields, and to nothing else: a
/// frame that follows only such writes compares only the elements written and what lies above them.
inline void noteWrite(const void* place) {
  const writes::Noted noted = writes::noted;
  if (noted < writes::room) [[likely]] {
    writes::places[noted] = place;
    writes::noted = static_cast<writes::Noted>(noted + 1);
  } else if (noted != writes::kUnknown) {
    writes::noteBeyondRoom(place);
  }
}
/// A count that has grown since any earlier call on this thread if, and only if, a write was noted in between.
inline std::uint64_t writesNoted() {
  if (writes::noted != 0) writes::takeNoted();
  return writes::count;
}
/// Whether it is known that no write has been noted on this thread since `writes::count` stood at `since` with `noted`
/// writes not yet counted, or none but to `place` where that is given: it is where no more than one count has been
/// taken since, as a frame takes one between its update and its draw.
bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place = nullptr);
/// The same, where a write noted at one of `unread` is let pass too.
bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place, std::span<const void* const> unread);
/// Gives the places of every write noted since `writesNoted` gave `since`, those not yet counted included, as far as
/// they are all known and no more than `into` holds: how many there are, or -1.
int placesWritten(std::uint64_t since, std::span<const void*> into);
/// How many places `placesWritten` would give, or -1 where they are not all known.
int countPlacesWritten(std::uint64_t since);

namespace reads {
/// Of a build with checks: where set, told of each field read on this thread, as the check of a stale frame finds
/// what a kind draws from (Stage::differenceFromAnew); null otherwise.
using Noting = void (*)(const void* place);
extern constinit thread_local Noting noted;
}  // namespace reads

/// A field of an element that a game reads and writes as it would a `T`: `image.x = 10`, `label.alpha *= 0.5F`,
/// `float left = image.x`. Writing it notes the write, so that the next frame compares what it draws from. A member of
/// a compound value is read through `->` (`label.color->a`) and written as a whole value (`label.color = Color{...}`).
template <class T>
class Field {
 public:
  constexpr Field(const T& value = T()) : value_(value) {}  // NOLINT(google-explicit-constructor): it stands for a T
  constexpr Field(const Field&) = default;
  Field& operator=(const Field& other) { return *this = other.value_; }
  Field& operator=(T value) {
    value_ = value;
    noteWrite(this);
    return *this;
  }
  /// Sets it, noting a write whose place is not known (`noteWrite()`) in place of its own: sound wherever noting its
  /// place is, and cheaper where several are set in a row, as a tree's builder sets them, whose insertions note such a
  /// write anyway. A frame that follows it compares all that shows.
  void setNotingNoPlace(T value) {
    value_ = value;
    noteWrite();
  }

  constexpr operator const T&() const {  // NOLINT(google-explicit-constructor)
    noteRead();
    return value_;
  }
  constexpr const T& get() const {
    noteRead();
    return value_;
  }
  constexpr const T* operator->() const {
    noteRead();
    return &value_;
  }

  Field& operator+=(T by) { return *this = value_ + by; }
  Field& operator-=(T by) { return *this = value_ - by; }
  Field& operator*=(T by) { return *this = value_ * by; }
  Field& operator/=(T by) { return *this = value_ / by; }

 private:
  constexpr void noteRead() const {
#ifndef NDEBUG
    if (!std::is_constant_evaluated() && reads::noted) [[unlikely]]
      reads::noted(this);
#endif
  }
  // An element's constructor sets its own fields as they are made (Object::place): nothing has drawn it yet.
  friend class Object;
  T value_;
};

}  // namespace display
