// Which element holds each place written, by the rule of display/writtenPlaces.hpp among those compared, as a frame
// finds and keeps them for the frames after that write the same places.
#include "display/writtenPlaces.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <typeinfo>
#include <utility>

#include "display/elementFrame.hpp"
#include "display/epoch.hpp"
#include "display/field.hpp"
#include "display/foundView.hpp"
#include "display/group.hpp"
#include "display/object.hpp"
#include "display/placesFound.hpp"
#include "display/placesRoom.hpp"
#include "display/searchSteps.hpp"
#include "display/siblingReaders.hpp"
#include "display/whereFound.hpp"

namespace display {

/// Kept apart from the thread's own storage, as the writes taken are.
constinit thread_local Found* foundNow = nullptr;
namespace {
thread_local std::unique_ptr<Found> foundOwned;
}  // namespace

Found& makeFound() {
  foundOwned = std::make_unique<Found>();
  foundNow = foundOwned.get();
  return *foundNow;
}

FoundView FoundView::atRestFor(const Object& top) {
  WhereFound& found = foundKept();
  const std::size_t places = found.holdsAtRestFor(top) ? found.places : 0;
  return {found, found.place.data(), found.in.data(), found.endAt.data(), places, &found.looked};
}

std::size_t FoundView::lookFor(const void* at, std::size_t from) { return found_->lookFor(at, from); }

namespace {

/// The sizes of the kinds made, of which a game has a few dozen: past the table's end, kinds go unnoted.
struct KindBytes {
  static constexpr std::size_t kKinds = 256;
  std::mutex lock;
  std::size_t kinds = 0;
  const std::type_info* kind[kKinds] = {};
  std::size_t bytes[kKinds] = {};
};
KindBytes& kindBytesNoted() {
  static KindBytes noted;
  return noted;
}

}  // namespace

void noteKindBytes(const std::type_info& kind, std::size_t bytes) {
  KindBytes& noted = kindBytesNoted();
  const std::scoped_lock lock(noted.lock);
  if (noted.kinds == KindBytes::kKinds || std::find_if(noted.kind, noted.kind + noted.kinds, [&](const auto* each) {
                                            return *each == kind;
                                          }) != noted.kind + noted.kinds) {
    return;
  }
  noted.kind[noted.kinds] = &kind;
  noted.bytes[noted.kinds++] = bytes;
}

std::size_t kindBytes(const std::type_info& kind) {
  KindBytes& noted = kindBytesNoted();
  const std::scoped_lock lock(noted.lock);
  for (std::size_t each = 0; each < noted.kinds; ++each) {
    if (*noted.kind[each] == kind) return noted.bytes[each];
  }
  return 0;
}

namespace {
/// The slot of `byPlace`, of `mask` + 1 slots, that a place's address leads to: the highest bits of it times a
/// constant of mixed bits.
std::size_t slotOf(const void* place, std::size_t mask) {
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(place) * 0x9E3779B97F4A7C15ULL >>
                                  (64 - std::popcount(mask)));
}
constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};
}  // namespace

std::size_t WhereFound::lookFor(const void* at, std::size_t from) {
  if (places > kWalkedMost) {
    // The places added since the table was made go into it, where it has room for them at half full at most; else it
    // is made anew, a quarter full.
    if (indexed == 0 || 2 * places > byPlace.size()) {
      byPlace.assign(std::bit_ceil(4 * places), kNoIndex);
      indexed = 0;
    }
    const std::size_t mask = byPlace.size() - 1;
    for (; indexed < places; ++indexed) {
      std::size_t slot = slotOf(place[indexed], mask);
      while (byPlace[slot] != kNoIndex) slot = (slot + 1) & mask;
      byPlace[slot] = static_cast<std::uint32_t>(indexed);
    }
    for (std::size_t slot = slotOf(at, mask);; slot = (slot + 1) & mask) {
      ++looked;
      const std::uint32_t index = byPlace[slot];
      if (index == kNoIndex) return places;
      if (place[index] == at) return index;
    }
  }
  from = std::min(from, places);
  for (std::size_t step = 0; step < places; ++step) {
    const std::size_t index = from + step < places ? from + step : from + step - places;
    if (place[index] == at) {
      looked += step + 1;
      return index;
    }
  }
  looked += places;
  return places;
}

