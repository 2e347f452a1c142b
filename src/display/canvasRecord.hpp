// The record of a canvas's state, which the frame's ways keep and hand on: where its commands go (its sink), where the
// run of the element drawing on it starts, and the transform, alpha and part in sight that it draws through; and which
// lists a stage made. How the sink adds and counts commands is in display/canvasSink.hpp, the primitives that kinds
// draw with are declared in display/canvasCalls.hpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/drawList.hpp"
#include "display/geometry.hpp"

namespace display {

class Canvas;
struct KeptContent;
struct Patch;

/// Which list of commands a stage made last, and which it is making: each made list has a number of its own.
struct ListsMade {
  std::uint64_t before = 0, now = 0;
  /// How many scroll views moved the content they kept, in the list being made (FrameWay::moved).
  mutable std::uint32_t moved = 0;
};

/// What a canvas records, chosen once for each canvas (Canvas::ofPatch, drawAside, keepIn, noteIn, reach): where its
/// commands go, how they are counted, and where its tests of sight are noted. Commands go into a list; or into a list
/// for a scroll view's kept content, which counts them while it notes them (KeptContent::isNoting); or nowhere, in a
/// frame that a patch walks, where each stands as it did in the frame before and is only passed (Patch::at), or is put
/// where it stands, over the run of an element drawn in place (Patch::inPlaceTo). Every
/// primitive of a canvas adds each of its commands through `add` or `addLike`, and those alone count, so no primitive
/// can add otherwise in one of these than in another; nor does any primitive ask which it draws into. Those of its
/// functions that walk a patch or a view's content are defined in display/canvasSink.hpp.
class Sink {
 public:
  /// The sight noted where none is (KeptContent::kNone).
  static constexpr std::uint32_t kNoSight = ~std::uint32_t{0};

  explicit Sink(DrawList& list) : list_(&list) {}
  /// Commands go into `patch`'s own list, aside, from `drawAside` on; till then they are passed.
  static Sink ofPatch(Patch& patch);

  /// Adds the command that `make()` gives, made only where it is added.
  template <class Make>
  void add(Make make) const;
  /// Adds commands alike but for what each sets: `each` is called once with a function that takes a function of a
  /// command, and adds a copy of the one that `prototype()` gives, made once, as that function sets it.
  template <class Prototype, class Each>
  void addLike(Prototype prototype, Each each) const;
  /// Begins a shift by `by` (BeginShift). In a patch, where the frame before began one there, that one shifts by `by`
  /// from now.
  void beginShift(Vec by) const;

  /// Notes in the sight of the element drawing, where one is noted, that `seen` was found in sight of `visible` or not.
  void noteTest(Box seen, bool inSight, Box visible) const {
    if (sight_ != kNoSight) [[unlikely]]
      noteSight(seen, inSight, visible);
  }
  /// Notes that the element drawing took the part of itself that can show, telling its leeway or not.
  void noteAreaTaken(bool tellsLeeway) const;
  /// Notes how far back and on along each axis of `transform` the part that can show may move (Canvas::noteLeeway).
  void noteLeeway(Box room, const Transform& transform) const;
  /// So, where `transform` turns or skews boxes.
  void noteLeewayTurned(Box room, const Transform& transform) const;
  /// Notes that the element drawing tested what it drew with `leeway` (Canvas::noteTested).
  void noteTested(float leeway) const;
  bool notesSight() const { return sight_ != kNoSight; }
  float sightLeeway() const;

  DrawList& list() const { return *list_; }
  Patch* patch() const { return patch_; }
  KeptContent* kept() const { return kept_; }
  std::uint32_t sight() const { return sight_; }
  /// Commands go into the list from now, not passed.
  void drawAside() { patch_ = nullptr; }
  /// Commands go into `kept`'s content, tested by no sight yet.
  void keepIn(KeptContent& kept) {
    kept_ = &kept;
    sight_ = kNoSight;
  }
  /// Tests are noted in the sight `sight`, or in none.
  void noteIn(std::uint32_t sight) { sight_ = sight; }

 private:
  /// Passes `count` commands of the frame before, which stand there as they would be added.
  void passed(std::size_t count) const;
  /// Puts `command` where the walk of the frame before stands, within the run drawn over in place (Patch::inPlaceTo):
  /// one past its end tells that the element draws more than it did, and the patch is given up.
  template <class Command>
  void placed(const Command& command) const;
  /// Counts `added` commands of a scroll view's content, where it notes them.
  void counted(std::size_t added) const;
  void noteSight(Box seen, bool inSight, Box visible) const;

  DrawList* list_;
  Patch* patch_ = nullptr;
  KeptContent* kept_ = nullptr;
  std::uint32_t sight_ = kNoSight;
};

/// The part of a canvas that a frame's ways drive and keep, apart from the primitives that draw on it (Canvas):
/// where the run of the element drawing on it starts, in the frame before and in this one; whether it patches the
/// frame before, draws a scroll view's kept content or notes a sight; and the transform, alpha and part in sight that
/// it draws through.
class CanvasRecord {
 public:
  /// `visible` is in the list's own units, which `transform` leads to.
  CanvasRecord(DrawList& list, Box visible, const Transform& transform)
      : sink_(list), visible_(visible), transform_(transform) {}

