// Comparing finds what changed since the frame before: each element folds what its drawing reads into its drawn
// state, and a frame compares every element that shows, or only those written and the groups above them.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "display/canvas.hpp"
#include "display/epoch.hpp"
#include "display/group.hpp"
#include "display/object.hpp"
#include "display/placesRoom.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

bool Object::checkDrawn(bool& isEveryWriteNoted, bool isMarkedOnly, bool mayBeMoved) {
  const bool compares = !isMarkedOnly || isWritten_;
  const bool isWrittenInOne = isWrittenBelow_ && !isWrittenInSeveral_;
  isWritten_ = isWrittenBelow_ = isWrittenInSeveral_ = 0;
  // What is hidden or clear draws nothing, whatever its kind would draw from; nor is anything below it compared.
  const bool isShown = isPresent();
  std::span<const Owned> drawn;
  if (isShown && isGroup_) drawn = static_cast<const Group*>(this)->drawnChildren();
  bool childrenMarkedOnly = isMarkedOnly;
  if (compares) {
    childrenMarkedOnly = compareOwn(isEveryWriteNoted, drawn, isShown, mayBeMoved) && isMarkedOnly;
  } else {
    hasChanged_ = 0;
  }
  if (!isGroup_) {
    hasChangedBelow_ = 0;
    return hasChanged_;
  }
  return checkChildren(isEveryWriteNoted, childrenMarkedOnly, isWrittenInOne, drawn) || hasChanged_;
}

bool Object::compareOwn(bool& isEveryWriteNoted, std::span<const Owned> drawn, bool isShown, bool mayBeMoved) {
  // A scroll view whose offsets alone were written since it was last compared, shown as then with all its children
  // drawn, knows its state from the one kept then: it changed as that says, and what lies below it was not written.
  if (mayBeMoved && isShown && wasShown_ && wasAllDrawn_ && addsDrawnState_ && notesWrites_ && drawnState_ != 0 &&
      isGroup_ && drawn.size() == static_cast<const Group*>(this)->children().size()) [[unlikely]] {
    if (const std::uint64_t moved = movedState(); moved != 0) {
      hasChanged_ = moved != drawnState_;
      hasChangedOnlyMarked_ = 0;
      drawnState_ = moved;
      return true;
    }
  }
  DrawnState state;
  state.add(x, y);
  state.add(xScale, yScale);
  state.add(rotation, alpha);
  state.add(anchorX, anchorY);
  state.add(width_, height_);
  state.add(std::uint64_t{timesInserted()} << 8U | std::uint64_t{isVisible} << 2U | std::uint64_t{isWidthGiven_} << 1U |
            std::uint64_t{isHeightGiven_});
  bool isKnown = true;
  if (isShown) {
    isKnown = addDrawnState(state) && addsDrawnState_;
    isEveryWriteNoted = isEveryWriteNoted && isKnown && notesWrites_;
    if (isGroup_) {
      // A child inserted, taken out or put elsewhere among those drawn.
      state.add(std::uint64_t{drawn.size()});
      for (const Owned& child : drawn) state.add(child.get());
    }
  }
  const std::uint64_t now = isKnown ? state.value() : 0;
  hasChanged_ = now == 0 || now != drawnState_ || state.isMarked();
  hasChangedOnlyMarked_ = now != 0 && now == drawnState_;
  drawnState_ = now;
  if (keepsDrawn_) [[unlikely]]
    keepDrawnState(state, isShown && isKnown && !state.isMarked());
  // Below what had not shown, writes were not looked for; nor below a group that draws only some of its children,
  // among which another may draw now, or that drew only some when last compared, as a list whose clip was just taken
  // away: the children it didn't draw then were not compared, whatever was written to them meanwhile.
  const bool isAllDrawn = isGroup_ && drawn.size() == static_cast<const Group*>(this)->children().size();
  const bool isAllDrawnAsBefore = isAllDrawn && wasAllDrawn_;
  const bool isMarkedOnlyBelow = !hasChanged_ || (wasShown_ && isAllDrawnAsBefore);
  if (wasShown_ != isShown || (hasChanged_ && isGroup_ && !isAllDrawnAsBefore))
    epoch::happened(epoch::Event::shownChanged);
  wasShown_ = isShown;
  wasAllDrawn_ = isAllDrawn;
  return isMarkedOnlyBelow;
}

