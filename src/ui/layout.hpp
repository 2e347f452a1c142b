// Maps the 750 x 1334 design canvas to the current screen. Factories read these while they build, so the screen is
// set before the first tree is made.
#pragma once

namespace layout {

/// A screen's size in design units.
struct Screen {
  double width = 750;
  double height = 1334;
};

inline constexpr Screen kDesignScreen;

Screen screen();
/// Throws std::invalid_argument unless both sides are positive and finite.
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

/// Sets the screen until the end of the scope.
class ScopedScreen {
 public:
  explicit ScopedScreen(Screen size) : previous_(screen()) { setScreen(size); }
  ScopedScreen(const ScopedScreen&) = delete;
  ScopedScreen& operator=(const ScopedScreen&) = delete;
  ~ScopedScreen() { setScreen(previous_); }

 private:
  Screen previous_;
};

}  // namespace layout
