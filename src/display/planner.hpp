#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "display/artStamps.hpp"
#include "display/canvas.hpp"
#include "display/canvasRecord.hpp"
#include "display/checkSteps.hpp"
#include "display/elementFrame.hpp"
#include "display/endsSteps.hpp"
#include "display/epoch.hpp"
#include "display/field.hpp"
#include "display/frameWay.hpp"
#include "display/group.hpp"
#include "display/keptEnds.hpp"
#include "display/keptPlaces.hpp"
#include "display/keptWay.hpp"
#include "display/object.hpp"
#include "display/placesFound.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/searchSteps.hpp"
#include "display/values.hpp"

namespace display {

/// Chooses the way each frame of a stage takes, from what the frames before kept, as the frame goes through its phases
/// (update, compare, draw), and counts the way it took. It keeps what a frame leaves for the next: what it was drawn
/// for, what its comparison took in, the way to its writes and the ends that a patched frame kept.
///
/// Its parts are defined inline, below: a stage's frame calls each once, and a still frame, of some 150 instructions,
/// would take a third more with a call apiece.
class Planner {
 public:
  /// What the planner found of the frame being made, phase by phase: each part is set by the phase that finds it,
  /// before any later one reads it.
  struct Frame {
    /// When the art that the frame is drawn for was known (artNow).
    epoch::Stamp artAt;
    /// Whether every write since the frame before was noted, and no art was loaded or dropped.
    bool isEveryChangeNoted;
    /// Whether its update is passed over; whether it is drawn on the screen and art of the frame before.
    bool isPassedOver, isScreenAsBefore;
    /// Whether the comparison found the writes along the way kept, or at the ends kept.
    bool isAlongWay, isAtEnds;
    /// The writes that the update passed over has, in `places_`, or -1; and those since the frame before, known.
    int idle, written;
    /// The element, not a group, that the writes lay in, where the comparison found one.
    const Object* end;
  };

  /// What a frame's way of drawing is chosen from: what its comparison found, and, once a way that patches was tried,
  /// whether the patcher patched.
  struct Evidence {
    /// Whether the frame is drawn on the screen and art of the frame before.
    bool isScreenAsBefore = false;
    /// Whether every write since the frame before is of a known place (Frame::written).
    bool isEveryPlaceKnown = false;
    /// Whether the comparison found the writes along the way kept, or at the ends kept.
    bool isAlongWay = false, isAtEnds = false;
    /// Whether a way that patches was tried, and whether it patched the frame before.
    bool isPatchTried = false, isPatched = false;
    /// Whether, tried, the ends kept were refused, as one drew another count of commands than before.
    bool areEndsRefused = false;
  };
  /// The way of drawing that a frame of `evidence` takes, and nothing else: where the writes can be told on the
  /// screen and art of the frame before, a way that patches, the least work first, and where the ends were refused
  /// the walk down to what changed; where the patch was tried and could not tell the runs of the frame before, or the
  /// screen or art is another, drawn anew from nothing; otherwise drawn anew, copying what changed in nothing.
  static constexpr FrameWay choose(const Evidence& evidence) {
    if (evidence.isPatchTried && !evidence.isPatched) return FrameWay::drawnAnew;
    if (evidence.isScreenAsBefore && evidence.isEveryPlaceKnown) {
      if (evidence.isAlongWay) return FrameWay::drawnAlone;
      return evidence.isAtEnds && !evidence.areEndsRefused ? FrameWay::drawnAtEnds : FrameWay::patched;
    }
    return evidence.isScreenAsBefore ? FrameWay::copied : FrameWay::drawnAnew;
  }