namespace {

/// Whether `element`, compared in every frame, rests in the frame in progress as the frame before left it, as its own
/// update said (Found::resting): it draws the children it drew.
[[gnu::noinline]] bool isRestingAsLeft(const Object& element) {
  const Found* const found = foundNow;
  if (!found) return false;
  for (std::size_t each = 0; each < found->eachFrame; ++each) {
    if (found->comparedEachFrame[each] == &element) return found->isAtRest(each);
  }
  return false;
}

}  // namespace

[[gnu::always_inline]] inline bool Object::isOnlyWritten(std::span<const Owned> drawn, std::size_t childCount) const {
  // A group that draws only some of its children draws the same ones where it rests as the frame before left it, as a
  // list that holds all its rows and draws those near its view.
  const std::size_t way = childOnWay();
  return (!holdsKeeper_ || isOnWayAlone()) && way < drawn.size() &&
         (drawn.size() == childCount || (isComparedEachFrame_ && isRestingAsLeft(*this))) &&
         (drawn[way]->isWritten_ || drawn[way]->isWrittenBelow_);
}

bool Object::checkChildren(bool& isEveryWriteNoted, bool childrenMarkedOnly, bool isWrittenInOne,
                           std::span<const Owned> drawn) {
  const auto& group = *static_cast<const Group*>(this);
  // Where the writes lay below one child, that child is the one on the way, where the last frame found them: only it
  // is compared. What the others last found of themselves is left as it was.
  if (childrenMarkedOnly && isWrittenInOne && isOnlyWritten(drawn, group.children().size())) {
    drawOnlyChildOnWay();
    hasChangedBelow_ = drawn[childOnWay()]->checkDrawn(isEveryWriteNoted, true);
    return hasChangedBelow_;
  }
  // Else each is compared that was written or lies above what was, or all where the writes may have changed more;
  // what the rest last found is cleared. Those visited, changed, or that keep what they drew are the ones between,
  // but for one that keeps what it drew and was neither written nor below what was: stepped over, it keeps its
  // commands where they stand, and its content draws anew the next time that it moves, as where a frame draws only
  // what was written beside it. So a countdown in the group of a list at rest lies on the way alone.
  bool below = false, holdsKeeper = false;
  std::size_t changedFrom = drawn.size(), changedTo = 0;
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    Object& child = *drawn[index];
    if (!childrenMarkedOnly || child.isWritten_ || child.isWrittenBelow_) {
      const bool changed = child.checkDrawn(isEveryWriteNoted, childrenMarkedOnly);
      below |= changed;
      if (!changed && !childrenMarkedOnly && !child.keepsDrawn_) continue;
    } else {
      child.hasChanged_ = child.hasChangedBelow_ = 0;
      continue;
    }
    holdsKeeper |= child.keepsDrawn_ != 0;
    changedFrom = std::min(changedFrom, index);
    changedTo = index + 1;
  }
  // A child too far on for the field is stepped to from the first. No group holds 2^32 children.
  changedFrom = std::min(changedFrom, changedTo);
  changedFrom_ = changedFrom <= kFarthestChanged ? static_cast<std::uint32_t>(changedFrom) : 0;
  changedTo_ = static_cast<std::uint32_t>(changedTo);
  holdsKeeper_ = holdsKeeper;
  hasChangedBelow_ = below;
  return below;
}

bool Object::checkWritten(bool& isEveryWriteNoted) {
  const Object* end = nullptr;
  return checkWritten(isEveryWriteNoted, end);
}

