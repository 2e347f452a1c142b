#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "display/canvas.hpp"
#include "display/epoch.hpp"
#include "display/group.hpp"
#include "display/options.hpp"
#include "display/scrollAxis.hpp"

namespace display {

/// Says that `element` takes its `field` of `given` as `taken`, and sets `said`.
void sayTaken(const Object& element, std::string_view field, float given, float taken, bool& said);
void sayTaken(const Object& element, std::string_view field, int given, int taken, bool& said);
void sayTaken(const Object& element, std::string_view field, Num given, Num taken, bool& said);
void sayTaken(const Object& element, std::string_view field, Insets given, Insets taken, bool& said);

/// What an element takes a number as that a controller set by hand to `given`: `taken`, by the rule of its option.
/// Where they differ, the element says so once, while `said` is false (`a cusList of "_list" in ... takes its lineGap
/// of nan as 0`). For float, int, Num and Insets.
template <class Number>
Number takenAs(const Object& element, std::string_view field, std::type_identity_t<Number> given, Number taken,
               bool& said) {
  if (!(given == taken) && !said) sayTaken(element, field, given, taken, said);
  return taken;
}

/// A window onto content that scrolls. Its children are placed from its top-left corner.
class ScrollView : public Group {
 public:
  static constexpr std::string_view kKind = "scrollView";
  /// How long a padding or a row may be, either way: far beyond any screen, and near enough that a million rows of it
  /// still stand at finite places. A length beyond it, given as an option, is taken as this.
  static constexpr float kLongest = 1e9F;

  explicit ScrollView(const ScrollViewOptions& options);
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;
  ScrollView* asScrollView() final { return this; }
  ~ScrollView() override;
  /// `length`, or the nearest within kLongest either way; 0 for a NaN.
  static float within(float length) { return std::isnan(length) ? 0 : std::clamp(length, -kLongest, kLongest); }
  /// `friction`, or the nearest from 0 to 1; 0 for a NaN, which stops a fling at once.
  static float frictionWithin(float friction);

  /// Set by hand, each is taken as its option is: a padding `within`, `Friction` by `frictionWithin`.
  Field<float> topPadding, bottomPadding, leftPadding, rightPadding;
  Field<bool> hideBackground, hideScrollBar;
  Field<bool> horizontalScrollDisabled, verticalScrollDisabled;
  Field<bool> isBounceEnabled;
  Field<float> Friction;

  std::string_view kind() const override { return kKind; }
  Vec childOrigin() const override;
  std::optional<Box> clipBox() const override { return ownBox(); }
  bool listens() const override { return scrolls(kX) || scrolls(kY) || Group::listens(); }
  bool covers(Vec point) const override { return clipBox() ? box().contains(point) : Group::covers(point); }
  void update(float seconds) override;
  /// In a frame, it leaves the tree quiet where it is at rest, let go, and all that it updates does: a text taken in
  /// place as wide as it was leaves its range as it was.
  static constexpr KindTraits<ScrollView> kTraits{.addsDrawnState = true, .notesWrites = true, .updatesQuietly = true};

  bool scrolls(Axis axis) const { return !(axis == kX ? horizontalScrollDisabled : verticalScrollDisabled); }
  /// How far the content has scrolled, from 0 to scrollRange.
  double scrollOffset(Axis axis) const { return motion_ ? motion_->axes[axis].offset : 0; }
  double scrollRange(Axis axis) const;
  /// Goes there at once, as far as the range allows. A list whose rows are yet to be measured, as they are in the frame
  /// after they are set, keeps the offset asked for until they are, and then takes it as far as its range allows. An
  /// offset that is not finite is refused: the view stays where it was, and says so once.
  void scrollTo(Axis axis, double offset);
  /// In a frame that passes over the update of a quiet tree (Stage::frame), on the art of the frame before, where the
  /// writes since were all of its offsets, by `scrollTo` where it left the view at rest, let go, nothing asked for, and
  /// after them, at most, the text at the end of the way to what was last written in its content, each set taken in
  /// place as wide as it was, as a countdown's: takes that rest as its update would, which would do nothing else.
  /// Whether it was so; where not, nothing has changed.
  bool restWhereScrolled();
  bool isCoasting() const;

  /// The finger pulls the content along, until `letGo`. A distance that is not finite is refused, as by `scrollTo`.
  /// The speed that it flings on at is learnt from the distances over the time that the frames let pass meanwhile.
  void drag(Vec by);
  /// As `drag`, by a touch `seconds` after the touch before it, as the touches' own times tell: the speed is then
  /// learnt from those times alone, so that the same touches give the same speed however frames cut them. Touches of
  /// one time (`seconds` 0) add their distances to the next that comes later.
  void drag(Vec by, double seconds);
  void letGo() {
    motion().isHeld = false;
    noteWrite(this);
  }
  /// Lets go as a finger that the system takes away does: the content stops where it is, as far as its range allows,
  /// and flings on at no speed the finger gave it.
  void letGoWhereItIs();

