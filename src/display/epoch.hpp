// The one clock that stamps the caches kept across frames, the events that may undo one, and what each depends on.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace display::epoch {

/// What may happen on a thread between two frames, or within one, that undoes what a frame kept for the next.
enum class Event : std::uint8_t {
  /// A count of the writes took one whose place was not known: an element may have been inserted, taken out, freed
  /// or moved since (display/field.hpp).
  placeUnknown,
  /// An element began or stopped showing, or a group drew others of its children than it compared before: the
  /// elements compared are others (Object::compare).
  shownChanged,
};
inline constexpr std::size_t kEvents = 2;

/// A set of events, a bit each.
using Events = std::uint8_t;
constexpr Events bitOf(Event event) { return static_cast<Events>(1U << static_cast<unsigned>(event)); }

/// What each cache kept across frames depends on, each named once.
namespace dependsOn {
/// That the element at the end of the way kept (KeptWay::end), or each at the ends kept (KeptEnds), still lies in
/// the tree, as the frame that passes over the update takes it to.
inline constexpr Events kElementsKept = bitOf(Event::placeUnknown);
/// Which element holds each place written (Found), and the canvas that the way to one element (KeptWay), the ends
/// (KeptEnds) or the element written in a view's kept content (KeptContent::Written) was drawn on: the elements
/// compared, and so where each place lies, are those they were found among.
inline constexpr Events kPlacesFound = bitOf(Event::placeUnknown) | bitOf(Event::shownChanged);
}  // namespace dependsOn

/// A thread's clock: it advances as any event happens there, and keeps the epoch at which each last did.
struct Clock {
  std::uint64_t now = 0;
  std::uint64_t changedAt[kEvents] = {};
};
[[gnu::tls_model("initial-exec")]] extern constinit thread_local Clock clock;

/// The epoch at which a cache is made or confirmed; it holds on the thread that made it.
using Stamp = std::uint64_t;
inline Stamp now() { return clock.now; }

/// Says that `event` happened on this thread: every cache that depends on it and was stamped before no longer holds.
inline void happened(Event event) { clock.changedAt[static_cast<std::size_t>(event)] = ++clock.now; }

/// Whether none of `events` happened on this thread since a cache was stamped `at`.
[[gnu::always_inline]] inline bool holds(Stamp at, Events events) {
  assert(at <= clock.now && "a cache's stamp is never ahead of the clock of its thread");
  for (std::size_t event = 0; event < kEvents; ++event) {
    if ((events & (1U << event)) != 0 && clock.changedAt[event] > at) return false;
  }
  return true;
}

}  // namespace display::epoch