  /// Before the update: whether the tree, left quiet by the update before, on the screen and art it drew, may be passed
  /// over, as it may where nothing was written since but what the frame before drew alone or at its ends, taken in
  /// place, or the offsets of the view it drew alone left at rest by `scrollTo` (FrameWay::passedOver).
  void passOver(Frame& frame, Vec size);
  /// As the update begins: not quiet till one that ends says so, and no object compared in every frame at rest till
  /// its own update says so (Found::resting).
  void updating() {
    isQuiet_ = false;
    if (foundNow) foundNow->resting = 0;
  }
  /// As it ended: whether it left the tree quiet, and the art that the frame is drawn for.
  void updated(Frame& frame, bool isLeftQuiet);
  /// Compares the tree with what the frame before drew from, only where the writes since lay where they can be told:
  /// along the way kept, at the ends kept, where they were marked, or else everywhere. Gives whether the frame before
  /// stands as it is (FrameWay::still, FrameWay::unchanged).
  bool compare(Group& root, Frame& frame, Vec size);
  /// The way to draw a frame that changed, as `choose` finds it from what the comparison found; and a list of commands
  /// begun for it.
  FrameWay plan(const Frame& frame);
  /// Of a way that patches, tried: the way the frame takes, as `choose` finds it now that it knows whether the patcher
  /// patched the frame before, and whether it refused the ends kept (Patcher::wereEndsRefused).
  FrameWay patched(const Frame& frame, FrameWay way, bool isPatched, bool areEndsRefused);
  /// Of a way that draws anew: the canvas that the tree draws the frame on, into `making`, emptied first, copying from
  /// `before`, the frame before, where the way says.
  Canvas canvasAnew(FrameWay way, DrawList& making, const DrawList& before, Box screen);
  /// As the frame is given: counts the way it took, and keeps what it was drawn for.
  void present(FrameWay way, const Frame& frame, Vec size);

  /// Whether what the next frame draws may differ from the frame given last though every rule is kept: no frame was
  /// given yet, or a write was noted on the thread since that frame compared its tree, art was loaded or dropped since,
  /// or the screen is of another size. Read without taking the count of writes, as a frame would.
  bool mayDrawOtherwiseSinceFrame(Vec size) const {
    return !isDrawn_ || !isSameSize(drawnSize_, size) || !isArtAsAt(drawnAt_) || writes::noted != 0 ||
           writes::count != comparedWrites_;
  }

  KeptWay& keptWay() { return way_; }
  KeptEnds& keptEnds() { return ends_; }
  ListsMade& lists() { return lists_; }
  const FrameWays& waysTaken() const { return ways_; }