 protected:
  /// Without the paddings. The view's own measures all its children, and notes which reaches farthest along each axis.
  virtual double contentLength(Axis axis) const;
  /// Whether the range along `axis`, which scrolls, reaches `offset`, which is past 0, as `scrollRange` would find. The
  /// view's own, where every write since its content was last measured is known, brings the content's box up to date
  /// measuring only what they lay in (`contentBounds`); otherwise it asks first the child that reached farthest when
  /// the content was last measured: where that one still reaches past the offset, so does the content, and nothing else
  /// is measured. A kind that finds its content's length otherwise overrides this with `contentLength`.
  virtual bool rangeReaches(Axis axis, double offset) const;
  /// Whether `offset` lies from 0 to the range, as `scrollRange` would find, measuring no more than it must: 0 always
  /// does, a positive offset if the range reaches it. Where it says no, the range is measured.
  virtual bool holds(Axis axis, double offset) const;
  struct Paddings {
    float top, bottom, left, right;
  };
  /// As the view takes them, said once where one was set to what it can't mean. Inline, as a frame asks for them
  /// several times: each nearly always lies within kLongest, and is taken just as it was set.
  Paddings paddings() const {
    const Paddings set{topPadding, bottomPadding, leftPadding, rightPadding};
    if (isTakenAsSet(set.top) && isTakenAsSet(set.bottom) && isTakenAsSet(set.left) && isTakenAsSet(set.right)) {
      return set;
    }
    return takenPaddings();
  }
  /// The size within the paddings.
  Vec room() const {
    Paddings by = paddings();
    return ownExtent() - Vec{by.left + by.right, by.top + by.bottom};
  }
  /// The same along one axis, taking only its paddings.
  float roomAlong(Axis axis) const {
    if (axis == kX) {
      const float left = leftPadding, right = rightPadding;
      if (isTakenAsSet(left) && isTakenAsSet(right)) return ownExtent().x - (left + right);
      return ownExtent().x -
             (takenAs("leftPadding", left, within(left)) + takenAs("rightPadding", right, within(right)));
    }
    const float top = topPadding, bottom = bottomPadding;
    if (isTakenAsSet(top) && isTakenAsSet(bottom)) return ownExtent().y - (top + bottom);
    return ownExtent().y - (takenAs("topPadding", top, within(top)) + takenAs("bottomPadding", bottom, within(bottom)));
  }
  /// Its extent, as `extent` finds it: with no call where both sides were given, as a view's nearly always are.
  Vec ownExtent() const {
    const Num width = givenWidth(), height = givenHeight();
    return width.isGiven() && height.isGiven() ? Vec{width.value(), height.value()} : extent();
  }
  /// Its rectangle, as `box` finds it, with no call where both sides were given.
  Box ownBox() const {
    const Vec size = ownExtent();
    return Box::at({-anchorX * size.x, -anchorY * size.y}, size);
  }
  /// What the view takes `given`, the number that its `field` was set to, as: `taken`, said once where they differ.
  template <class Number>
  Number takenAs(std::string_view field, std::type_identity_t<Number> given, Number taken) const {
    return display::takenAs(*this, field, given, taken, saidTaken_);
  }
  ScrollAxis& scrollAxis(Axis axis) { return motion().axes[axis]; }
  /// Moves the content by a drag of `by`, held from then on, unless `by` is not finite. Gives whether it took it.
  bool pull(Vec by);
  void describeOptions(Inspector& out) const override;
  void draw(const Canvas& canvas) const override;
  /// Besides a group's, what its own drawing reads apart: where its content's corner stands, and the offset by which
  /// each command is moved, as floats, whose sum alone (its child origin) may stay where both moved.
  bool addDrawnState(DrawnState& state) const override;
  void keepDrawnState(const DrawnState& state, bool isKnown) const override;
  std::uint64_t movedState() const override;
  /// Whether its content stands, at any offset, where it stands at the start moved by the offset, as a list's rows
  /// placed from the offset don't: then, scrolled off its start, it keeps what it drew (KeptContent).
  virtual bool movesContentByOffset() const { return true; }
  /// Where its content doesn't move by the offset, but stands, at any offset, where it stands from some place moved by
  /// the rest of the offset from there, as a virtual list's rows placed from an offset of their own stand: that rest,
  /// by which, scrolled off its start, it keeps what it drew as one whose content moves by the offset does. None where
  /// the content stands otherwise.
  virtual std::optional<Vec> keptShift() const { return std::nullopt; }
  void carryKept(const CanvasRecord& parentCanvas) const override;
  /// Says, as its kind asks, whether every frame compares it.
  void childrenChanged() override;
  void describePaddings(Inspector& out) const;
  void describeScrolling(Inspector& out) const;
  /// Brings the scrolling up to date, as `update` does before it lets time pass for the children. Whether it rested
  /// as it was, where `scrollTo` left it at rest or a text as wide as before was written since.
  bool coast(float seconds);
  /// Whether it is let go and at rest, as its coast left it, as no `scrollTo` did, with no offset asked for that waits
  /// for a measure: a kind whose `update` is its own leaves the tree quiet only so (KindTraits::updatesQuietly).
  bool isLetGoAtRest() const {
    return (!motion_ || (motion_->isAtRest && !motion_->isHeld && motion_->restsNoted == 0)) && !isAsked_[kX] &&
           !isAsked_[kY];
  }
  /// Whether the content's length is known now. A list's rows are measured in a frame: till then an offset asked for is
  /// kept as it was asked.
  virtual bool isContentMeasured() const { return true; }
  /// Takes the offsets asked for before the content was measured as far as the range now allows; whether one moved.
  bool takeAskedOffsets();
  /// Stands still at the start along both axes, forgetting any offset asked for.
  void scrollToStart();
  /// Told after `scrollTo` or `drag` has taken an offset, moved or not: a controller, the finger or the wheel scrolled
  /// the view.
  virtual void scrolledFromOutside() {}
  /// Takes an offset that lies past where the content now ends, as fewer rows than before leave it, as far as a frame
  /// that lets no time pass takes it: within the range, or as far past it as the view bounces. So the frame in which
  /// the content was measured anew shows what the next one does.
  void keepWithinReach();