  DrawList& list() const { return sink_.list(); }
  const Transform& transform() const { return transform_; }
  float alpha() const { return alpha_; }
  Box visible() const { return visible_; }
  /// The canvas of an element drawn on this one through `inner` and `alpha`.
  Canvas through(const Transform& inner, float alpha = 1) const;
  /// The frame before, where the element that draws on this canvas may copy from it what its children drew there: it
  /// and its canvas are as they were then.
  const DrawList* before() const { return isBeforeOwn_ ? nullptr : before_; }
  /// Where that element's commands start, in the frame before and in this one.
  std::size_t beforeStart() const { return beforeStart_; }
  std::size_t start() const { return start_; }
  /// Whether the elements keep the runs of commands they add.
  bool records() const { return records_; }
  /// Makes this the canvas of an element whose commands start at `start`, and started at `beforeStart` in `before`.
  void startElement(const DrawList* before, std::size_t beforeStart, std::size_t start) {
    before_ = before;
    isBeforeOwn_ = false;
    beforeStart_ = beforeStart;
    start_ = start;
  }
  /// The frame that this canvas patches, where its element drew as before and only some below it changed: what it
  /// adds itself is in that frame already.
  Patch* patch() const { return sink_.patch(); }
  /// Makes this the canvas of an element that draws anew, aside, for a patch: its commands start at `start` of the
  /// patch's own list.
  void drawAside(std::size_t start) {
    sink_.drawAside();
    before_ = nullptr;
    isBeforeOwn_ = false;
    start_ = start;
  }
  /// Makes this the canvas of an element whose commands start at `start` of the frame that `patch` makes.
  void startPatched(std::size_t start) { start_ = start; }

  /// Which lists of commands the stage made last and is making, where this is a stage's frame.
  const ListsMade* lists() const { return lists_; }
  /// The frame before, where the element drawing on this canvas changed since, or its canvas did: its own run of
  /// commands starts there at `ownBeforeStart`. Nothing below it may copy from there. Null where none is known.
  const DrawList* ownBefore() const { return isBeforeOwn_ ? before_ : nullptr; }
  std::size_t ownBeforeStart() const { return beforeStart_; }
  void setOwnBefore(const DrawList* before, std::size_t start) {
    before_ = before;
    beforeStart_ = start;
    isBeforeOwn_ = true;
  }
  /// What a scroll view keeps of its content, where this canvas draws in it; and the sight of the element that draws
  /// on it, where its frame notes sights.
  KeptContent* keeper() const { return sink_.kept(); }
  /// Whether it draws in a scroll view's kept content that notes its sights and commands (KeptContent::isNoting), as
  /// where the frame draws the content anew or moves it.
  bool isNotingContent() const { return sink_.kept() != nullptr && isNoting(*sink_.kept()); }
  std::uint32_t record() const { return sink_.sight(); }
  /// Whether an element drawing on it may move what it drew in the frame before (KeptContent::isMoving): not within
  /// a clip, which shows otherwise.
  bool isMovable() const { return isMovable_; }
  /// Makes this the canvas of an element that changed in a frame that moves the rest of the content: nothing drawn on
  /// it moves what it drew before, which stood by what it was then.
  void drawAnew() { isMovable_ = false; }
  /// Makes this the canvas of a scroll view's content, as `kept` says: its commands are moved, where it shows is taken
  /// back by the same, and the elements on it copy from `beforeStart` of the frame before only as `kept` allows.
  void keepIn(KeptContent& kept, std::size_t beforeStart);
  /// Makes this the canvas of the element whose sight is `record`.
  void noteIn(std::uint32_t record) { sink_.noteIn(record); }
  /// Makes this, the canvas of a scroll view's content, the one that an element below it, on a way that clips nothing,
  /// was drawn on (KeptContent::Written): through `transform` and `alpha`, its parent's run starting at `start`, noting
  /// in no sight above and moving nothing.
  void reach(const Transform& transform, float alpha, std::size_t start) {
    transform_ = transform;
    alpha_ = alpha;
    start_ = start;
    isMovable_ = false;
    sink_.noteIn(Sink::kNoSight);
  }

 protected:
  /// First, so that the record, of standard layout, begins with it: the ways read it where the rest of the record is
  /// out of sight (display/keptCanvas.hpp, startOf).
  std::size_t start_ = 0;
  Sink sink_;
  Box visible_;
  Transform transform_;
  float alpha_ = 1;
  bool records_ = false, isMovable_ = false;
  /// Whether `before_` is given only for the element drawing on it (`ownBefore`).
  bool isBeforeOwn_ = false;
  const DrawList* before_ = nullptr;
  std::size_t beforeStart_ = 0;
  const ListsMade* lists_ = nullptr;

 private:
  static bool isNoting(const KeptContent& kept);
};

}  // namespace display
