#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/drawList.hpp"
#include "display/finger.hpp"
#include "display/group.hpp"
#include "display/patch.hpp"
#include "display/planner.hpp"
#include "display/screenHolder.hpp"
#include "display/staleFrame.hpp"

namespace display {

enum class StaleRule;  // display/staleFrame.hpp

/// The screen: the group that shown trees are inserted into, and the frames made from it.
///
/// A stage's size is also the screen that factories lay out for (`layout::W()` and the rest) while it is the newest
/// ScreenHolder alive, so that a tree built for a stage fits it without a second call.
class Stage final : public ScreenHolder {
 public:
  /// The screen that the layouts were designed on.
  static constexpr Vec kDesignSize{750, 1334};

  /// `size` is in design units. Throws std::invalid_argument unless both sides are positive and finite.
  explicit Stage(Vec size);
  /// The size in design units of a device's screen of `pixels`: the design width, and the height that gives its shape,
  /// in whole units and never less than the design height. A wider device shows the design screen between bars.
  static Vec fitting(Vec pixels);

  Vec size() const { return size_; }
  /// As the constructor. Trees built before keep the layout they were built for.
  void resize(Vec size);
  Group& root() { return root_; }
  const Group& root() const { return root_; }
  double screenWidth() const override { return size_.x; }
  double screenHeight() const override { return size_.y; }

  /// Lets `seconds` pass and gives the new frame, in design units. What it calls, such as a list's row maker and
  /// filler, may free the stage: the frame is then empty, and nothing of the stage is touched after it. A time that is
  /// not finite or is negative, as a game's own clock may read once, counts as none, and the stage says so once.
  ///
  /// A frame draws again only what changed since the one before, and gives the same list where nothing did; yet it is
  /// always what a new stage would draw of the same tree. Each element keeps what it last drew from (its place, alpha,
  /// visibility, colours, text, the pictures its paths resolve to, its children), compares that after `update`, and
  /// the elements where nothing differs, at or below them or in their canvas, copy their commands from the frame
  /// before. Nothing need be called for a field that a controller writes directly.
  const DrawList& frame(float seconds = 0);

  /// One finger at a time, in design units. Gives whether the stage used it: a touch that comes down on what it shows,
  /// or one that goes on from such a touch. The rest is the game's, for whatever lies beneath the stage.
  ///
  /// Any handler that a touch or the wheel runs may free its element, its screen or the stage itself: nothing freed is
  /// touched after it.
  ///
  /// A touch may carry its time, `at`, in seconds on any clock of the game's that runs forward, as an event's timestamp
  /// gives it: a view that the finger drags then learns the speed that it flings on at from the touches' times alone,
  /// so that the same touches fling it as far however frames cut them (display::Finger).
  bool touch(Touch phase, Vec point, std::optional<double> at = std::nullopt);
  /// Scrolls the view under `point` by `distance` along an axis, or failing that along the other.
  void wheel(Vec point, Axis axis, float distance);
  /// What has the keyboard, if anything, and where it lies. A field keeps it while it stays where it was tapped and
  /// shows: once it or anything above it is hidden or taken out of its parent, even to be put back as a list does with
  /// a row that it uses for another index, it has none, and from the next frame on it knows.
  TypingTarget* focus() const;
  Box focusBox() const;
  /// Gives the keyboard to a field, as a tap on it does: the one that had it gives it up, and a window turns SDL's text
  /// input on while a field has it and leaves it as the game had it after. Gives false and changes nothing unless
  /// `field` takes typing and shows on this stage.
  bool focusOn(Object& field);
  /// Takes the keyboard from whatever has it, as a tap beside every field does.
  void unfocus() { setFocus(nullptr); }

  /// How many of its frames took each way (FrameWay).
  const FrameWays& waysTaken() const { return planner_.waysTaken(); }

  /// Draws its tree anew and compares that with the frame it gave last: empty where the two are alike; else, in lines,
  /// the first command that differs in both forms, the element that drew it and the rule that it or a group above it
  /// broke (staleFrameMessage). A build with checks asks it after every frame and stops the program where it says
  /// anything; any build may ask it, as a test does. A frame during which art was loaded or dropped may rightly differ,
  /// as the next one draws everything anew. Where it finds a difference, it compares the whole tree to tell the rule.
  /// Asked between frames, where the tree changed since the last one (a write noted on the thread since, art loaded or
  /// dropped, another size), or before the first, a difference is the change that the next frame draws: it says so,
  /// with the first command that differs, and names no rule, leaving what the frames keep as it was.
  std::string differenceFromAnew();

 private:
  /// In a build with checks, stops the program unless the frame just made is what the tree draws anew, naming the
  /// element that drew the first command that differs. A frame during which art was loaded or dropped, or a picture
  /// turned into a stand-in (since `artAt`, as it began), is left: the next one draws everything anew.
  void checkFrame(epoch::Stamp artAt);
  /// Of a stale frame, which rule `element`, which drew its first command that differs, or a group above it broke, and
  /// which of them did: each one's drawn state now, taken by comparing the whole tree again, against the one that its
  /// last comparison kept.
  struct Broken {
    StaleRule rule;
    const Object* breaker;
    const Object* drawnFrom = nullptr;  ///< of StaleRule::drawsFromOthers
  };
  Broken staleRuleOf(const Object& element);
  /// What differenceFromAnew says where the tree drawn `anew` differs from the last frame: the element and the rule
  /// (staleFrameMessage), comparing the whole tree; or, where the tree changed since that frame, that it did.
  std::string staleFrameOf(const DrawList& anew);
  std::string changedSinceFrame(const DrawList& anew) const;
  /// In a build with checks, where `element`'s kind doesn't say that it draws from other elements: one, outside it and
  /// the tree below it, whose fields its `addDrawnState` or its drawing reads; else null.
  const Object* drawnFromUnsaid(const Object& element);
  /// The element that drew otherwise the command `index`, the first that differs between the frame and the tree drawn
  /// anew, of the one that drew it in each: each element's run of the frame kept as it was.
  const Object& culpritAt(std::size_t index);
  /// Where `element` comes in the walk of the tree from the root, in drawing order
  /// (ElementFrame::OracleSteps::runsBelow's).
  std::size_t placeInWalk(const Object& element) const;
  /// The element deepest below `element`, whose run of the last frame starts at `start`, whose run holds command
  /// `index`.
  static const Object& drewCommand(const Object& element, std::size_t start, std::size_t index);
  void setFocus(Object* object);
  bool isFocusInPlace() const;
  Vec size_;
  Group root_;
  Finger finger_{root_};
  WeakRef focus_;
  /// How many times the focus and each of its ancestors had been inserted when it was tapped, from it upwards.
  std::vector<std::uint32_t> focusPlacings_;
  DrawList drawList_;
  /// The frame being made, from the one before.
  DrawList making_;
  /// Which way each frame takes, and what the frames before kept for it.
  Planner planner_;
  /// Edits the frame before in place, where the planner says.
  Patcher patcher_;
  std::uint64_t lastFrame_ = 0;
  bool saidNoTime_ = false;
};

}  // namespace display