bool isTextTakenInPlace(const Object& element, const void* place) {
  if (element.asGroup()) return false;
  const Object::SizeKeepingWrites text = element.sizeKeepingWrites();
  return text.place == place && text.isAsCompared;
}

bool isWrittenOnlyOutside(const Object& element, std::uint64_t since, bool letsTextsInPlace) {
  Found* const found = foundNow;
  if (!found || !found->holds()) return false;
  const Object* root = &element;
  while (const Object* above = root->parent()) root = above;
  const int most = countPlacesWritten(since);
  // A place that the search didn't reach is taken to lie in an element that it reached, which may be outside
  // `element` where the place is below it: below `element` where the search no longer reaches it, as once a group
  // above it was hidden, or below a hidden child that it goes on to, as a list's row, none is known to lie outside.
  if (!found->holdsFor(*root) || !found->owners.keeps(&element) || found->goesOnToHidden(element) || most <= 0) {
    return false;
  }
  ScratchPlaces<const void*> places(static_cast<std::size_t>(most));
  const int written = placesWritten(since, places.first(static_cast<std::size_t>(most)));
  for (std::size_t each = 0, next = 0; each < static_cast<std::size_t>(std::max(written, 0)); ++each) {
    std::size_t at = found->indexOf(places[each], next);
    if (at == found->places && found->findAnew(places[each])) at = found->places - 1;
    if (at == found->places || !found->in[at]) return false;
    next = at + 1;
    // A text's writes all lie after the comparison that its size is as, where one count at most was taken since
    // `since`: the frame's comparison after it, or the count that asks this.
    if (letsTextsInPlace && writes::count <= since + 1 && isTextTakenInPlace(*found->in[at], places[each])) continue;
    for (const Object* in = found->in[at]; in; in = in->parent()) {
      if (in == &element) return false;
    }
  }
  return written > 0;
}

void noteRestingAsLeft(const Object& element, LibraryRole /*key*/) {
  Found* const found = foundNow;
  if (!found) return;
  for (std::size_t each = 0; each < found->eachFrame; ++each) {
    if (found->comparedEachFrame[each] == &element) found->resting |= std::uint64_t{1} << each;
  }
}

void Found::keepSearchedOf(std::size_t index, const Object& element, std::span<const Owned> searched) {
  const Group* const group = element.asGroup();
  keepSearched(index, searched, group ? group->children() : std::span<const Owned>());
}

bool heldPlaces::holds(const Object& element, const void* place) {
  const std::size_t bytes = kindBytes(typeid(element));
  return bytes == 0 || holds(&element, bytes, place);
}

std::span<const Owned> ElementFrame::SearchSteps::childrenReached(Found& found, const Object& element) {
  const Group* const group = element.asGroup();
  if (!group || !found.owners.keeps(&element)) return {};
  const std::span<const Owned> children = group->children();
  if (slot(element).isComparedEachFrame) {
    const std::size_t index = found.indexOfEachFrame(element);
    if (index == found.eachFrame || found.searchedTo[index] > children.size()) {
      found.isWhole = false;
      return {};
    }
    return children.subspan(found.searchedFrom[index], found.searchedTo[index] - found.searchedFrom[index]);
  }
  return children.empty() || !found.owners.keeps(children.front().get()) ? std::span<const Owned>() : children;
}

template <class Element, class Visit>
void ElementFrame::SearchSteps::walkSearched(Element& element, const Visit& visit) {
  heldPlaces::walk<Element>(
      element, [](const Object& each) { return childrenSearched(each); }, visit);
}

void ElementFrame::SearchSteps::forgetSearched(Found& found, Object& element) {
  heldPlaces::walk<Object>(
      element, [&found](const Object& each) { return childrenReached(found, each); },
      [&found](Object& each, std::span<const Owned> /*below*/) {
        if (!found.owners.keeps(&each)) return;
        found.owners.forget(&each);
        ++found.looked;
        if (!slot(each).isComparedEachFrame) return;
        if (const std::size_t index = found.indexOfEachFrame(each); index < found.eachFrame) found.dropEachFrame(index);
      });
}

