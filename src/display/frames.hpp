#pragma once

#include <cstdint>

namespace display {

/// The frame that a stage is bringing its tree up to date for, and the one that it made before: both 0 outside a
/// frame. What moves by itself learns from them whether it missed frames, hidden or out of the tree. And whether every
/// object that the stage's tree showed when it was last compared was of a kind that notes its writes
/// (KindTraits::notesWrites), and the art is what that frame drew with: if so, and nothing has been written since,
/// nothing in the tree has changed. Art loaded or dropped in between changes what it measures, though no write says so.
struct FrameCount {
  std::uint64_t now = 0, before = 0;
  bool isEveryWriteNoted = false;
  /// Whether the update so far leaves the tree quiet: what it reaches that isn't says so (noteNotQuiet).
  bool isLeftQuiet = false;
};

namespace frames {
/// Set by a stage for the length of its tree's `update`.
extern constinit thread_local FrameCount inProgress;
}  // namespace frames

/// Inline, as whatever a frame updates asks it.
inline const FrameCount& frameInProgress() { return frames::inProgress; }
/// Says that the frame's update leaves the tree otherwise than quiet, as a kind of the game's own or a view that moves
/// does: the next frame updates it whatever was written.
inline void noteNotQuiet() { frames::inProgress.isLeftQuiet = false; }

}  // namespace display
