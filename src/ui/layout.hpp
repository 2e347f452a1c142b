// Maps the 750 x 1334 design canvas to the current screen. Factories read these while they build, so the screen is
// known before the first tree is made.
//
// The screen has one source at a time on each thread: the newest display::Stage or ScopedScreen alive on it; with none,
// what setScreen last set on any thread (the design screen at first). So a tree built for a stage lays out for it
// without a second call, and a worker thread builds for a screen of its own (see display::ScreenHolder).
#pragma once

#include "display/screenHolder.hpp"

namespace layout {

/// A screen's size in design units.
struct Screen {
  double width = 750;
  double height = 1334;
};

inline constexpr Screen kDesignScreen;

Screen screen();
/// For trees built without a stage, on every thread that has none. Throws std::invalid_argument unless both sides are
/// positive and finite, and std::logic_error while a stage or a ScopedScreen is alive on the calling thread, which
/// would hide it.
void setScreen(Screen size);

/// The screen's width and height.
double W();
double H();

/// For content that keeps its distance from the bottom edge; 1334 gives that edge.
double getRelativeOffsetY(double y);
/// For content that keeps its distance from the vertical middle; 667 gives the middle.
double getRelativeOffsetMiddleY(double y);
/// For a height that takes up whatever the screen has more than the canvas; 1334 gives the full height.
double getRelativeOffsetHeight(double height);

/// The screen for the trees built within the scope on its thread, over that of any stage made before it there: to build
/// for a screen other than the one on show, or on a worker thread. Throws std::invalid_argument as setScreen does.
class ScopedScreen : public display::ScreenHolder {
 public:
  explicit ScopedScreen(Screen size);

  double screenWidth() const override { return size_.width; }
  double screenHeight() const override { return size_.height; }

 private:
  Screen size_;
};

}  // namespace layout
