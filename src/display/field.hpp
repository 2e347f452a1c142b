#pragma once

#include <cstdint>
#include <span>

namespace display {

namespace writes {
/// How many writes there were whose place is known, up to kKnown, since the count was last read (`writesNoted`), and
/// their places; kUnknown once more were, or one whose place is not known. A write past kKnown stores nothing.
inline constexpr std::uint8_t kKnown = 32, kUnknown = kKnown + 1;
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uint8_t noted;
[[gnu::tls_model("initial-exec")]] extern constinit thread_local const void* places[kKnown];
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
  const std::uint8_t noted = writes::noted;
  if (noted < writes::kUnknown) {
    if (noted < writes::kKnown) writes::places[noted] = place;
    writes::noted = static_cast<std::uint8_t>(noted + 1);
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
bool isUnwrittenSince(std::uint64_t since, std::uint8_t noted, const void* place = nullptr);
/// The same, where a write noted at one of `unread` is let pass too.
bool isUnwrittenSince(std::uint64_t since, std::uint8_t noted, const void* place, std::span<const void* const> unread);
/// Gives the places of every write noted since `writesNoted` gave `since`, those not yet counted included, as far as
/// they are all known and no more than `into` holds: how many there are, or -1.
int placesWritten(std::uint64_t since, std::span<const void*> into);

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

  constexpr operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  constexpr const T& get() const { return value_; }
  constexpr const T* operator->() const { return &value_; }

  Field& operator+=(T by) { return *this = value_ + by; }
  Field& operator-=(T by) { return *this = value_ - by; }
  Field& operator*=(T by) { return *this = value_ * by; }
  Field& operator/=(T by) { return *this = value_ / by; }

 private:
  T value_;
};

}  // namespace display