bool Object::checkWritten(bool& isEveryWriteNoted, const Object*& end, std::span<const void* const> places) {
  end = nullptr;
  if (!isWritten_ && !isWrittenBelow_) {
    hasChanged_ = hasChangedBelow_ = 0;
    return false;
  }
  // Down the way that the writes lie on, as far as each group on it holds them below one child, which it holds as
  // checkDrawn would: a group not written is not compared, and one written is compared alone. None of them draws
  // otherwise where none changed.
  Object* at = this;
  const Object* keeper = nullptr;
  bool isAsBefore = true, changed = false;
  for (;;) {
    if (!at->isGroup_ || !at->isWrittenBelow_ || at->isWrittenInSeveral_ || !at->isPresent()) {
      changed = at->takeWrittenText(places) || at->checkDrawn(isEveryWriteNoted, true);
      break;
    }
    const auto& group = *static_cast<const Group*>(at);
    const std::span<const Owned> drawn = group.drawnChildren();
    if (!at->isOnlyWritten(drawn, group.children().size())) {
      changed = at->checkDrawn(isEveryWriteNoted, true);
      isAsBefore = false;
      break;
    }
    const bool isWritten = at->isWritten_;
    at->isWritten_ = at->isWrittenBelow_ = 0;
    if (isWritten) {
      if (!at->compareOwn(isEveryWriteNoted, drawn, true, at->keepsDrawn_)) {
        // Changed where what lies below may have changed otherwise than where written: all of it is compared.
        changed = at->checkChildren(isEveryWriteNoted, false, true, drawn) || at->hasChanged_;
        isAsBefore = false;
        break;
      }
      if (isAsBefore && at->hasChanged_ && at->keepsDrawn_) keeper = at;
      isAsBefore = isAsBefore && !at->hasChanged_;
    } else {
      at->hasChanged_ = 0;
    }
    at->drawOnlyChildOnWay();
    at = drawn[at->childOnWay()].get();
  }
  // What lies above it changed in nothing of its own, or was compared: each has changed below it as it did.
  for (Object* below = at; below != this;) {
    Group* above = below->parent_;
    above->hasChangedBelow_ = below->hasChanged_ || below->hasChangedBelow_;
    changed = changed || above->hasChanged_;
    below = above;
  }
  // It ends at the element written, not a group, where nothing on the way changed; or at the first on the way that
  // keeps what it drew, as a scroll view, where nothing above it changed: that draws whatever changed in it, its
  // content moved as the moved way moves it.
  if (isAsBefore && (at->isGroup_ ? at->keepsDrawn_ : !at->keepsDrawn_)) {
    end = at;
  } else if (keeper) {
    end = keeper;
  }
  return changed;
}

bool Object::takeWrittenText(std::span<const void* const> places) {
  Found& found = foundKept();
  // Shown and compared as known, of a kind that notes its writes, and written alone where each place that the search
  // just made found it lies, as a countdown's text in a map whose offset was written too.
  if (places.empty() || isGroup_ || !isWritten_ || isWrittenBelow_ || !addsDrawnState_ || !notesWrites_ || !wasShown_ ||
      drawnState_ == 0 || !isPresent() || found.root == nullptr) {
    return false;
  }
  ScratchPlaces<const void*> own(places.size());
  std::size_t owned = 0;
  // A countdown writes the same places in the same order as when they were found.
  for (std::size_t each = 0, next = 0; each < places.size(); ++each) {
    const std::size_t at = found.indexOf(places[each], next);
    if (at == found.places) return false;
    if (found.in[at] == this) own[owned++] = places[each];
    next = at + 1;
  }
  if (owned == 0 || !takeMarkedWrites(own.first(owned))) return false;
  isWritten_ = isWrittenInSeveral_ = 0;
  hasChanged_ = hasChangedOnlyMarked_ = 1;
  hasChangedBelow_ = 0;
  return true;
}

bool Object::checkWrittenIn(std::span<const void* const> places, KeptWay& way, bool& isEveryWriteNoted,
                            bool& hasChanged) {
  Found& found = foundKept();
  // As markWritten would find them: each where its last search found it, where nothing has changed since that would
  // move or hide what it found, and each list in the tree rests as the frame before left it.
  if (!way.end || places.empty() || found.root != this || !found.isWhole || !found.isEachComparedAtRest() ||
      !epoch::holds(found.stamp, epoch::dependsOn::kPlacesFound)) {
    return false;
  }
  // A countdown writes the same places in the same order in each frame.
  const std::size_t inOrder = places.size() <= found.places ? places.size() : 0;
  std::size_t each = 0;
  while (each < inOrder && places[each] == found.place[each] && found.in[each] == way.end) ++each;
  // One found where it was written before lies elsewhere, as a text inside a view whose offset was written too.
  if (each < inOrder && places[each] == found.place[each]) {
    return const_cast<Object&>(*way.end).checkWrittenBelow(places, each, isEveryWriteNoted, hasChanged);
  }
  if (each != places.size()) {
    for (std::size_t next = 0; const void* place : places) {
      const std::size_t at = found.indexOf(place, next);
      if (at == found.places || found.in[at] != way.end) return false;
      next = at + 1;
    }
  }
  // The groups above it were not written, and are left as their last comparison found them.
  auto& end = const_cast<Object&>(*way.end);
  // Where its text alone was written, in a kind that notes its writes and was compared as known and shown, its drawn
  // state is as it was but for that text: it changed, and nothing else need be compared.
  if (!end.isGroup_ && end.addsDrawnState_ && end.notesWrites_ && end.wasShown_ && end.drawnState_ != 0 &&
      end.takeMarkedWrites(places)) {
    // Where it drew nothing in the frame before, on the canvas kept for it, and draws nothing on that canvas now, the
    // frame is the one before.
    if (end.drawnCount_ == 0 && way.canvas && epoch::holds(way.stamp, epoch::dependsOn::kPlacesFound) &&
        end.drawsNothingOn(*way.canvas, way.drewNothingIn == way.list)) {
      end.hasChanged_ = 0;
      end.hasChangedBelow_ = 0;
      hasChanged = false;
      way.drewNothingIn = way.list;
      return true;
    }
    way.drewNothingIn = 0;
    end.hasChanged_ = end.hasChangedOnlyMarked_ = 1;
    end.hasChangedBelow_ = 0;
    hasChanged = true;
    return true;
  }
  end.isWritten_ = 1;
  hasChanged = end.checkDrawn(isEveryWriteNoted, true, true);
  return true;
}

