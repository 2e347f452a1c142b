#pragma once

#include <cstdint>

namespace display {

namespace writes {
/// Whether anything was written since the count was last read, and the count: see `noteWrite`. A write only sets the
/// flag, a store that waits for nothing however many writes follow; whoever reads the count advances it past any write.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local bool isWritten;
extern constinit thread_local std::uint64_t count;
}  // namespace writes

/// Says that something that a frame draws from may have changed: a field of an element written, a text set, a child
/// inserted, taken out or moved, a scroll, a touch. A stage whose last frame saw the same count, on a screen of
/// kinds that note every such write, knows that nothing changed and checks nothing (Stage::frame). Inline, as
/// building a tree writes many fields.
inline void noteWrite() { writes::isWritten = true; }
/// A count that has grown since any earlier call on this thread if, and only if, a write was noted in between.
inline std::uint64_t writesNoted() {
  if (writes::isWritten) {
    writes::isWritten = false;
    ++writes::count;
  }
  return writes::count;
}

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
    noteWrite();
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
