// What a tree will show whatever its art turns out to be, for laying it out before the art is there.
#pragma once

#include <optional>

#include "display/geometry.hpp"

namespace display {

class Object;

/// The box around what `element` surely shows, in its own coordinates, as it will show with its art and words: its
/// given sides (a touch plate's too, which is often the size that a row states), its texts and the art that is there.
/// A side that is only a guess (guessesNatural: a stand-in for missing art, often stretched evenly about its anchor
/// point over what lies around it, or a placeholder that waits for the controller's words) shrinks to the line through
/// the anchor point, where the art or the words will be whatever their size. What is hidden shows nothing; the
/// element's own visibility counts for nothing. So the box may be a line or a point, and none if nothing shows for
/// sure. With the art there and the texts filled in, it is `bounds()`. `through` takes it to the coordinates that it is
/// wanted in, where it is the upright box around its image.
std::optional<Box> shownForSure(const Object& element, const Transform& through = {});

/// The box that laying an element out goes by, through `through` as for shownForSure: what surely shows, and along an
/// axis where that is only a line or a point (a row of icons whose art is missing), all that shows there (`bounds()`),
/// guesses included, so that such rows still take room.
Box laidOutBox(const Object& element, const Transform& through = {});

}  // namespace display