 private:
  /// Whether the frame before, patched, kept the canvas that it drew the element at the end of its way on (`way_`),
  /// in the list it made: a frame of writes in that element alone may draw it alone there.
  bool isWayKept() const { return way_.isKeptIn(lists_.before); }
  /// And the element at its end lies in the tree still, as it does while no write of an unknown place was taken since
  /// that frame kept it, as an element taken out notes one.
  bool isWayEndInTree() const { return isWayKept() && way_.isEndInTree(); }
  /// Whether the frame before, patched, kept the elements that it drew anew (`ends_`), in the list it made: a frame of
  /// writes in two or more of them may draw them alone, each on its canvas.
  bool areEndsKept() const { return ends_.isKeptIn(lists_.before); }
  /// And all of them, each lying in the tree still, as the end of the way does.
  bool areEndsInTree() const { return areEndsKept() && ends_.areInTree(); }
  /// And each of them may be drawn on its canvas kept still, as the ends' comparison takes them.
  bool areEndsDrawable() const { return areEndsKept() && ends_.areCanvasesKept(); }
  /// Whether the writes noted since the frame before compared its tree were all of the text that it patched alone, at
  /// the end of its way (`way_`, an element, not a group), each text set taken in place as wide as it was then: where
  /// the tree was left quiet, its update would do nothing.
  bool areWritesIdle() const;
  /// The same, where they were all of texts that the frame before drew anew, each where `ends_` kept its canvas, each
  /// text set taken in place as wide as it was then, as a screen of several timers writes them.
  bool areWritesIdleAtEnds() const;
  /// The scroll view at the end of its way (`way_`, a view of the library's own, updated as any is), where the writes
  /// noted since the frame before compared its tree were all of that view's offsets, by `scrollTo` where it left the
  /// view at rest: where the tree was left quiet, its update would do nothing but take that rest (ScrollView::
  /// restWhereScrolled). None otherwise.
  ScrollView* viewLeftByScrollTo() const;
#ifndef NDEBUG
  /// Of a build with checks, where a frame compared only what was written: that no place written lies below an object
  /// compared in every frame whose update said it rests, but a text taken in place, as what that frame took stands on
  /// (Found::resting). One of its own, as the place a list gives a list among its rows, is compared as its own.
  static void checkWrittenOutsideResting(std::span<const void* const> places) {
    Found* const found = foundNow;
    if (!found || found->isUpdatePassedOver) return;
    // What the search looks at stays as the frame's own steps left it.
    const std::uint64_t looked = found->looked;
    for (std::size_t each = 0; each < found->eachFrame; ++each) {
      if ((found->resting >> each & 1U) == 0) continue;
      for (std::size_t next = 0; const void* place : places) {
        const std::size_t at = found->indexOf(place, next);
        next = at < found->places ? at + 1 : 0;
        const Object* const in = at < found->places ? found->in[at] : nullptr;
        assert(!ElementFrame::SearchSteps::isHeldInSearch(*found->comparedEachFrame[each], place) ||
               in == found->comparedEachFrame[each] || (in && isTextTakenInPlace(*in, place)));
      }
    }
    found->looked = looked;
  }
#endif
  /// How many elements there are from `element` down.
  [[gnu::noinline, gnu::cold]] static std::size_t elementsFrom(const Object& element) {
    std::size_t elements = 1;
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) elements += elementsFrom(*child);
    }
    return elements;
  }
  /// What `frame` gives `choose`, where the patcher patched or not (`isPatched`) after a way that patches was tried.
  static Evidence evidenceOf(const Frame& frame, std::optional<bool> isPatched = std::nullopt,
                             bool areEndsRefused = false) {
    return {.isScreenAsBefore = frame.isScreenAsBefore,
            .isEveryPlaceKnown = frame.written >= 0,
            .isAlongWay = frame.isAlongWay,
            .isAtEnds = frame.isAtEnds,
            .isPatchTried = isPatched.has_value(),
            .isPatched = isPatched.value_or(false),
            .areEndsRefused = areEndsRefused};
  }
  /// The sizes compared as bits, which for sides that are finite and positive is as numbers.
  static bool isSameSize(Vec one, Vec other) {
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
  }

  /// The places written since the frame before, where they are known (Frame::idle, Frame::written), in room that
  /// grows with them, at `placesAt_`.
  KeptPlaces places_;
  const void** placesAt_ = nullptr;
  /// Numbers each list of commands that any stage makes on any thread.
  static inline std::atomic<std::uint64_t> listsMade_{0};
  /// What the last patched frame kept of the way to its writes, where they lay in one element.
  KeptWay way_;
  /// What the last patched frame kept of the elements it drew anew, where it walked down to them (KeptEnds).
  KeptEnds ends_;
  /// The list in the frame before, and the one being made (ListsMade).
  ListsMade lists_;
  /// What the frame before was drawn for; `isDrawn_` is false until there is one, or while one is compared or made.
  bool isDrawn_ = false;
  Vec drawnSize_;
  epoch::Stamp drawnAt_ = 0;
  /// The writes noted (display/field.hpp) when the last frame's tree was compared, and whether every object shown then
  /// was of a kind that notes its writes: while both hold, and the screen is as before, nothing has changed.
  std::uint64_t comparedWrites_ = 0;
  bool isEveryWriteNoted_ = false;
  /// Whether the last update left the tree quiet (FrameCount::isLeftQuiet), which the frames that pass over it keep.
  bool isQuiet_ = false;
  FrameWays ways_;
};

