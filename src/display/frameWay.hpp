// The ways a stage's frame can take, which the planner chooses and the patcher draws by, and the count of the frames
// that took each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace display {

/// The ways a stage's frame can take to what a new stage would draw of the same tree, each doing less work than those
/// after it. A frame takes one way to its update (`passedOver` or not), one to its comparison and drawing (`still`
/// to `drawnAnew`), and `moved` besides, where a scroll view in it moved the content it kept.
enum class FrameWay : std::uint8_t {
  /// Nothing was written since the frame before, on the same screen and art: the frame before, comparing nothing.
  still,
  /// The tree was left quiet, and nothing was written since but what the frame before drew alone or at its ends, or
  /// the offsets of the view it drew alone, left at rest by `scrollTo`: no update.
  passedOver,
  /// Compared, nothing that draws changed: the frame before.
  unchanged,
  /// Only the element at the end of the one way that the writes lay on, on the canvas kept for it (KeptWay).
  drawnAlone,
  /// Only the elements that the frame before drew anew, a group that changed itself with its tree, each on the canvas
  /// kept for it (KeptEnds).
  drawnAtEnds,
  /// Walked down to what changed, which draws aside and takes the place of its run in the frame before (Patch).
  patched,
  /// A scroll view moved the content it kept by its offset (KeptContent), in a frame patched or drawn anew.
  moved,
  /// Drawn anew, copying from the frame before each run that changed in nothing.
  copied,
  /// Drawn anew from nothing: another screen or art, or a patch that could not tell its runs.
  drawnAnew,
};
inline constexpr std::size_t kFrameWays = 9;

/// The name of a way, as a test or a tool says it.
constexpr std::string_view nameOf(FrameWay way) {
  constexpr std::array<std::string_view, kFrameWays> kNames = {
      "still", "passed over", "unchanged", "drawn alone", "drawn at ends", "patched", "moved", "copied", "drawn anew"};
  return kNames[static_cast<std::size_t>(way)];
}

/// How many frames of a stage took each way, so that a test sees which way a frame took and a way that turns off
/// fails it, not only the benchmark of its cost.
class FrameWays {
 public:
  std::uint64_t operator[](FrameWay way) const { return counts_[static_cast<std::size_t>(way)]; }
  void took(FrameWay way) { ++counts_[static_cast<std::size_t>(way)]; }
  /// Which ways were taken since `before` was read, as bits by FrameWay.
  std::uint32_t takenSince(const FrameWays& before) const {
    std::uint32_t taken = 0;
    for (std::size_t way = 0; way < kFrameWays; ++way) {
      if (counts_[way] != before.counts_[way]) taken |= std::uint32_t{1} << way;
    }
    return taken;
  }

 private:
  std::array<std::uint64_t, kFrameWays> counts_{};
};

/// The bit of `way` among those FrameWays::takenSince gives.
constexpr std::uint32_t bitOf(FrameWay way) { return std::uint32_t{1} << static_cast<std::uint32_t>(way); }

/// Whether a frame that takes `way` edits the frame before in place, as the patcher does (display/patch.hpp); a frame
/// that takes any other way of drawing is drawn anew.
constexpr bool patches(FrameWay way) {
  return way == FrameWay::drawnAlone || way == FrameWay::drawnAtEnds || way == FrameWay::patched;
}

}  // namespace display
