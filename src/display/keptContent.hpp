// What a scroll view keeps of the content it drew scrolled off its start, to move it as one layer by its offset in
// the frames after: each element's sight, the commands the content drew, and the element drawn anew among them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/drawList.hpp"
#include "display/epoch.hpp"
#include "display/geometry.hpp"

namespace display {

class Object;
struct Picture;

/// What a scroll view keeps of the content that it drew while scrolled off its start.
///
/// Such content is drawn where it would stand at the start, within a shift by the view's offset (`shift`, BeginShift),
/// and what it tests for sight against where the view shows, taken back by the same (Canvas::visible): so all that it
/// draws is the same at every offset but for what comes into sight or goes out of it. The view keeps how many commands
/// its content drew, and for each element, in the order they drew, around which areas its tests found it in sight and
/// out of it. A frame in which only the offset changed copies, as they stand, the commands of every element that, at
/// the offset before and the one now, lies as far in or out of sight as its tests found, gives the shift the offset
/// now, and draws the rest anew.
struct KeptContent {
  /// A place as plain bytes, so that a run of what holds it is copied at once, where Vec's defaults would have each
  /// constructed in turn.
  struct Place {
    float x, y;
  };
  /// Of an element, and the tree below it.
  struct Sight {
    const Object* element;
    /// Where the view may show (as `shift` says) for every one of its tests to come out as they did: the least and most
    /// of each axis, around where it showed when they were made. Tests of areas in sight hold while the area overlaps
    /// what shows, of areas out of it while a gap that parted them stays, which a move away never closes.
    Box steady;
    /// How many elements it and the tree below it are, in the order they drew.
    std::uint32_t count;
    /// Whether it drew by more than tests of areas, as by the whole part of itself that can show (Canvas::visibleArea).
    bool isUnsure;
    /// Whether what it drew itself, leaving out the tree below it, was by any test at all.
    bool isOwnTested;

    /// Of `element` alone, tested by nothing yet.
    static Sight of(const Object* element) {
      return {element, {-kFarthest, -kFarthest, kFarthest, kFarthest}, 1, false, false};
    }
    /// A test that holds while the view shows within `allowed`; one of no number, which comes out alike wherever the
    /// view shows, counts for none.
    void note(Box allowed) {
      steady = {std::max(steady.left, allowed.left), std::max(steady.top, allowed.top),
                std::min(steady.right, allowed.right), std::min(steady.bottom, allowed.bottom)};
    }
    /// A test that holds while the view moves from `at` by less than `room`s sides, each way along each axis.
    void note(Box room, Vec at) { note({at.x + room.left, at.y + room.top, at.x + room.right, at.y + room.bottom}); }
    void join(const Sight& below) {
      note(below.steady);
      isUnsure = isUnsure || below.isUnsure;
    }
    /// How far the view may move from `at` either way along either axis.
    float leewayFrom(Vec at) const {
      return std::min(std::min(at.x - steady.left, steady.right - at.x),
                      std::min(at.y - steady.top, steady.bottom - at.y));
    }
  };
  /// Leeway that rounding takes: far more than a float's last bits at any place a screen holds.
  static constexpr float kRoundingMargin = 1;
  static constexpr float kFarthest = 3e38F;
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  /// Of the frame being made, and of the last that was kept.
  std::vector<Sight> sights, lastSights;
  /// How many commands the content drew, in the frame being made, and in the last that was kept.
  std::size_t commands = 0, lastCommands = 0;
  /// What the content's commands are shifted by.
  Vec shift;
  /// What the view drew of its own that the content's commands come after, as the last frame kept found it.
  struct Own {
    Box box;
    const Picture* mask = nullptr;
    bool hideBackground = false;
    bool operator==(const Own&) const = default;
  };
  Own own;
  /// Whether the frame being made notes sights and commands, as one that draws the content anew or moves it does; and
  /// whether it moves what the frame before drew: `before`, where the content's commands start at `lastStart`.
  bool isNoting = false, isMoving = false;
  /// Whether the content moves by the view's offset, not by a shift of its kind's own, as a virtual list's rows do.
  bool isMovedByOffset = true;
  const DrawList* before = nullptr;
  std::size_t lastStart = 0;
  /// The next element's place in `lastSights`.
  std::size_t cursor = 0;
  /// Where each element of the content's own children lies in `lastSights`, from a cursor on, where a frame found more
  /// than one of them away from the cursor (ElementFrame::ContentSteps::drawAllKept): a walk of the sights for each
  /// such child would cost the product of the rows that came and the rows kept.
  class SightsByElement {
   public:
    /// Takes the elements that begin the sights from `from` on, one after another by their counts, as far as one that
    /// counts none.
    void index(std::span<const Sight> sights, std::size_t from);
    /// Where `element` begins a sight among those indexed, at `from` or after; or `sights.size()`.
    std::size_t find(const Object* element, std::size_t from) const {
      const std::size_t mask = slots_.size() - 1;
      for (std::size_t slot = slotOf(element);; slot = (slot + 1) & mask) {
        const Slot& kept = slots_[slot];
        if (kept.walk != walk_) return end_;
        if (kept.element == element) return kept.at >= from ? kept.at : end_;
      }
    }