[[gnu::always_inline]] inline bool Planner::areWritesIdle() const {
  // Only the text at the end of the way that the frame before patched, each text set taken in place since that frame
  // compared it.
  const writes::Noted noted = writes::noted;
  if (noted == writes::kUnknown || !isWayEndInTree() || ElementFrame::of(*way_.end).isGroup) {
    return false;
  }
  const Object::SizeKeepingWrites text = way_.end->sizeKeepingWrites();
  if (!text.place || !text.isAsCompared) return false;
  return std::ranges::all_of(std::span(writes::places, noted), [&](const void* place) { return place == text.place; });
}

// Inline, as the update may ask it before any frame: a call of it costs every frame a few instructions.
[[gnu::always_inline]] inline bool Planner::areWritesIdleAtEnds() const {
  // A screen of timers writes its texts in the order they draw, or in runs of it: each is looked for from the end
  // after the last one found on.
  const writes::Noted noted = writes::noted;
  if (noted == 0 || noted == writes::kUnknown || !areEndsInTree()) {
    return false;
  }
  const std::span<const KeptEnds::End> kept = ends_.ends;
  // Whether `place` is the text of an end, taken in place as wide as it was: looked for from the end at `next` on,
  // which it leaves at the end after it.
  auto isIdleAt = [kept](const void* place, std::size_t& next) {
    Object::SizeKeepingWrites text;
    if (next < kept.size()) text = kept[next].element->sizeKeepingWrites();
    if (text.place != place) {
      std::size_t looked = 0;
      for (; looked < kept.size(); ++looked) {
        next = next + 1 < kept.size() ? next + 1 : 0;
        text = kept[next].element->sizeKeepingWrites();
        if (text.place == place) break;
      }
      if (looked == kept.size()) return false;
    }
    if (!text.isAsCompared || ElementFrame::of(*kept[next].element).isGroup) return false;
    ++next;
    return true;
  };
  // A frame that writes other fields after its texts, as the other fields of the buildings whose names count down,
  // is told by its last write, before each text is looked for.
  const std::span<const void* const> places(writes::places, noted);
  std::size_t next = kept.size() - 1;
  if (!isIdleAt(places.back(), next)) return false;
  next = 0;
  return std::ranges::all_of(places, [&](const void* place) { return isIdleAt(place, next); });
}

[[gnu::always_inline]] inline ScrollView* Planner::viewLeftByScrollTo() const {
  // Only a view's own offsets note its own address; its fields note theirs. The end lies in the tree, which is known
  // before it is read. A kind of the game's own, or a list, updates otherwise.
  const writes::Noted noted = writes::noted;
  const Object* end = way_.end;
  if (noted == writes::kUnknown || !isWayEndInTree() || !ElementFrame::of(*end).keepsDrawn ||
      !ElementFrame::of(*end).updatesQuietly) {
    return nullptr;
  }
  // Its offsets, as `scrollTo` notes them, after nothing or the text at the end of its way: the view tells the rest
  // (ScrollView::restWhereScrolled).
  if (noted == 0 || (writes::places[0] != end && (noted < 2 || writes::places[1] != end))) return nullptr;
  // Only a scroll view keeps what it drew.
  return const_cast<ScrollView*>(static_cast<const ScrollView*>(end));
}

