#include "display/stage.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "display/canvas.hpp"
#include "display/frames.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"

namespace display {
namespace {

Vec checked(Vec size) {
  auto isLength = [](float side) { return std::isfinite(side) && side > 0; };
  if (!isLength(size.x) || !isLength(size.y)) throw std::invalid_argument("a screen's sides must be positive");
  return size;
}

/// Whether each frame is compared with what the tree draws anew: in a build with checks.
#ifdef NDEBUG
constexpr bool kChecksFrames = false;
#else
constexpr bool kChecksFrames = true;
#endif

thread_local std::uint64_t framesMade = 0;
/// The frame of a stage that a frame's own calls freed.
const DrawList kNothing;
/// Numbers each list of commands that any stage makes on any thread.
std::atomic<std::uint64_t> listsMade{0};

}  // namespace

constinit thread_local FrameCount frames::inProgress;

Stage::Stage(Vec size) : size_(checked(size)) { root_.settleKind<Group>(); }

Vec Stage::fitting(Vec pixels) {
  checked(pixels);
  return {kDesignSize.x, std::max(kDesignSize.y, std::round(kDesignSize.x * pixels.y / pixels.x))};
}

void Stage::resize(Vec size) { size_ = checked(size); }

[[gnu::always_inline]] inline bool Stage::areWritesIdle() const {
  // Only the text at the end of the way that the frame before patched, each text set taken in place since that frame
  // compared it. The end lies in the tree while no write of an unknown place was taken since that frame kept it, as an
  // element taken out notes one.
  const std::uint8_t noted = writes::noted;
  if (noted > writes::kKnown || !way_.end || !way_.canvas || way_.list != lists_.before ||
      way_.unknownTaken != writes::unknownTaken || way_.end->isGroup_) {
    return false;
  }
  const Object::SizeKeepingWrites text = way_.end->sizeKeepingWrites();
  if (!text.place || !text.isAsCompared) return false;
  return std::ranges::all_of(std::span(writes::places, noted), [&](const void* place) { return place == text.place; });
}

bool Stage::areWritesIdleAtEnds() const {
  // The ends lie in the tree as in areWritesIdle. A screen of timers writes its texts in the order they draw.
  const std::uint8_t noted = writes::noted;
  if (noted == 0 || noted > writes::kKnown || !ends_.isWhole || ends_.list != lists_.before ||
      ends_.unknownTaken != writes::unknownTaken) {
    return false;
  }
  const std::span<const KeptEnds::End> kept = ends_.ends;
  std::size_t next = 0;
  for (const void* place : std::span(writes::places, noted)) {
    Object::SizeKeepingWrites text;
    if (next < kept.size()) text = kept[next].element->sizeKeepingWrites();
    if (text.place != place) {
      next = 0;
      for (; next < kept.size(); ++next) {
        text = kept[next].element->sizeKeepingWrites();
        if (text.place == place) break;
      }
      if (next == kept.size()) return false;
    }
    if (!text.isAsCompared || kept[next].element->isGroup_) return false;
    ++next;
  }
  return true;
}

[[gnu::always_inline]] inline ScrollView* Stage::viewLeftByScrollTo() const {
  // Only a view's own offsets note its own address; its fields note theirs. The end lies in the tree as in
  // areWritesIdle, which is known before it is read. A kind of the game's own, or a list, updates otherwise.
  const std::uint8_t noted = writes::noted;
  const Object* end = way_.end;
  if (noted > writes::kKnown || !end || !way_.canvas || way_.list != lists_.before ||
      way_.unknownTaken != writes::unknownTaken || !end->keepsDrawn_ || !end->updatesQuietly_) {
    return nullptr;
  }
  // Its offsets, as `scrollTo` notes them, after nothing or the text at the end of its way: the view tells the rest
  // (ScrollView::restWhereScrolled).
  if (noted == 0 || (writes::places[0] != end && (noted < 2 || writes::places[1] != end))) return nullptr;
  // Only a scroll view keeps what it drew.
  return const_cast<ScrollView*>(static_cast<const ScrollView*>(end));
}

const DrawList& Stage::frame(float seconds) {
  GameCall call("display::Stage::frame");
  // Not finite, negative, or a NaN, in two comparisons.
  if (!(seconds >= 0 && seconds < std::numeric_limits<float>::infinity())) {
    if (!std::exchange(saidNoTime_, true)) {
      log("the stage lets no time pass for a frame of " + logNumber(seconds) + " seconds");
    }
    seconds = 0;
  }
  // A list's row maker or filler may free the stage: once its root is gone, nothing of it is touched.
  const WeakRef stage = &root_;
  // A tree taken over from a stage that is kept shows no press of that stage's finger, nor follows it.
  Finger::letGoOfWhatIsOn(root_);  // a drag handler that it ends may free the stage
  if (!stage) return kNothing;
  // Art loaded or dropped since the last frame changes the sizes that the tree measures, though nothing was written:
  // its update takes nothing as the last frame left it, as a view at rest its range. (A picture that turned into a
  // stand-in keeps its size.) While no Resources were made or went on any thread, the art in use is what it was.
  const std::uint64_t changes = resourcesInUse::changes.load(std::memory_order_acquire);
  if (changes != drawnChanges_ && resourcesGeneration() == drawnGeneration_) drawnChanges_ = changes;
  const bool isEveryChangeNoted = isEveryWriteNoted_ && changes == drawnChanges_;
  // A tree that the last update left quiet, on the screen and art it drew, where nothing was written since but, at
  // most, the text that the frame before patched alone, taken in place as wide as it was, as a countdown in a map at
  // rest, is passed over: time passes it by. So is one where only `scrollTo` wrote since, the offsets of the view that
  // the frame before drew alone, leaving it at rest, as a view that goes to and fro: that view takes the rest, as its
  // update would. Where it is, the art is known at once; otherwise as the update leaves it.
  std::uint64_t generation = 0, revision = 0;
  ScrollView* scrolled = nullptr;
  bool isPassedOver =
      isQuiet_ && isDrawn_ && isEveryChangeNoted && writes::count == comparedWrites_ &&
      std::bit_cast<std::uint64_t>(drawnSize_) == std::bit_cast<std::uint64_t>(size_) &&
      (writes::noted == 0 || areWritesIdle() || (scrolled = viewLeftByScrollTo()) != nullptr || areWritesIdleAtEnds());
  // Where the tree may be passed over, the writes since the frame before are those noted now, at the text that it
  // patched or the view that `scrollTo` left at rest: no count was taken since it compared them (`writes::count`), and
  // they are all known. They are read before that view takes its rest, which counts them.
  const void* places[2 * writes::kKnown];
  const int idle = isPassedOver && writes::noted <= writes::kKnown ? writes::noted : -1;
  if (idle > 0) std::copy_n(writes::places, idle, places);
  if (isPassedOver) {
    generation = resourcesGeneration(), revision = resources().revision();
    isPassedOver = drawnGeneration_ == generation && drawnRevision_ == revision &&
                   (scrolled == nullptr || scrolled->restWhereScrolled(generation, revision));
  }
  if (isPassedOver) ways_.took(FrameWay::passedOver);
  if (!isPassedOver) {
    // Not quiet till an update that ends says so.
    isQuiet_ = false;
    bool isLeftQuiet = false;
    {
      // However `update` ends, the frame in progress is put back: a row maker's error that a list passes on to the
      // game leaves no frame open on the thread, in which a game's own `update` would be taken for a frame's.
      struct Closes {
        FrameCount outer;
        explicit Closes(FrameCount now) : outer(std::exchange(frames::inProgress, now)) {}
        Closes(const Closes&) = delete;
        Closes& operator=(const Closes&) = delete;
        ~Closes() { frames::inProgress = outer; }
      } const open(FrameCount{++framesMade, lastFrame_, isEveryChangeNoted, true});
      lastFrame_ = frames::inProgress.now;
      root_.update(seconds);
      // Found so where every write was noted, as the frames that pass over it find too.
      isLeftQuiet = frames::inProgress.isLeftQuiet && frames::inProgress.isEveryWriteNoted;
    }
    if (!stage) return kNothing;
    isQuiet_ = isLeftQuiet;
    if (focus_ && !isFocusInPlace()) setFocus(nullptr);
    // Art loaded or dropped, a picture that turned into a stand-in, or another size: everything draws anew.
    generation = resourcesGeneration(), revision = resources().revision();
  }
  // The sizes compared as bits, which for sides that are finite and positive is as numbers.
  // A tree passed over was found so already.
  const bool isScreenAsBefore =
      isPassedOver || (isDrawn_ && std::bit_cast<std::uint64_t>(drawnSize_) == std::bit_cast<std::uint64_t>(size_) &&
                       drawnGeneration_ == generation && drawnRevision_ == revision);
  // Nothing written since a frame that found only kinds that note their writes: nothing to compare. What is written
  // from here on, as a text laid out while it is drawn, the next frame compares.
  const std::uint64_t writes = writesNoted();
  if (isScreenAsBefore && isEveryWriteNoted_ && writes == comparedWrites_) {
    ways_.took(FrameWay::still);
    if constexpr (kChecksFrames) checkFrame(generation, revision);
    return drawList_;
  }
  bool isEveryWriteNoted = true;
  // Where every write since is known to have been to a field of one element, only those written, and what lies above
  // them, need comparing.
  const int written = isPassedOver && idle >= 0                ? idle
                      : isScreenAsBefore && isEveryWriteNoted_ ? placesWritten(comparedWrites_, places)
                                                               : -1;
  const std::span<const void* const> placesSince(places, static_cast<std::size_t>(std::max(written, 0)));
  // Where they all lie in the element that the frame before drew alone, or at the end of the way it walked down, and
  // that frame made the one before, only that element is compared, and drawn.
  const Object* end = nullptr;
  bool hasChanged = false;
  const bool isAlongWay = written >= 0 && way_.canvas && way_.list == lists_.before &&
                          root_.checkWrittenIn(placesSince, way_, isEveryWriteNoted, hasChanged);
  // Where they all lie in texts that the frame before drew anew, each on a canvas that it kept, as a screen of several
  // timers writes them, only those are compared, and drawn.
  const bool isAtEnds = !isAlongWay && written > 0 && ends_.list == lists_.before &&
                        root_.checkWrittenAtEnds(placesSince, ends_, isEveryWriteNoted, hasChanged);
  if (isAlongWay) {
    end = way_.end;
  } else if (isAtEnds) {
    // Compared at their ends already.
  } else if (written >= 0) {
    root_.markWritten(placesSince);
    hasChanged = root_.checkWritten(isEveryWriteNoted, end, placesSince);
  } else {
    hasChanged = root_.checkDrawn(isEveryWriteNoted);
  }
  comparedWrites_ = writes;
  isEveryWriteNoted_ = isEveryWriteNoted;
  if (isScreenAsBefore && !hasChanged) {
    ways_.took(FrameWay::unchanged);
    if constexpr (kChecksFrames) checkFrame(generation, revision);
    return drawList_;
  }
  // Should drawing throw, the next frame draws everything anew.
  isDrawn_ = false;
  const Box screen = Box::at({}, size_);
  lists_.now = listsMade.fetch_add(1, std::memory_order_relaxed) + 1;
  lists_.moved = 0;
  bool isPatched = false;
  if (isScreenAsBefore && written >= 0) {
    // What the few writes changed draws aside, and takes the place of what it drew before, in the frame before: what
    // follows a run that grew or shrank moves along. Where more may have changed, the frame is made anew from the one
    // before, which copies the rest once.
    auto startPatch = [this] {
      patch_.before = &drawList_;
      patch_.at = 0;
      patch_.shift = 0;
      patch_.drawn.clear();
      patch_.runs.clear();
      patch_.isSound = true;
    };
    startPatch();
    // Where the writes lay in one element, down one way that changed in nothing else, and the frame before kept the
    // canvas it drew that element on, only that element is drawn. Otherwise the frame walks down to what changed, and
    // keeps that canvas where there is one such element; but where only that element was compared, and it drew other
    // than as many commands as before, it draws anew, as the groups above it are as an earlier comparison left them.
    bool isDrawn =
        end && end == way_.end && way_.canvas && way_.list == lists_.before && Object::drawWritten(patch_, way_);
    const bool isDrawnAtEnds = !isDrawn && isAtEnds && Object::drawAtEnds(patch_, ends_);
    bool keepsEnds = isDrawnAtEnds;
    if (!isDrawn && !isAlongWay && !isAtEnds) {
      startPatch();
      way_.end = end;
      way_.canvas.reset();
      patch_.way = end ? &way_ : nullptr;
      ends_.start();
      patch_.ends = &ends_;
      root_.drawInParent(Canvas::ofPatch(patch_, screen, lists_));
      patch_.way = nullptr;
      patch_.ends = nullptr;
      isDrawn = keepsEnds = true;
    }
    isDrawn = isDrawn || isDrawnAtEnds;
    isPatched = isDrawn && patch_.isSound && patch_.at == drawList_.size();
    if (isPatched) {
      patch_.apply(drawList_);
      ways_.took(isDrawnAtEnds ? FrameWay::drawnAtEnds : keepsEnds ? FrameWay::patched : FrameWay::drawnAlone);
    }
    way_.list = lists_.now;
    if (isPatched && keepsEnds) ends_.list = lists_.now;
  }
  if (!isPatched) way_.canvas.reset();
  if (!isPatched) {
    // A patch that went wrong has left no run of the frame before that can be told: everything draws anew.
    const bool isCopied = isScreenAsBefore && written < 0;
    making_.clear();
    lists_.moved = 0;
    root_.drawInParent(Canvas::ofFrame(making_, screen, isCopied ? &drawList_ : nullptr, lists_));
    drawList_.swap(making_);
    ways_.took(isCopied ? FrameWay::copied : FrameWay::drawnAnew);
  }
  if (lists_.moved != 0) ways_.took(FrameWay::moved);
  isDrawn_ = true;
  lists_.before = lists_.now;
  drawnSize_ = size_;
  drawnGeneration_ = generation;
  drawnRevision_ = revision;
  if constexpr (kChecksFrames) checkFrame(generation, revision);
  return drawList_;
}

bool Stage::touch(Touch phase, Vec point) {
  GameCall call("display::Stage::touch");
  // A control held or let go shows otherwise.
  noteWrite();
  const bool wasHeld = finger_.isHeld();
  // Any handler may free the stage: once its root is gone, nothing of it is touched.
  const WeakRef stage = &root_;
  if (phase == Touch::began) {
    Finger::letGoOfWhatIsOn(root_);  // what another stage's finger still follows here
    return stage && finger_.begin(point);
  }
  if (phase == Touch::moved) {
    finger_.move(point);
    return wasHeld;
  }
  if (phase == Touch::cancelled) {
    finger_.cancel();
    return wasHeld;
  }

  Object* tapped = finger_.end(point).get();
  if (!stage) return wasHeld;
  setFocus(tapped);
  while (tapped && !tapped->onTap) tapped = tapped->parent();
  if (tapped) tapped->onTap();
  return wasHeld;
}

void Stage::wheel(Vec point, Axis axis, float distance) {
  GameCall call("display::Stage::wheel");
  noteWrite();
  const WeakRef stage = &root_;
  finger_.cancel();
  if (!stage) return;
  for (Axis each : {axis, across(axis)}) {
    ScrollView* view = Finger::scrollerOf(touchedAt(root_, point), each);
    if (view) return view->scrollTo(each, view->scrollOffset(each) + distance);
  }
}

TypingTarget* Stage::focus() const { return isFocusInPlace() ? dynamic_cast<TypingTarget*>(focus_.get()) : nullptr; }

Box Stage::focusBox() const { return focus() ? toStage(*focus_.get())(focus_->box()) : Box(); }

bool Stage::focusOn(Object& field) {
  if (!dynamic_cast<TypingTarget*>(&field) || !field.isWithin(root_)) return false;
  for (const Object* each = &field; each != &root_; each = each->parent()) {
    if (!each->isPresent()) return false;
  }
  setFocus(&field);
  return true;
}

void Stage::setFocus(Object* object) {
  if (object == focus_.get() && isFocusInPlace()) return;
  noteWrite();
  if (auto* before = dynamic_cast<TypingTarget*>(focus_.get())) before->setFocused(false);
  focus_ = dynamic_cast<TypingTarget*>(object) ? object : nullptr;
  focusPlacings_.clear();
  for (const Object* each = focus_.get(); each; each = each->parent()) focusPlacings_.push_back(each->timesInserted());
  if (auto* now = dynamic_cast<TypingTarget*>(focus_.get())) now->setFocused(true);
}

bool Stage::isFocusInPlace() const {
  const Object* each = focus_.get();
  for (std::uint32_t placings : focusPlacings_) {
    if (!each || each->timesInserted() != placings || (each != &root_ && !each->isPresent())) return false;
    each = each->parent();
  }
  return !focusPlacings_.empty() && !each && focus_->isWithin(root_);
}

}  // namespace display