void ElementFrame::SearchSteps::offerSearched(Found& found, Object& element) {
  walkSearched(element, [&found](Object& each, std::span<const Owned> searched) {
    const bool isEachFrame = slot(each).isComparedEachFrame;
    if (const std::size_t index = isEachFrame ? found.indexOfEachFrame(each) : found.eachFrame;
        index < found.eachFrame) {
      found.owners.offer(&each);
      ++found.looked;
      found.keepSearchedOf(index, each, searched);
    } else {
      found.offer(each, isEachFrame, searched);
    }
  });
}

void ElementFrame::SearchSteps::keepSearchedAsShown(Object& element) {
  Found* const found = foundNow;
  // None kept; or kept anew by the comparison of the whole tree in progress, as it goes (`root` is null meanwhile); or
  // no longer holding, where the next frame walks; or of another tree, or below what the walk doesn't reach.
  if (!found || !found->root || !found->holds() || !found->owners.keeps(&element)) return;
  // A child of one compared in every frame, as a list's row, shown or hidden among those the walk goes on to.
  if (const Group* above = element.parent(); above && slot(*above).isComparedEachFrame) {
    if (const std::size_t index = found->indexOfEachFrame(*above); index < found->eachFrame) {
      found->noteHidden(index, childrenReached(*found, *above));
    }
  }
  const Group* const group = element.asGroup();
  if (!group) return;
  // What the walk went on to before, and what it goes on to now.
  const std::span<const Owned> before = childrenReached(*found, element), now = childrenSearched(element);
  if (!found->isWhole) return;
  if (slot(element).isComparedEachFrame) {
    found->keepSearched(found->indexOfEachFrame(element), now, group->children());
    if (!found->isWhole) return;
  }
  const auto isIn = [](const Owned& child, std::span<const Owned> among) {
    return &child >= among.data() && &child < among.data() + among.size();
  };
  bool changed = false;
  for (const Owned& child : before) {
    if (isIn(child, now)) continue;
    forgetSearched(*found, *child);
    changed = true;
  }
  for (const Owned& child : now) {
    if (isIn(child, before)) continue;
    offerSearched(*found, *child);
    changed = true;
  }
  if (!changed) return;
  found->forgetPlaces();
  ++(before.empty() ? found->keptAcross.shown : now.empty() ? found->keptAcross.hidden : found->keptAcross.otherRows);
}

void ElementFrame::SearchSteps::keepSearchedUndrawn(const Group& group, std::span<const Owned> drawn, bool isWhole) {
  // The search goes on to every child of a group not compared in every frame, drawn or not, and below each as it shows
  // (childrenSearched); the comparison, to those it draws. Below one that it doesn't draw, a child shown or hidden, and
  // what it holds, changes what the search reaches as it would where drawn, and is kept so here: the frame after finds
  // its writes as a walk does. The marks cleared are of writes that draw nothing, which a child that draws again is
  // compared whole for, as the group draws others.
  struct Keeps {
    bool isWhole;
    void operator()(Object& element) const {
      FrameSlot& own = slot(element);
      const bool isBelow = isWhole || own.isWrittenBelow;
      own.isWritten = own.isWrittenBelow = own.isWrittenInSeveral = 0;
      if (!own.isGroup) return;
      // As the comparison keeps it, so that the one that finds it shown or hidden once it draws again keeps the search
      // by what it found here, as it now stands.
      own.wasShown = element.isPresent();
      keepSearchedAsShown(element);
      if (!isBelow) return;
      for (const Owned& child : static_cast<const Group&>(element).children()) {
        if (isWhole || slot(*child).isMarked()) (*this)(*child);
      }
    }
  } const keeps{isWhole};
  for (const Owned& child : group.children()) {
    if (&child >= drawn.data() && &child < drawn.data() + drawn.size()) continue;
    if (isWhole || slot(*child).isMarked()) keeps(*child);
  }
}

void ElementFrame::SearchSteps::elementsSearched(const Object& top, std::vector<const Object*>& into) {
  walkSearched(top, [&into](const Object& element, std::span<const Owned> /*below*/) { into.push_back(&element); });
}

bool ElementFrame::SearchSteps::isHeldInSearch(const Object& top, const void* place) {
  bool isHeld = false;
  walkSearched(top, [&isHeld, place](const Object& element, std::span<const Owned> /*below*/) {
    const std::size_t bytes = kindBytes(typeid(element));
    isHeld = isHeld || (bytes != 0 && heldPlaces::holds(&element, bytes, place));
  });
  return isHeld;
}