 private:
  /// Its drawn state as its last full comparison found it, the factor of the first of `movedWords` in it and those
  /// words, and the writes noted and the art then: while nothing but its offsets is written since, the next state is
  /// this with those words taken anew, known without comparing the rest.
  struct Compared {
    DrawnState state;
    std::uint64_t factor = 0;
    std::array<std::uint64_t, 3> words = {};
    std::uint64_t writes = 0;
    epoch::Stamp artAt = 0;
    bool isKnown = false;
  };
  struct Motion {
    std::array<ScrollAxis, 2> axes;
    bool isHeld = false;
    /// Whether the speed of its hold is learnt from the touches' times, not from the frames'.
    bool isTimedByTouches = false;
    std::uint64_t lastFrame = 0;  ///< that it was brought up to date for
    /// Whether it came to rest when it was last brought up to date, and the writes noted then (display/field.hpp):
    /// until another is noted, its content and offsets are as they were, and time moves nothing. `scrollTo` leaves it
    /// at rest where nothing else was written since: the writes noted after the count `restsSince`, `restsNoted` of
    /// them and never writes::kUnknown, are then its own offsets'.
    bool isAtRest = false;
    writes::Noted restsNoted = 0;
    std::uint64_t restsSince = 0;
    /// Where it last came to rest as `scrollTo` left it, nothing of its own but its offsets written since: the writes
    /// noted from when it rested before and then (`movedState`).
    std::uint64_t movedFrom = ~std::uint64_t{0}, movedTo = ~std::uint64_t{0};
    /// The range along each axis that `scrollTo` found where it was left at rest, and the art that the content was
    /// measured on: it holds while the view rests from then on as `scrollTo` or a text as wide as before leaves it
    /// (`restAsScrolled`, which takes each rest's `restsSince` into `rangeSince`), on a content of kinds that note
    /// their writes, and on that art.
    std::array<double, 2> knownRange{};
    std::array<bool, 2> isRangeKnown{};
    std::uint64_t rangeSince = ~std::uint64_t{0};
    epoch::Stamp rangeArtAt = 0;
    /// Kept only once the view has scrolled.
    Compared compared;
  };

  class AxisContent;
  class OffsetsNow;

  /// Whether a length that was set is taken as it is: within kLongest either way, as a NaN is not.
  static bool isTakenAsSet(float length) { return std::abs(length) <= kLongest; }
  /// The paddings as the view takes them, where one of them lies beyond kLongest or is a NaN.
  Paddings takenPaddings() const;

  Motion& motion();
  /// Whether nothing but its own offsets was written since it last came to rest.
  bool isUnwrittenSinceRest() const {
    return writes::count == motion_->restsSince && writes::noted == motion_->restsNoted;
  }
  /// Whether it rests as it did, at rest with its content measured then, where all written since but its offsets is
  /// the text at the end of its way, taken in place as wide as it was measured (and, with `isAsCompared`, as it was
  /// when a frame last compared it), as a countdown's: on the art it was measured on, its range is as it was, and
  /// holds the offsets.
  bool restsWithTextWritten(bool isAsCompared) const;
  /// Rests where `scrollTo` left it, nothing of its own but its offsets written since. Apart, as `coastOn` is.
  [[gnu::noinline]] void restAsScrolled();
  /// The rest of `coast`, where the view may not be at rest. Apart, so that a view at rest costs a frame little.
  [[gnu::noinline]] void coastOn(float seconds);
  ScrollAxis::Limits limits(Axis axis) const;
  /// Whether `distance` is finite; if not, says once that the view stays where it was.
  bool isFinite(double distance, Axis axis, std::string_view how);

