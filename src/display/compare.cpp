// Comparing finds what changed since the frame before: each element folds what its drawing reads into its drawn
// state, and a frame compares every element that shows, or only those written and the groups above them.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "display/checkSteps.hpp"
#include "display/comparing.hpp"
#include "display/elementFrame.hpp"
#include "display/endsSteps.hpp"
#include "display/epoch.hpp"
#include "display/group.hpp"
#include "display/keptWay.hpp"
#include "display/object.hpp"
#include "display/pastUnchanged.hpp"
#include "display/placesFound.hpp"
#include "display/placesRoom.hpp"
#include "display/searchSteps.hpp"
#include "display/textAlone.hpp"

namespace display {

/// The steps of comparing that the comparison of a tree takes, and no other part of the frame.
struct ElementFrame::CompareSteps {
  /// Of checkDrawn: compares its own state, where it was written or everything is compared, and gives whether what
  /// lies below it may still be compared only where marked; and compares its children.
  static bool compareOwn(Object& element, bool& isEveryWriteNoted, std::span<const Owned> drawn, bool isShown,
                         bool mayBeMoved = false);
  template <bool kKeepsFound>
  static bool checkChildren(Object& group, bool& isEveryWriteNoted, bool childrenMarkedOnly, bool isWrittenInOne,
                            std::span<const Owned> drawn);
  /// Of a group that draws `drawn` of its `childCount` children, the child on the way where only it need be compared,
  /// as a countdown's text is in each frame: the writes lie below it, and no other child that the group draws keeps
  /// what it drew, since a frame that patches the one before visits only those of `changedChildren`. Else null.
  static Object* childOnlyWritten(const Object& group, std::span<const Owned> drawn, std::size_t childCount);
  /// Of checkWritten, at the end of its way: where the places among `places` that the search found in this element,
  /// not a group, are its text's alone, takes it as changed as checkDrawn would find it, comparing nothing else of it.
  /// Whether it did.
  static bool takeWrittenText(Object& element, std::span<const void* const> places);
  /// Of checkWrittenIn, where the way kept ends at `group`, which keeps what it drew, as a scroll view, and the
  /// places found since lie in it and in one element below it, not a group, at the end of the way that its last
  /// comparison walked down, as a countdown's in a map whose offset was written too: compares this group's own, and
  /// takes that element's text as changed, as checkWritten would find them, with nothing above this group compared.
  /// Whether it did; where not, nothing has changed. The first `ownFirst` places are known to have been found in this
  /// group.
  static bool checkWrittenBelow(Object& group, std::span<const void* const> places, std::size_t ownFirst,
                                bool& isEveryWriteNoted, bool& hasChanged);
  /// Of checkChildren, where all is compared: compares again each of `drawn` that is fitted to its siblings, all of
  /// them compared, which fits it again, and takes it as changed, among those from `changedFrom` to `changedTo`, where
  /// it draws otherwise than its comparison found.
  static void fitAgain(std::span<const Owned> drawn, bool& isEveryWriteNoted, std::size_t& changedFrom,
                       std::size_t& changedTo);
};

Comparing comparing() { return foundNow ? foundNow->comparing : Comparing{0, false, false, 0}; }
void fitBegins() { ++foundKept().comparing.fitsNow; }
void fitEnds() { --foundKept().comparing.fitsNow; }

bool ElementFrame::CheckSteps::checkDrawn(Object& root, bool& isEveryWriteNoted) {
  Comparing& comparing = foundKept().comparing;
  ++comparing.pass;
  comparing.isAll = true;
  const struct Ended {
    Comparing& comparing;
    ~Ended() { comparing.isAll = false; }
  } ended{comparing};
  // Where a frame marked its writes by what the last search or comparison kept: frames whose writes are known follow
  // those that compare all, as a scroll's between the rows it makes, and they would otherwise walk the tree.
  Found* const found = foundNow;
  if (!found || found->root != &root || !found->isAskedSinceKept || !found->isWhole) {
    return checkDrawn(root, isEveryWriteNoted, false);
  }
  // It walks what the search walks, the elements that show and the rows that each list draws: what it keeps holds from
  // the end of the comparison, whatever was inserted, taken out, freed, shown or hidden before, as a walk then finds.
  found->restart(nullptr, 0);
  const bool changed = checkDrawn<true>(root, isEveryWriteNoted, false);
  found->root = &root, found->stamp = epoch::now();
  return changed;
}

template <bool kKeepsFound>
bool ElementFrame::CheckSteps::checkDrawn(Object& element, bool& isEveryWriteNoted, bool isMarkedOnly,
                                          bool mayBeMoved) {
  FrameSlot& own = slot(element);
  bool compares = !isMarkedOnly || own.isWritten;
  const bool isWrittenBelow = own.isWrittenBelow;
  const bool isWrittenInOne = isWrittenBelow && !own.isWrittenInSeveral;
  own.isWritten = own.isWrittenBelow = own.isWrittenInSeveral = 0;
  // What is hidden or clear draws nothing, whatever its kind would draw from; nor is anything below it compared.
  const bool isShown = element.isPresent();
  std::span<const Owned> drawn;
  if (isShown && own.isGroup) drawn = static_cast<const Group&>(element).drawnChildren();
  // A group of the game's own that draws only some of its children, or drew only some when last compared, may draw
  // others after a write to one of them, as one that draws the first it shows: the children it draws are its own
  // state, compared wherever a write lies below it. A list says what it draws as it updates.
  if (!compares && isWrittenBelow && !own.isComparedEachFrame && isShown &&
      (!own.wasAllDrawn || drawn.size() != static_cast<const Group&>(element).children().size())) [[unlikely]] {
    compares = true;
  }
  if constexpr (kKeepsFound) {
    // It walks what each element draws; the search, what its rule reaches. Where the two part, as below a group of the
    // game's own that draws only some of its children, what it keeps is not what the search would, and the frame after
    // walks.
    Found& found = *foundNow;
    const std::span<const Owned> searched = SearchSteps::childrenSearched(element, isShown, [drawn] { return drawn; });
    found.offer(element, own.isComparedEachFrame, searched);
    if (searched.size() != drawn.size() || (!drawn.empty() && searched.data() != drawn.data())) [[unlikely]]
      found.isWhole = false;
  }
  bool childrenMarkedOnly = isMarkedOnly;
  if (compares) {
    childrenMarkedOnly =
        CompareSteps::compareOwn(element, isEveryWriteNoted, drawn, isShown, mayBeMoved) && isMarkedOnly;
  } else {
    own.hasChanged = 0;
  }
  if (!own.isGroup) {
    own.hasChangedBelow = 0;
    return own.hasChanged;
  }
  return CompareSteps::checkChildren<kKeepsFound>(element, isEveryWriteNoted, childrenMarkedOnly, isWrittenInOne,
                                                  drawn) ||
         own.hasChanged;
}

bool ElementFrame::EndsSteps::checkMarked(Object& element, bool& isEveryWriteNoted) {
  return CheckSteps::checkDrawn(element, isEveryWriteNoted, true);
}

bool ElementFrame::CompareSteps::compareOwn(Object& element, bool& isEveryWriteNoted, std::span<const Owned> drawn,
                                            bool isShown, bool mayBeMoved) {
  FrameSlot& own = slot(element);
  // A scroll view whose offsets alone were written since it was last compared, shown as then with all its children
  // drawn, knows its state from the one kept then: it changed as that says, and what lies below it was not written.
  if (mayBeMoved && isShown && own.wasShown && own.wasAllDrawn && own.addsDrawnState && own.notesWrites &&
      own.drawnState != 0 && own.isGroup && drawn.size() == static_cast<const Group&>(element).children().size())
      [[unlikely]] {
    if (const std::uint64_t moved = element.movedState(); moved != 0) {
      own.hasChanged = moved != own.drawnState;
      own.hasChangedOnlyMarked = 0;
      own.drawnState = moved;
      return true;
    }
  }
  DrawnState state;
  state.add(element.x, element.y);
  state.add(element.xScale, element.yScale);
  state.add(element.rotation, element.alpha);
  state.add(element.anchorX, element.anchorY);
  state.add(element.width_, element.height_);
  state.add(std::uint64_t{element.timesInserted()} << 8U | std::uint64_t{element.isVisible} << 2U |
            std::uint64_t{element.isWidthGiven_} << 1U | std::uint64_t{element.isHeightGiven_});
  bool isKnown = true;
  if (isShown) {
    isKnown = element.addDrawnState(state) && own.addsDrawnState;
    isEveryWriteNoted = isEveryWriteNoted && isKnown && own.notesWrites;
    if (own.isGroup) {
      // A child inserted, taken out or put elsewhere among those drawn.
      state.add(std::uint64_t{drawn.size()});
      for (const Owned& child : drawn) state.add(child.get());
    }
  }
  const std::uint64_t now = isKnown ? state.value() : 0;
  own.hasChanged = now == 0 || now != own.drawnState || state.isMarked();
  own.hasChangedOnlyMarked = now != 0 && now == own.drawnState;
  own.drawnState = now;
  if (own.keepsDrawn) [[unlikely]]
    element.keepDrawnState(state, isShown && isKnown && !state.isMarked());
  // Below what had not shown, writes were not looked for; nor below a group that draws only some of its children,
  // among which another may draw now, or that drew only some when last compared, as a list whose clip was just taken
  // away: the children it didn't draw then were not compared, whatever was written to them meanwhile.
  const bool isAllDrawn = own.isGroup && drawn.size() == static_cast<const Group&>(element).children().size();
  const bool isAllDrawnAsBefore = isAllDrawn && own.wasAllDrawn;
  const bool isMarkedOnlyBelow = !own.hasChanged || (own.wasShown && isAllDrawnAsBefore);
  // The elements that the search of writes walks may be others: it is kept as a walk would find it now.
  if (own.wasShown != isShown || (own.hasChanged && own.isGroup && !isAllDrawnAsBefore)) [[unlikely]] {
    epoch::happened(epoch::Event::shownChanged);
    // Not while a comparison of the whole tree keeps it anew (`root` is null meanwhile).
    if (const Found* found = foundNow; found && found->root) SearchSteps::keepSearchedAsShown(element);
  }
  own.wasShown = isShown;
  own.wasAllDrawn = isAllDrawn;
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

[[gnu::always_inline]] inline Object* ElementFrame::CompareSteps::childOnlyWritten(const Object& group,
                                                                                   std::span<const Owned> drawn,
                                                                                   std::size_t childCount) {
  const FrameSlot& own = slot(group);
  // A group that draws only some of its children draws the same ones where it rests as the frame before left it, as a
  // list that holds all its rows and draws those near its view.
  Object* const next = PastUnchanged::childOnWay(group, drawn);
  const bool isOnly = (!own.holdsKeeper || own.isOnWayAlone()) && next &&
                      (drawn.size() == childCount || (own.isComparedEachFrame && isRestingAsLeft(group))) &&
                      slot(*next).isMarked();
  return isOnly ? next : nullptr;
}

template <bool kKeepsFound>
bool ElementFrame::CompareSteps::checkChildren(Object& element, bool& isEveryWriteNoted, bool childrenMarkedOnly,
                                               bool isWrittenInOne, std::span<const Owned> drawn) {
  FrameSlot& own = slot(element);
  const auto& group = static_cast<const Group&>(element);
  // Where the writes lay below one child, that child is the one on the way, where the last frame found them: only it
  // is compared. What the others last found of themselves is left as it was.
  if (Object* const next =
          childrenMarkedOnly && isWrittenInOne ? childOnlyWritten(group, drawn, group.children().size()) : nullptr) {
    own.drawOnlyChildOnWay();
    own.hasChangedBelow = CheckSteps::checkDrawn(*next, isEveryWriteNoted, true);
    return own.hasChangedBelow;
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
    if (!childrenMarkedOnly || slot(child).isWritten || slot(child).isWrittenBelow) {
      const bool changed = CheckSteps::checkDrawn<kKeepsFound>(child, isEveryWriteNoted, childrenMarkedOnly);
      below |= changed;
      if (!changed && !childrenMarkedOnly && !slot(child).keepsDrawn) continue;
    } else {
      slot(child).hasChanged = slot(child).hasChangedBelow = 0;
      continue;
    }
    holdsKeeper |= slot(child).keepsDrawn != 0;
    changedFrom = std::min(changedFrom, index);
    changedTo = index + 1;
  }
  // Where all is compared, what is fitted to its siblings is compared again once they all are, where one of them
  // changed, and fitted again: it changed where it draws otherwise.
  if (own.holdsSiblingReader && below && foundNow && foundNow->comparing.isAll && !foundNow->comparing.isFittingAgain)
      [[unlikely]]
    CompareSteps::fitAgain(drawn, isEveryWriteNoted, changedFrom, changedTo);
  // What the search reaches below the children that it doesn't draw is kept as a walk finds it now: of a group that
  // draws only some of its children, which is compared wherever a write lies below it, as its comparison just found.
  if (!own.wasAllDrawn && !own.isComparedEachFrame && group.isPresent()) [[unlikely]]
    SearchSteps::keepSearchedUndrawn(group, drawn, !childrenMarkedOnly);
  // A child too far on for the field is stepped to from the first. No group holds 2^32 children.
  changedFrom = std::min(changedFrom, changedTo);
  own.changedFrom = changedFrom <= FrameSlot::kFarthestChanged ? static_cast<std::uint32_t>(changedFrom) : 0;
  own.changedTo = static_cast<std::uint32_t>(changedTo);
  own.holdsKeeper = holdsKeeper;
  own.hasChangedBelow = below;
  return below;
}

void ElementFrame::CompareSteps::fitAgain(std::span<const Owned> drawn, bool& isEveryWriteNoted,
                                          std::size_t& changedFrom, std::size_t& changedTo) {
  Comparing& comparing = foundKept().comparing;
  comparing.isFittingAgain = true;
  const struct Ended {
    Comparing& comparing;
    ~Ended() { comparing.isFittingAgain = false; }
  } ended{comparing};
  // Each is marked as to be compared until it is, so that a sibling's fit before that may ask it to fit again, as
  // where it was written; nothing else already compared in this frame is asked so.
  for (const Owned& child : drawn) {
    if (slot(*child).readsSiblings && !slot(*child).isGroup) slot(*child).isWritten = 1;
  }
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    Object& child = *drawn[index];
    FrameSlot& own = slot(child);
    if (!own.readsSiblings || own.isGroup) continue;
    own.isWritten = 0;
    if (!child.isPresent()) continue;
    const std::uint64_t first = own.drawnState;
    const std::uint32_t hasChanged = own.hasChanged, hasChangedOnlyMarked = own.hasChangedOnlyMarked;
    compareOwn(child, isEveryWriteNoted, {}, true);
    if (own.drawnState == first) {
      own.hasChanged = hasChanged, own.hasChangedOnlyMarked = hasChangedOnlyMarked;
      continue;
    }
    own.hasChanged = 1, own.hasChangedOnlyMarked = 0;
    changedFrom = std::min(changedFrom, index);
    changedTo = std::max(changedTo, index + 1);
  }
}

bool ElementFrame::CheckSteps::checkWritten(Object& root, bool& isEveryWriteNoted, const Object*& end,
                                            std::span<const void* const> places) {
  FrameSlot& own = slot(root);
  end = nullptr;
  if (!own.isWritten && !own.isWrittenBelow) {
    own.hasChanged = own.hasChangedBelow = 0;
    return false;
  }
  // Down the way that the writes lie on, as far as each group on it holds them below one child, which it holds as
  // checkDrawn would: a group not written is not compared, and one written is compared alone. None of them draws
  // otherwise where none changed.
  Object* at = &root;
  const Object* keeper = nullptr;
  bool isAsBefore = true, changed = false;
  for (;;) {
    if (!slot(*at).isGroup || !slot(*at).isWrittenBelow || slot(*at).isWrittenInSeveral || !at->isPresent()) {
      changed = CompareSteps::takeWrittenText(*at, places) || checkDrawn(*at, isEveryWriteNoted, true);
      break;
    }
    const auto& group = *static_cast<const Group*>(at);
    const std::span<const Owned> drawn = group.drawnChildren();
    // Unlike a way past unchanged groups, it goes on below a group written, which it compares alone, below one that
    // keeps what it drew, as a scroll view, and below a list at rest that draws some of its rows.
    Object* const next = CompareSteps::childOnlyWritten(*at, drawn, group.children().size());
    if (!next) {
      changed = checkDrawn(*at, isEveryWriteNoted, true);
      isAsBefore = false;
      break;
    }
    const bool isWritten = slot(*at).isWritten;
    slot(*at).isWritten = slot(*at).isWrittenBelow = 0;
    if (isWritten) {
      if (!CompareSteps::compareOwn(*at, isEveryWriteNoted, drawn, true, slot(*at).keepsDrawn)) {
        // Changed where what lies below may have changed otherwise than where written: all of it is compared.
        changed =
            CompareSteps::checkChildren<false>(*at, isEveryWriteNoted, false, true, drawn) || slot(*at).hasChanged;
        isAsBefore = false;
        break;
      }
      if (isAsBefore && slot(*at).hasChanged && slot(*at).keepsDrawn) keeper = at;
      isAsBefore = isAsBefore && !slot(*at).hasChanged;
    } else {
      slot(*at).hasChanged = 0;
    }
    slot(*at).drawOnlyChildOnWay();
    at = next;
  }
  // What lies above it changed in nothing of its own, or was compared: each has changed below it as it did.
  for (Object* below = at; below != &root;) {
    Group* above = below->parent_;
    slot(*above).hasChangedBelow = slot(*below).hasChanged || slot(*below).hasChangedBelow;
    changed = changed || slot(*above).hasChanged;
    below = above;
  }
  // It ends at the element written, not a group, where nothing on the way changed; or at the first on the way that
  // keeps what it drew, as a scroll view, where nothing above it changed: that draws whatever changed in it, its
  // content moved as the moved way moves it.
  if (isAsBefore && (slot(*at).isGroup ? slot(*at).keepsDrawn : !slot(*at).keepsDrawn)) {
    end = at;
  } else if (keeper) {
    end = keeper;
  }
  return changed;
}

bool ElementFrame::CompareSteps::takeWrittenText(Object& element, std::span<const void* const> places) {
  FrameSlot& own = slot(element);
  Found& found = foundKept();
  // Shown and compared as known, of a kind that notes its writes, and written alone where each place that the search
  // just made found it lies, as a countdown's text in a map whose offset was written too.
  if (places.empty() || own.isGroup || !own.isWritten || own.isWrittenBelow || !own.isKnownAsShown() ||
      !element.isPresent() || found.root == nullptr) {
    return false;
  }
  ScratchPlaces<const void*> taken(places.size());
  std::size_t owned = 0;
  // A countdown writes the same places in the same order as when they were found.
  for (std::size_t each = 0, next = 0; each < places.size(); ++each) {
    const std::size_t at = found.indexOf(places[each], next);
    if (at == found.places) return false;
    if (found.in[at] == &element) taken[owned++] = places[each];
    next = at + 1;
  }
  if (owned == 0 || !TextAlone::take(element, taken.first(owned))) return false;
  own.isWritten = own.isWrittenInSeveral = 0;
  return true;
}

bool ElementFrame::CheckSteps::checkWrittenIn(Object& root, std::span<const void* const> places, KeptWay& way,
                                              bool& isEveryWriteNoted, bool& hasChanged) {
  Found& found = foundKept();
  // As markWritten would find them: each where its last search found it, where nothing has changed since that would
  // move or hide what it found, and each list in the tree rests as the frame before left it; and drawn where the frame
  // before drew that element, on the canvas kept, which holds while nothing began or stopped showing.
  if (!way.end || places.empty() || !way.isCanvasKept() || !found.holdsAtRestFor(root)) return false;
  // A countdown writes the same places in the same order in each frame.
  const std::size_t inOrder = places.size() <= found.places ? places.size() : 0;
  std::size_t each = 0;
  while (each < inOrder && places[each] == found.place[each] && found.in[each] == way.end) ++each;
  // One found where it was written before lies elsewhere, as a text inside a view whose offset was written too.
  if (each < inOrder && places[each] == found.place[each]) {
    return CompareSteps::checkWrittenBelow(const_cast<Object&>(*way.end), places, each, isEveryWriteNoted, hasChanged);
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
  if (TextAlone::take(end, places)) {
    // Where it drew nothing in the frame before, on the canvas kept for it, and draws nothing on that canvas now, the
    // frame is the one before.
    if (slot(end).drawnCount == 0 && way.isCanvasKept() &&
        end.drawsNothingOn(way.canvas->record(), way.drewNothingIn == way.list)) {
      slot(end).hasChanged = 0;
      hasChanged = false;
      way.drewNothingIn = way.list;
      return true;
    }
    way.drewNothingIn = 0;
    hasChanged = true;
    return true;
  }
  slot(end).isWritten = 1;
  hasChanged = checkDrawn(end, isEveryWriteNoted, true, true);
  return true;
}

bool ElementFrame::CompareSteps::checkWrittenBelow(Object& group, std::span<const void* const> places,
                                                   std::size_t ownFirst, bool& isEveryWriteNoted, bool& hasChanged) {
  FrameSlot& own = slot(group);
  Found& found = foundKept();
  if (!own.isGroup || !own.keepsDrawn || !group.isPresent() || own.isWritten || own.isWrittenBelow) return false;
  // Each place where the last search found it, in this group or in one element below it.
  ScratchPlaces<const void*> taken(places.size());
  std::size_t owned = 0;
  bool isOwnWritten = ownFirst != 0;
  Object* below = nullptr;
  for (std::size_t each = ownFirst, next = ownFirst; each < places.size(); ++each) {
    const void* const place = places[each];
    const std::size_t at = found.indexOf(place, next);
    if (at == found.places) return false;
    next = at + 1;
    Object* const in = found.in[at];
    if (in == &group) {
      isOwnWritten = true;
      continue;
    }
    if (!in || (below && in != below)) return false;
    below = in;
    taken[owned++] = place;
  }
  // Shown and compared as known, of a kind that notes its writes, at the end of the way past unchanged groups that
  // each group from here down to it walked when last compared.
  if (!below || slot(*below).isGroup || !slot(*below).isKnownAsShown() || slot(*below).isWritten ||
      !below->isPresent()) {
    return false;
  }
  for (const Object* on = below; on != &group;) {
    const Group* above = on->parent_;
    if (!above || slot(*above).holdsSiblingReader) return false;
    // The view it starts from, which keeps what it drew and is compared below as written, need only draw all its
    // children and the one on the way alone; each group between passes unchanged, and showed in the frame before. None
    // of them was written.
    const std::span<const Owned> drawn = above->drawnChildren();
    const Object* const next = above != &group ? PastUnchanged::next(*above, drawn)
                               : slot(*above).isOnWayAlone() && drawn.size() == above->children().size()
                                   ? PastUnchanged::childOnWay(*above, drawn)
                                   : nullptr;
    if (next != on || !above->isPresent() || slot(*above).isWritten || (above != &group && !slot(*above).wasShown)) {
      return false;
    }
    on = above;
  }
  // Its own state, where its own places were written, as checkWritten compares it: where what lies below may have
  // changed otherwise than where written, all of it is compared, the element's text as written with it.
  if (isOwnWritten) {
    const std::span<const Owned> drawn = static_cast<const Group&>(group).drawnChildren();
    if (!compareOwn(group, isEveryWriteNoted, drawn, true, true)) {
      hasChanged = checkChildren<false>(group, isEveryWriteNoted, false, true, drawn) || own.hasChanged;
      return true;
    }
  } else {
    own.hasChanged = 0;
  }
  bool changed = true;
  if (!TextAlone::take(*below, taken.first(owned))) {
    slot(*below).isWritten = 1;
    changed = CheckSteps::checkDrawn(*below, isEveryWriteNoted, true);
  }
  for (Object* on = below; on != &group;) {
    Group* above = on->parent_;
    slot(*above).hasChangedBelow = changed;
    if (above != &group) slot(*above).hasChanged = 0;
    on = above;
  }
  hasChanged = changed || own.hasChanged;
  return true;
}

}  // namespace display
