// The one clock that stamps the caches kept across frames, the events that may undo one, and what each depends on.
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

/// What each cache kept across frames depends on, each named once.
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
/// What a frame, a view's content or a list was drawn or measured on (isArtAsAt): the frame before (Planner), a view's
/// content measured and the range that `scrollTo` found (ScrollView), its state compared last, where a list rests and
/// the measures of its rows now, and the frame that a camera played (sdl::Camera), which it plays again where a
/// picture turned into a stand-in as it was drawn.
inline constexpr Events kArtDrawn = bitOf(Event::artInUse) | bitOf(Event::artRevised);
/// What was measured of the fonts and sizes of the art: that the sizes the tree measures are as the frame before found
/// them, so that its update may take what that frame left (FrameCount::isEveryChangeNoted), and a text's layout and the
/// style it was laid out in (ui::AskedMoment). A picture that turns into a stand-in keeps its size, and a text measures
/// no picture.
inline constexpr Events kArtMeasured = bitOf(Event::artInUse);
/// What was found in the art by a path or a picture: the picture or the font that an element's path resolves to
/// (KnownPicture, KnownFont), and the masks read for touch (MaskedGroup). They are of the Resources in use, and a
/// picture that turns into a stand-in is the same picture, which a masked group then finds clipping nothing.
inline constexpr Events kArtFound = bitOf(Event::artInUse);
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

/// Takes the range of the calling thread's epochs, apart from every other thread's, where it has none yet. The clock
/// moves on to it: every stamp made before is behind it.
void beginRange();

/// Says that `event` happened on this thread: every cache that depends on it and was stamped before no longer holds.
inline void happened(Event event) { clock.changedAt[static_cast<std::size_t>(event)] = ++clock.now; }

/// Whether `at` is a stamp of this thread's clock, as every cache kept by a stage is: one that a tree carries may be of
/// the thread that built or measured it, and holds on none other.
inline bool isOwn(Stamp at) { return at >= clock.begins && at <= clock.now; }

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

/// Whether `at`, a stamp of this thread or of another, holds here over `events`: one of another thread never does.
/// Other art in use happened as the thread's range began, when it first worked out its art: where `events` has it, a
/// stamp before the range fails by that.
[[gnu::always_inline]] inline bool holdsHere(Stamp at, Events events) {
  if ((events & bitOf(Event::artInUse)) == 0) return isOwn(at) && holds(at, events);
  assert(clock.changedAt[static_cast<std::size_t>(Event::artInUse)] > clock.begins &&
         "a thread's art is worked out before anything asks whether a stamp holds by it");
  return at <= clock.now && holds(at, events);
}

}  // namespace display::epoch