  std::unique_ptr<Motion> motion_;  ///< made at the first scroll
  /// Along which axes the offset was asked for before the content was measured, and is yet to be taken.
  bool isAsked_[2] = {};
  bool saidRefusal_ = false;
  mutable bool saidTaken_ = false;
  /// The index of the child that reached farthest along each axis when the content was last measured.
  mutable std::size_t farthest_[2] = {};
  /// The box around its visible children as last measured, and the writes noted (display/field.hpp) and the art then:
  /// while nothing but the view itself is written, as a scroll writes it, and the art is the same, the box is too, if
  /// it was measured in a frame that found only kinds that note their writes; and while only the way kept to what was
  /// written lies changed, the rest of it is.
  struct Content {
    Box bounds;
    std::uint64_t writes = 0;
    epoch::Stamp artAt = 0;
    bool isKept = false, isNoted = false;
    /// Whether the last frame that brought the view up to date found only kinds that note their writes.
    bool wasEveryWriteNoted = false;
    /// Whether the child that reached farthest last settled the range, without a measure, and the writes noted then.
    bool isSettled = false;
    std::uint64_t settled = 0;
  };
  mutable Content content_;
  class Way;
  /// The way down to what was last written in the content, made at the first such write.
  mutable std::unique_ptr<Way> way_;
  /// The places of the writes noted since the content was last measured, where its box was kept: how many, or -1 where
  /// it has to be measured whole.
  int writtenSinceMeasured(std::span<const void*> places) const;
  /// Whether the box last measured holds now, as known without the writes that the count took since: nothing but the
  /// view itself written since it was measured or last found to hold, and the art the same. Inline, as a frame that
  /// scrolls the view asks it twice.
  bool isMeasureCurrent() const {
    if (writes::count != content_.writes || !content_.isKept || !content_.isNoted) return false;
    const writes::Noted noted = writes::noted;
    if (noted == writes::kUnknown) return false;
    for (writes::Noted each = 0; each < noted; ++each) {
      if (writes::places[each] != this) return false;
    }
    return isArtAsMeasured();
  }
  /// Whether the art in use is that which the content was last measured with.
  bool isArtAsMeasured() const;
  /// The box around the visible children. Where the writes since it was last measured lay only in the view itself,
  /// it is as it was; where they lay on the way kept to what was last written, only the last element on it is measured,
  /// and the boxes above it joined to those kept of their other children; otherwise all is measured, and the way kept
  /// to the element that holds every place written since, for the next frames.
  Box contentBounds() const;
  /// The same, given what `writtenSinceMeasured` gave.
  Box contentBounds(int written, std::span<const void* const> since) const;
  Box measureContent(int written, std::span<const void* const> places) const;
  /// The words of its drawn state that its offsets change, as `addDrawnState` adds them one after another: the offsets,
  /// the bits that follow them, and the child origin.
  std::array<std::uint64_t, 3> movedWords() const;
  /// What it drew of its content when last scrolled off its start, made at the first such frame.
  mutable std::unique_ptr<KeptContent> kept_;
  /// Where its content's origin stands at the start.
  Vec contentCorner() const;
  /// Whether it draws its content shifted, as kept content is (KeptContent), on `canvas`.
  bool isShiftedBy(const Canvas& canvas) const;
  KeptContent::Own ownLook() const;
  /// Whether it may move the content that the frame before drew, and the last frame kept (`wasKept`), where the
  /// content shows at `shownAt` and its corner stands at `corner` (`contentCorner`).
  bool movesKept(const Canvas& canvas, bool wasKept, Box shownAt, Vec corner) const;
  /// Draws itself and its content; `wasKept` says whether the last frame kept what it drew of it. `movableAt`, where
  /// given, is the content's corner, where the view is shifted and `movesKept` was found already for where its content
  /// shows.
  void drawOwn(const Canvas& canvas, bool wasKept, std::optional<Vec> movableAt = std::nullopt) const;
  /// Of drawOwn, off its start: its content within its clip and a shift by its offset, its content's corner at
  /// `corner`, kept in `kept`; `isMovable` where it is known to move what was kept, as `movesKept` would find.
  void drawShifted(const Canvas& canvas, KeptContent& kept, bool wasKept, Vec corner, bool isMovable) const;
};

}  // namespace display