[[gnu::always_inline]] inline void Planner::passOver(Frame& frame, Vec size) {
  // Art loaded or dropped since the last frame changes the sizes that the tree measures, though nothing was written:
  // its update takes nothing as the last frame left it, as a view at rest its range. (A picture that turned into a
  // stand-in keeps its size.)
  const epoch::Stamp artAt = artNow();
  frame.isEveryChangeNoted = isEveryWriteNoted_ && epoch::holds(drawnAt_, epoch::dependsOn::kArtMeasured);
  // A tree that the last update left quiet, on the screen and art it drew, where nothing was written since but, at
  // most, the text that the frame before patched alone, taken in place as wide as it was, as a countdown in a map at
  // rest, is passed over: time passes it by. So is one where only `scrollTo` wrote since, the offsets of the view that
  // the frame before drew alone, leaving it at rest, as a view that goes to and fro: that view takes the rest, as its
  // update would. Where it is, the art is known at once; otherwise as the update leaves it.
  ScrollView* scrolled = nullptr;
  bool isPassedOver =
      isQuiet_ && isDrawn_ && frame.isEveryChangeNoted && writes::count == comparedWrites_ &&
      isSameSize(drawnSize_, size) &&
      (writes::noted == 0 || areWritesIdle() || (scrolled = viewLeftByScrollTo()) != nullptr || areWritesIdleAtEnds());
  // Where the tree may be passed over, the writes since the frame before are those noted now, at the text that it
  // patched or the view that `scrollTo` left at rest: no count was taken since it compared them (`writes::count`), and
  // they are all known. They are read before that view takes its rest, which counts them.
  frame.idle = isPassedOver && writes::noted != writes::kUnknown ? writes::noted : -1;
  if (frame.idle > 0) {
    placesAt_ = places_.room(static_cast<std::size_t>(frame.idle)).data();
    std::copy_n(writes::places, frame.idle, placesAt_);
  }
  if (isPassedOver) {
    frame.artAt = artAt;
    isPassedOver =
        epoch::holds(drawnAt_, epoch::dependsOn::kArtDrawn) && (scrolled == nullptr || scrolled->restWhereScrolled());
  }
  frame.isPassedOver = isPassedOver;
  if (isPassedOver) ways_.took(FrameWay::passedOver);
}

[[gnu::always_inline]] inline void Planner::updated(Frame& frame, bool isLeftQuiet) {
  isQuiet_ = isLeftQuiet;
  // Art loaded or dropped, a picture that turned into a stand-in, or another size: everything draws anew.
  frame.artAt = artNow();
}

[[gnu::always_inline]] inline bool Planner::compare(Group& root, Frame& frame, Vec size) {
  // A tree passed over was found on the screen and art it drew already.
  const bool isScreenAsBefore = frame.isPassedOver || (isDrawn_ && isSameSize(drawnSize_, size) &&
                                                       epoch::holds(drawnAt_, epoch::dependsOn::kArtDrawn));
  frame.isScreenAsBefore = isScreenAsBefore;
  // Nothing written since a frame that found only kinds that note their writes: nothing to compare. What is written
  // from here on, as a text laid out while it is drawn, the next frame compares.
  const std::uint64_t writes = writesNoted();
  if (isScreenAsBefore && isEveryWriteNoted_ && writes == comparedWrites_) {
    ways_.took(FrameWay::still);
    return true;
  }
  // Should the comparison throw, as where memory runs out, what it took in of the elements is half done: the next
  // frame compares the whole tree and draws it anew, as after a frame whose drawing threw.
  const bool wasDrawn = std::exchange(isDrawn_, false);
  bool isEveryWriteNoted = true;
  // Where every write since is known to have been to a field of one element, only those written, and what lies above
  // them, need comparing.
  int written = -1;
  if (frame.isPassedOver && frame.idle >= 0) {
    written = frame.idle;
  } else if (isScreenAsBefore && isEveryWriteNoted_) {
    if (const int count = countPlacesWritten(comparedWrites_); count >= 0) {
      const std::span<const void*> room = places_.room(static_cast<std::size_t>(count));
      placesAt_ = room.data();
      written = placesWritten(comparedWrites_, room);
    }
  }
  frame.written = written;
  // A list left as it was, or any tree passed over, stands out of the ways that compare only what was written.
  if (written >= 0 && foundNow) foundNow->isUpdatePassedOver = frame.isPassedOver;
  const std::span<const void* const> placesSince(placesAt_, static_cast<std::size_t>(std::max(written, 0)));
  // Where they all lie in the element that the frame before drew alone, or at the end of the way it walked down, and
  // that frame made the one before, only that element is compared, and drawn.
  bool hasChanged = false;
  frame.isAlongWay = written >= 0 && isWayKept() &&
                     ElementFrame::CheckSteps::checkWrittenIn(root, placesSince, way_, isEveryWriteNoted, hasChanged);
  // Where they all lie in texts that the frame before drew anew, each on a canvas that it kept, as a screen of several
  // timers writes them, only those are compared, and drawn.
  frame.isAtEnds = !frame.isAlongWay && written > 0 && areEndsDrawable() &&
                   ElementFrame::EndsSteps::checkWrittenAtEnds(root, placesSince, ends_, isEveryWriteNoted, hasChanged);
#ifndef NDEBUG
  if (written >= 0) checkWrittenOutsideResting(placesSince);
#endif
  const Object* end = nullptr;
  if (frame.isAlongWay) {
    end = way_.end;
  } else if (frame.isAtEnds) {
    // Compared at their ends already.
  } else if (written >= 0) {
    ElementFrame::SearchSteps::markWritten(root, placesSince);
    hasChanged = ElementFrame::CheckSteps::checkWritten(root, isEveryWriteNoted, end, placesSince);
  } else {
    hasChanged = ElementFrame::CheckSteps::checkDrawn(root, isEveryWriteNoted);
    // Where more writes were noted than the room could grow to, it may grow to as many as comparing this tree whole
    // costs.
    if (writes::outgrewRoom()) writes::allowFor(elementsFrom(root));
  }
  frame.end = end;
  comparedWrites_ = writes;
  isEveryWriteNoted_ = isEveryWriteNoted;
  isDrawn_ = wasDrawn;
  if (isScreenAsBefore && !hasChanged) {
    ways_.took(FrameWay::unchanged);
    return true;
  }
  return false;
}

