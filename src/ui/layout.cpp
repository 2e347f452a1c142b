/*
 * Answers each call from the screen current at that moment, so a value read earlier doesn't follow
 * a later change. The offset functions add all or half of the height by which H() exceeds the
 * design's, a negative amount on a shorter screen.
 */
#include "ui/layout.hpp"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "display/stage.hpp"

namespace layout {
namespace {

static_assert(kDesignScreen.width == display::Stage::kDesignSize.x);
static_assert(kDesignScreen.height == display::Stage::kDesignSize.y);

/// The screen of every thread on which no ScreenHolder is alive.
Screen withoutHolder;
// Both sides are copied under one lock, so a reader can't get the width of one screen with the
// height of another.
std::mutex withoutHolderMutex;

Screen checked(Screen size) {
  auto isLength = [](double side) { return std::isfinite(side) && side > 0; };
  if (!isLength(size.width) || !isLength(size.height)) throw std::invalid_argument("a screen's sides must be positive");
  return size;
}

double extraHeight() { return H() - kDesignScreen.height; }

}  // namespace

Screen screen() {
  const display::ScreenHolder* holder = display::ScreenHolder::newest();
  if (holder) return {holder->screenWidth(), holder->screenHeight()};
  std::lock_guard lock(withoutHolderMutex);
  return withoutHolder;
}

void setScreen(Screen size) {
  // Comes first, so a bad size throws std::invalid_argument even while a holder is alive.
  checked(size);
  if (display::ScreenHolder::newest()) {
    throw std::logic_error("while a stage or a ScopedScreen is alive, the screen is theirs");
  }
  std::lock_guard lock(withoutHolderMutex);
  withoutHolder = size;
}

ScopedScreen::ScopedScreen(Screen size) : size_(checked(size)) {}

double W() { return screen().width; }
double H() { return screen().height; }

double getRelativeOffsetY(double y) { return y + extraHeight(); }
// On a screen 1534 high, 667 gives 667 + 200 / 2 = 767, its middle.
double getRelativeOffsetMiddleY(double y) { return y + extraHeight() / 2; }
double getRelativeOffsetHeight(double height) { return height + extraHeight(); }

}  // namespace layout
