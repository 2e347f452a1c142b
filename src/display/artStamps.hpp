// The stamps of what was drawn, measured or found in the art: what each depends on, the range of epochs that each
// thread takes as it first works out its art, and whether a stamp that a tree carries from another thread holds here.
#pragma once

#include <cassert>
#include <cstddef>

#include "display/epoch.hpp"

namespace display::epoch {

/// What each cache of what was drawn, measured or found in the art depends on, each named once.
namespace dependsOn {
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

/// Takes the range of the calling thread's epochs, apart from every other thread's, where it has none yet. The clock
/// moves on to it: every stamp made before is behind it.
void beginRange();

/// Whether `at` is a stamp of this thread's clock, as every cache kept by a stage is: one that a tree carries may be of
/// the thread that built or measured it, and holds on none other.
inline bool isOwn(Stamp at) { return at >= clock.begins && at <= clock.now; }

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
