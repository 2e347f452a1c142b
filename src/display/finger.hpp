#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "display/scrollView.hpp"

namespace display {

/// Follows one touch from the object that it came down on to a tap, a scroll or a drag. Handlers may change the tree
/// as they please, so it keeps only weak references, and may free the stage that holds it, so after each handler it
/// makes sure that its root still lives before it goes on.
///
/// A finger that moves past the slop from where it came down, whether in one step or in many, taps nothing. Its drag
/// goes to the innermost of the views that have something to scroll the way it mostly goes and the elements with a
/// drag or swipe handler, from the element touched upwards: a view keeps the drags of what lies in it unless that has
/// handlers of its own. Failing both, a view that scrolls the other way or only bounces takes it, as a thumb drags at
/// a slant.
///
/// What it follows lies on its stage. Should an element it pressed, dragged or took the touch on leave the stage, as a
/// tree does that the next scene's stage takes over while the finger is down, the next move or lift lets go of it: it
/// is told that its touch was cancelled, a view stops following the finger, and a drag handler's drag ends with
/// `onDragEnd`. Freed while it is held, as its stage is, the finger lets go of them too, but runs no handler. Kept
/// while another stage shows the tree, it lets go as soon as that stage draws or is touched (`letGoOfWhatIsOn`). What
/// it pressed or drags that is hidden meanwhile, or made wholly transparent, or lies in a group that is, it lets go of
/// in the same way at its stage's next frame, move or lift, whichever comes first, wherever the finger is: a slider
/// stops following it, a button or check box no longer shows pressed and isn't tapped or ticked, even if it shows
/// again before the lift, and a view stops where it is. A frame asks of a press what a move asks (`keepsPress`), where
/// the finger last was, so a button that a frame finds moved from under the finger or covered is let go of too. An
/// element with a drag handler keeps its drag while hidden, as a game that drags a copy of it hides it. What it
/// pressed in a row that a list takes out to use again, or fills again with values, is another row's from then on,
/// however alike it looks and wherever it stands: it lets go of that too, in the same way (`letGoOfPressesIn`).
class Finger {
 public:
  /// How far a finger may wander from where it came down and still tap.
  static constexpr float kSlop = 10;

  explicit Finger(Group& root) : root_(root) {}
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;
  ~Finger();

  /// A touch may come with its time (`at`), in seconds on a clock of the game's, as the system's event has it: a view
  /// that the finger drags learns its speed from those times alone, so that the same touches fling it as far however
  /// frames cut them. A time not after the latest before it, equal or stepping back, lets no time pass. A time that
  /// isn't finite is none. Touches without one leave the speed to be learnt from the time that frames let pass; one
  /// without a time after one with, the lift too, takes the seconds that frames let pass since that one.
  ///
  /// Gives whether the touch came down on something.
  bool begin(Vec point, std::optional<double> at = std::nullopt);
  void move(Vec point, std::optional<double> at = std::nullopt);
  /// Gives the object that was tapped, if any; nothing if a handler freed the root.
  WeakRef end(Vec point, std::optional<double> at = std::nullopt);
  /// The touch is taken away, as the system takes it: nothing is tapped, a drag ends with no swipe, and a view that it
  /// dragged stops where it is rather than flinging on. A view that was coasting before it came down, and that it
  /// didn't catch, keeps its course.
  void cancel() { release(false); }
  /// Whether it follows a touch that came down on something: from `begin` to `end` or `cancel`.
  bool isHeld() const { return isHeld_; }

