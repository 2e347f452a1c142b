// The one clock that stamps the caches kept across frames, the events that may undo one, what each cache of the tree
// depends on, and whether a stamp holds. What the art's caches depend on, and stamps of another thread, are in
// display/artStamps.hpp.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace display::epoch {

/// What may happen on a thread between two frames, or within one, that undoes what a frame kept for the next.
enum class Event : std::uint8_t {
  /// A count of the writes took one whose place was not known: an element may have been inserted, taken out, freed
  /// or moved since (display/field.hpp).
  placeUnknown,
  /// An element began or stopped showing, or a group drew others of its children than it compared before: the
  /// elements compared are others (Object::compare).
  shownChanged,
  /// The Resources that the thread uses are others than it last worked out (resourcesGeneration).
  artInUse,
  /// A picture of the Resources in use turned into a stand-in as its pixels failed (Resources::pixelsOf).
  artRevised,
};
inline constexpr std::size_t kEvents = 4;

/// A set of events, a bit each.
using Events = std::uint8_t;
constexpr Events bitOf(Event event) { return static_cast<Events>(1U << static_cast<unsigned>(event)); }

/// What each cache of the tree kept across frames depends on, each named once; what those of the art depend on is in
/// display/artStamps.hpp.
namespace dependsOn {
/// That the element at the end of the way kept (KeptWay::end), or each at the ends kept (KeptEnds), still lies in
/// the tree, as the frame that passes over the update takes it to.
inline constexpr Events kElementsKept = bitOf(Event::placeUnknown);
/// Which element holds each place written (Found): the elements are those it was found among, each where it was. What
/// shows or which rows a list draws may change meanwhile, as the comparison keeps Found across that.
inline constexpr Events kPlacesFound = bitOf(Event::placeUnknown);
/// The canvas that the way to one element (KeptWay), the ends (KeptEnds) or the element written in a view's kept
/// content (KeptContent::Written) was drawn on: the elements compared, and so what each draws on, are those it was
/// drawn among.
inline constexpr Events kCanvasesDrawn = bitOf(Event::placeUnknown) | bitOf(Event::shownChanged);
}  // namespace dependsOn

/// A thread's clock: it advances as any event happens there, and keeps the epoch at which each last did. Each thread's
/// epochs lie in a range of their own, from `begins` on, taken as it first works out the art it uses, before it stamps
/// anything by that art: a stamp that a tree handed over from another thread carries is of none of them (isOwn).
struct Clock {
  std::uint64_t now = 0;
  std::uint64_t changedAt[kEvents] = {};
  std::uint64_t begins = 0;
};
[[gnu::tls_model("initial-exec")]] extern constinit thread_local Clock clock;

/// The epoch at which a cache is made or confirmed; it holds on the thread that made it.
using Stamp = std::uint64_t;
inline Stamp now() { return clock.now; }

/// Says that `event` happened on this thread: every cache that depends on it and was stamped before no longer holds.
inline void happened(Event event) { clock.changedAt[static_cast<std::size_t>(event)] = ++clock.now; }

/// Whether none of `events` happened since `at`, each of `event` looked at in turn.
template <std::size_t... event>
[[gnu::always_inline]] inline bool holdsOver(Stamp at, Events events, std::index_sequence<event...> /*unused*/) {
  return ((((events >> event) & 1U) == 0 || clock.changedAt[event] <= at) && ...);
}

/// Whether none of `events` happened on this thread since a cache was stamped `at`. Inline, and over the events at
/// once, as `events` is a constant where a cache asks: a load and a comparison for each event it depends on.
[[gnu::always_inline]] inline bool holds(Stamp at, Events events) {
  assert(at <= clock.now && "a cache's stamp is never ahead of the clock of its thread");
  return holdsOver(at, events, std::make_index_sequence<kEvents>());
}

}  // namespace display::epoch