[[gnu::always_inline]] inline FrameWay Planner::plan(const Frame& frame) {
  // Should drawing throw, the next frame draws everything anew.
  isDrawn_ = false;
  lists_.now = listsMade_.fetch_add(1, std::memory_order_relaxed) + 1;
  lists_.moved = 0;
  // What the few writes changed draws aside, and takes the place of what it drew before, in the frame before: what
  // follows a run that grew or shrank moves along. Where the writes lay in one element, down one way that changed in
  // nothing else, and the frame before kept the canvas it drew that element on, only that element is drawn; where they
  // lay in the elements it kept at its ends, only those. Otherwise the frame walks down to what changed, and keeps
  // that canvas where there is one such element. Where more may have changed, the frame is made anew from the one
  // before, which copies the rest once, and keeps no canvas.
  const FrameWay way = choose(evidenceOf(frame));
  if (!patches(way)) way_.canvas.reset();
  return way;
}

[[gnu::always_inline]] inline FrameWay Planner::patched(const Frame& frame, FrameWay way, bool isPatched,
                                                        bool areEndsRefused) {
  way_.list = lists_.now;
  if (isPatched && way != FrameWay::drawnAlone) ends_.list = lists_.now;
  // A patch that went wrong has left no run of the frame before that can be told: everything draws anew. So does one
  // where only the element along the way was compared, and it drew other than as many commands as before, as the
  // groups above it are as an earlier comparison left them. Ends refused were walked down to instead, each end
  // written drawn anew over the run it had: patched, where that walk could tell its runs.
  const FrameWay taken = choose(evidenceOf(frame, isPatched, areEndsRefused));
  if (!patches(taken)) way_.canvas.reset();
  return taken;
}

[[gnu::always_inline]] inline Canvas Planner::canvasAnew(FrameWay way, DrawList& making, const DrawList& before,
                                                         Box screen) {
  making.clear();
  lists_.moved = 0;
  return Canvas::ofFrame(making, screen, way == FrameWay::copied ? &before : nullptr, lists_);
}

[[gnu::always_inline]] inline void Planner::present(FrameWay way, const Frame& frame, Vec size) {
  ways_.took(way);
  if (lists_.moved != 0) ways_.took(FrameWay::moved);
  isDrawn_ = true;
  lists_.before = lists_.now;
  drawnSize_ = size;
  drawnAt_ = frame.artAt;
}

}  // namespace display