  /// The innermost view from `object` upwards that has something to scroll along an axis of the stage.
  static ScrollView* scrollerOf(Object* object, Axis axis);
  /// Has every finger of this thread that is held let go of what it may follow no more on the stage of `root`: that
  /// stage's own finger, of what it pressed, scrolls or drags that no longer shows there; any other, of what has left
  /// its stage and now lies on this one, as when a tree that a finger of a kept stage pressed or drags is drawn on the
  /// next. A handler that this runs may free anything, `root` too. Inline, as every frame asks it, and nearly always no
  /// finger is held.
  static void letGoOfWhatIsOn(Group& root) {
    if (heldOnThread_ && !heldOnThread_->empty()) letGoOfWhatHeldOnesFollowOn(root, 0);
  }
  /// As letGoOfWhatIsOn, at a frame of the stage of `root` that let `seconds` pass, finite and not negative, which
  /// that stage's own finger counts first, if it is held.
  static void passFrameOn(Group& root, float seconds) {
    if (heldOnThread_ && !heldOnThread_->empty()) letGoOfWhatHeldOnesFollowOn(root, seconds);
  }
  /// Has every finger of this thread that is held, and pressed an element within one of `rows`, let go of it at its
  /// stage's next frame, move or lift, as of one that no longer shows: a list calls it for the rows that it takes out
  /// to use again and those that its filler writes as it fills them again, which show another index's values from
  /// then on. It runs no handler, so a list may call it as it moves its rows. Inline, as nearly always no finger is
  /// held.
  static void letGoOfPressesIn(std::span<const Owned> rows) {
    if (heldOnThread_ && !heldOnThread_->empty()) markPressesIn(rows);
  }

 private:
  /// The held fingers of this thread, once it has made their list, and until the thread's storage has gone.
  static constinit thread_local const std::vector<Finger*>* heldOnThread_;
  static std::vector<Finger*>* heldFingers();

  static void letGoOfWhatHeldOnesFollowOn(Group& root, float seconds);
  static void markPressesIn(std::span<const Owned> rows);
  void tell(Object* object, Touch phase) const;
  /// The seconds from the time that the distance dragged so far counts from to `at`, which it counts from then on: 0
  /// where `at` is none later. Where either touch has no time, those that frames let pass since the touch before.
  double secondsTill(std::optional<double> at);
  void startDragging(Vec way);
  /// The drag of the element that takes it, in its parent's coordinates.
  Drag dragOf(const Object& object) const;
  /// Ends the drag of the element that takes it, if there is one.
  void endDrag(bool hasLifted);
  /// What of all it follows it is to let go of.
  struct Leaving {
    bool touched, pressed, dragged, held;
    bool isAny() const { return touched || pressed || dragged || held; }
  };
  /// What it follows that no longer lies on the stage and, given `onto`, lies there. Without `onto`, a view that it
  /// drags that no longer shows as well, and what it pressed in a row that a list used again
  /// (`isPressInRowUsedAgain_`); and, where `asksPress`, what it pressed unless it keeps the press where the finger
  /// last was (`keepsPress`), as a frame asks.
  Leaving leaving(const Group* onto, bool asksPress) const;
  /// Lets go of what `leaving` gives, as of a touch taken away: a view that it dragged stops where it is, and a drag
  /// ends with `onDragEnd`, which may free the stage.
  void letGo(const Group* onto, bool asksPress);
  /// Lets go of what it pressed, which is told that its touch was cancelled and shows at rest.
  void cancelPress();
  /// Whether what it pressed keeps the touch as the finger comes to `point`: one that holds the touch, as a slider,
  /// while it shows on the stage, wherever the finger is; any other, as a button, while the finger is on it where it
  /// shows, uncovered, and drags nothing. What doesn't is told that its touch was cancelled.
  bool keepsPress(Vec point) const;
  /// The held fingers of a thread, which it joins as it takes a touch and leaves as it lets go.
  void joinHeld();
  void leaveHeld();
  /// Lets go of everything, after a lift or as the touch is taken away: a view that it dragged flings on only after a
  /// lift.
  void release(bool hasLifted);

  Group& root_;
  WeakRef touched_, pressed_, dragged_, held_;
  Vec start_, last_;
  /// The time that a view's drag counts its distance from: that of the touch that came down, then of the latest that
  /// dragged it; less than any where none had a time, and NaN where the latest had none after one that had.
  double draggedFrom_ = -std::numeric_limits<double>::infinity();
  /// What the frames of its stage let pass since the touch that the drag counts from.
  double framesSeconds_ = 0;
  bool isHeld_ = false;
  bool isDragging_ = false;
  /// Whether what it pressed lies in a row that a list took out to use again or filled again (`letGoOfPressesIn`).
  bool isPressInRowUsedAgain_ = false;
  /// Those that it joined, while it is held.
  std::vector<Finger*>* heldIn_ = nullptr;
};

}  // namespace display
