#include "display/stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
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

}  // namespace

constinit thread_local FrameCount frames::inProgress;

Stage::Stage(Vec size) : size_(checked(size)) { root_.settleKind<Group>(); }

Vec Stage::fitting(Vec pixels) {
  checked(pixels);
  return {kDesignSize.x, std::max(kDesignSize.y, std::round(kDesignSize.x * pixels.y / pixels.x))};
}

void Stage::resize(Vec size) { size_ = checked(size); }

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
  // What no longer shows keeps no press of this stage's finger, nor a tree taken over from a stage that is kept one of
  // that stage's finger; neither follows it any more. This stage's finger counts the frame's seconds, for a touch of no
  // time after one with a time.
  Finger::passFrameOn(root_, seconds);  // a handler that it runs may free the stage
  if (!stage) return kNothing;
  // The phases in order: the update, unless the planner passes over it; the comparison; the plan of the way to draw;
  // the patch of the frame before or a frame drawn anew; and the frame given.
  Planner::Frame now;
  planner_.passOver(now, size_);
  if (!now.isPassedOver) {
    planner_.updating();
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
      } const open(FrameCount{++framesMade, lastFrame_, now.isEveryChangeNoted, true});
      lastFrame_ = frames::inProgress.now;
      root_.update(seconds);
      // Found so where every write was noted, as the frames that pass over it find too.
      isLeftQuiet = frames::inProgress.isLeftQuiet && frames::inProgress.isEveryWriteNoted;
    }
    if (!stage) return kNothing;
    planner_.updated(now, isLeftQuiet);
    if (focus_ && !isFocusInPlace()) setFocus(nullptr);
  }
  if (!planner_.compare(root_, now, size_)) {
    const Box screen = Box::at({}, size_);
    FrameWay way = planner_.plan(now);
    if (patches(way)) {
      const bool isPatched = patcher_.patch(way, drawList_, root_, screen, now.end, planner_.keptWay(),
                                            planner_.keptEnds(), planner_.lists());
      way = planner_.patched(now, way, isPatched, patcher_.wereEndsRefused());
    }
    if (!patches(way)) {
      root_.drawInParent(planner_.canvasAnew(way, making_, drawList_, screen));
      drawList_.swap(making_);
    }
    planner_.present(way, now, size_);
  }
  if constexpr (kChecksFrames) checkFrame(now.artAt);
  return drawList_;
}

bool Stage::touch(Touch phase, Vec point, std::optional<double> at) {
  GameCall call("display::Stage::touch");
  // A control held or let go shows otherwise.
  noteWrite();
  const bool wasHeld = finger_.isHeld();
  // Any handler may free the stage: once its root is gone, nothing of it is touched.
  const WeakRef stage = &root_;
  if (phase == Touch::began) {
    Finger::letGoOfWhatIsOn(root_);  // what another stage's finger still follows here
    return stage && finger_.begin(point, at);
  }
  if (phase == Touch::moved) {
    finger_.move(point, at);
    return wasHeld;
  }
  if (phase == Touch::cancelled) {
    finger_.cancel();
    return wasHeld;
  }

  Object* tapped = finger_.end(point, at).get();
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