bool Object::checkWrittenBelow(std::span<const void* const> places, std::size_t ownFirst, bool& isEveryWriteNoted,
                               bool& hasChanged) {
  Found& found = foundKept();
  if (!isGroup_ || !keepsDrawn_ || !isPresent() || isWritten_ || isWrittenBelow_) return false;
  // Each place where the last search found it, in this group or in one element below it.
  ScratchPlaces<const void*> own(places.size());
  std::size_t owned = 0;
  bool isOwnWritten = ownFirst != 0;
  Object* below = nullptr;
  for (std::size_t each = ownFirst, next = ownFirst; each < places.size(); ++each) {
    const void* const place = places[each];
    const std::size_t at = found.indexOf(place, next);
    if (at == found.places) return false;
    next = at + 1;
    Object* const in = found.in[at];
    if (in == this) {
      isOwnWritten = true;
      continue;
    }
    if (!in || (below && in != below)) return false;
    below = in;
    own[owned++] = place;
  }
  // Shown and compared as known, of a kind that notes its writes, at the end of the way that each group from here
  // down to it walked when last compared, changing in nothing of its own.
  if (!below || below->isGroup_ || !below->addsDrawnState_ || !below->notesWrites_ || !below->wasShown_ ||
      below->drawnState_ == 0 || below->isWritten_ || !below->isPresent()) {
    return false;
  }
  for (const Object* on = below; on != this;) {
    const Group* above = on->parent_;
    if (!above) return false;
    const std::span<const Owned> drawn = above->drawnChildren();
    const std::size_t way = above->childOnWay();
    if (!above->isOnWayAlone() || way >= drawn.size() || drawn[way].get() != on ||
        drawn.size() != above->children().size() || !above->isPresent() || above->isWritten_ ||
        (above != this && (above->hasChanged_ || above->keepsDrawn_ || !above->wasShown_))) {
      return false;
    }
    on = above;
  }
  // Its own state, where its own places were written, as checkWritten compares it: where what lies below may have
  // changed otherwise than where written, all of it is compared, the element's text as written with it.
  if (isOwnWritten) {
    const std::span<const Owned> drawn = static_cast<const Group*>(this)->drawnChildren();
    if (!compareOwn(isEveryWriteNoted, drawn, true, true)) {
      hasChanged = checkChildren(isEveryWriteNoted, false, true, drawn) || hasChanged_;
      return true;
    }
  } else {
    hasChanged_ = 0;
  }
  bool changed = true;
  if (below->takeMarkedWrites(own.first(owned))) {
    below->hasChanged_ = below->hasChangedOnlyMarked_ = 1;
    below->hasChangedBelow_ = 0;
  } else {
    below->isWritten_ = 1;
    changed = below->checkDrawn(isEveryWriteNoted, true);
  }
  for (Object* on = below; on != this;) {
    Group* above = on->parent_;
    above->hasChangedBelow_ = changed;
    if (above != this) above->hasChanged_ = 0;
    on = above;
  }
  hasChanged = changed || hasChanged_;
  return true;
}

}  // namespace display