void ElementFrame::SearchSteps::findWritten(Object& root, heldPlaces::Nearest<Object>& nearest) {
  Found& found = foundKept();
  walkSearched(root, [&found, &nearest](Object& element, std::span<const Owned> searched) {
    nearest.offer(element);
    // A list, or any kind that draws from what no write to it notes, as one that reads other elements.
    const bool isEachFrame = slot(element).isComparedEachFrame;
    found.offer(element, isEachFrame, searched);
    if (isEachFrame) markWritten(element);
  });
}

void ElementFrame::SearchSteps::markWritten(Object& element) {
  FrameSlot& record = slot(element);
  // Up to the first that was marked already, above which all are; each notes whether writes lie below more than one of
  // its children.
  bool isMarked = record.isWritten || record.isWrittenBelow;
  record.isWritten = 1;
  for (Object* object = &element; !isMarked;) {
    Group* above = object->parent();
    if (!above) break;
    isMarked = slot(*above).isWritten || slot(*above).isWrittenBelow;
    if (slot(*above).isWrittenBelow) slot(*above).isWrittenInSeveral = 1;
    // What is fitted to its siblings is written with each of them, the first time that a write lies below this group.
    if (slot(*above).holdsSiblingReader && !slot(*above).isWrittenBelow) [[unlikely]]
      SiblingReaders::mark(*above);
    slot(*above).isWrittenBelow = 1;
    object = above;
  }
}

void ElementFrame::SearchSteps::markWritten(Object& root, std::span<const void* const> places) {
  Found& found = foundKept();
  ++found.comparing.pass;
  // The places of a countdown's text, written again in each frame, were found before; one that was not is found among
  // the elements that the search walked, by where they begin, while they are those it would walk now. Where one lies
  // beyond their reach, those marked so far are marked as the search would mark them, and one walk finds them all.
  if (found.holdsFor(root)) {
    // Where each of those found anew lies is what the walk would find where the elements are those it walked, as the
    // random frames check; the tree as it stands may show or hide one since by a write, which the comparison finds.
    // Many places that none found before, as the first frame that writes every text of a screen of timers, cost more
    // to find one by one than one walk that finds them all: the walk finds them where those left could take more steps
    // than it, or once those found anew took as many.
    const std::uint64_t walksAt = found.looked + found.owners.size();
    std::size_t marked = 0, firstAnew = places.size();
    ScratchPlaces<std::size_t> foundAt(places.size());
    for (std::size_t next = 0; marked < places.size(); ++marked) {
      std::size_t at = found.indexOf(places[marked], next);
      if (at == found.places) {
        if ((firstAnew == places.size() && (places.size() - marked) * Found::kStepsAnew > found.owners.size()) ||
            found.looked > walksAt || !found.findAnew(places[marked])) {
          break;
        }
        at = found.places - 1;
        firstAnew = std::min(firstAnew, marked);
      }
      if (Object* in = found.in[at]) markWritten(*in);
      foundAt[marked] = at;
      next = at + 1;
    }
    if (marked == places.size()) {
      // Those compared in every frame are compared too, but for those at rest as the frame before left them.
      for (std::size_t each = 0; each < found.eachFrame; ++each) {
        if (!found.isAtRest(each)) markWritten(*found.comparedEachFrame[each]);
      }
      // The places are kept in the order this frame wrote them, as a walk keeps them, so that the frames after that
      // write them so find each where the one before it leads.
      if (firstAnew < places.size()) found.keepInOrder(places, foundAt.first(places.size()));
      found.isAskedSinceKept = true;
      return;
    }
  }
  found.restart(&root, epoch::now());
  found.isAskedSinceKept = true;
  heldPlaces::Nearest<Object> nearest(places);
  findWritten(root, nearest);
  nearest.finish();
  for (std::size_t each = 0; each < places.size(); ++each) {
    Object* const in = nearest.of(each);
    // A place that the one found doesn't hold lies in none of those searched.
    assert((in && heldPlaces::holds(*in, places[each])) || !isHeldInSearch(root, places[each]));
    if (in) markWritten(*in);
    found.add(places[each], in);
  }
}

}  // namespace display
