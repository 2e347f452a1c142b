#pragma once

#include <cstdint>

namespace display {

/// The frame that a stage is bringing its tree up to date for, and the one that it made before: both 0 outside a
/// frame. What moves by itself learns from them whether it missed frames, hidden or out of the tree.
struct FrameCount {
  std::uint64_t now = 0, before = 0;
};

const FrameCount& frameInProgress();

}  // namespace display