   private:
    struct Slot {
      const Object* element = nullptr;
      std::uint32_t at = 0, walk = 0;
    };
    std::size_t slotOf(const Object* element) const;
    /// A half of them at most in use, those of the walk `walk_`.
    std::vector<Slot> slots_;
    std::uint32_t walk_ = 0;
    int shift_ = 64;
    std::size_t end_ = 0;
  };
  SightsByElement lastAt;
  /// Whether the element drawing now changed in nothing, nor anything below it, as the comparison of the group above
  /// it found: what those below it last noted of their own changes may be from a frame that didn't reach them.
  bool isUnchanged = false;

  /// Whether the last frame's sights and commands are those of the list of commands `list`, and what they were drawn
  /// through: the content's transform and alpha, where the view showed, and how many commands of the view came first.
  bool isKept = false;
  std::uint64_t list = 0;
  Transform transform;
  float alpha = 0;
  Box shownAt;
  std::size_t contentFrom = 0;

  /// The element, not a group, that the last frame kept drew anew where the rest moved, on a way down that clips
  /// nothing, as a countdown in a map that scrolls is; and the transform and alpha it was drawn through. A frame that
  /// moves the content where the writes inside lay in that element alone moves the whole content at once and draws
  /// only it, in its place (ElementFrame::KeptSteps::drawKeptWritten). What held then: the list made, no object
  /// inserted, taken out or freed since, none that began or stopped showing.
  struct Written {
    const Object* element = nullptr;
    Transform transform;
    float alpha = 0;
    std::uint64_t list = 0;
    epoch::Stamp stamp = 0;

    /// Keeps `drawn`, drawn through `through` and `faded` into the list `made`, as of now.
    void keep(const Object& drawn, const Transform& through, float faded, std::uint64_t made) {
      *this = {&drawn, through, faded, made, epoch::now()};
    }
    /// Whether an element is kept from the list `made`, as the frame that made it left it, and may be drawn alone on
    /// the canvas it was drawn on then: while the elements compared are those it was found among.
    bool isKeptFrom(std::uint64_t made) const {
      return element != nullptr && list == made && epoch::holds(stamp, epoch::dependsOn::kCanvasesDrawn);
    }
  };
  Written written;

  /// Whether an element whose sight was `sight` in the last frame kept would test alike now, where the view shows `at`:
  /// where that lies within what every test allows, they all come out as they did, and a text that picked its lines by
  /// what can show picks the same.
  static bool isSteady(const Sight& sight, Place at) {
    const Box& steady = sight.steady;
    return !sight.isUnsure && steady.left + kRoundingMargin < at.x && at.x < steady.right - kRoundingMargin &&
           steady.top + kRoundingMargin < at.y && at.y < steady.bottom - kRoundingMargin;
  }
  /// Keeps `count` commands that the last frame kept drew, which stand as they were within the shift, and the sights
  /// of the elements that drew them, the last frame kept's from `firstSight` to `endSight`, as a frame that draws them
  /// anew would.
  void move(std::size_t count, std::size_t firstSight, std::size_t endSight);
};

}  // namespace display
