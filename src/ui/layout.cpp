#include "ui/layout.hpp"

#include <cmath>
#include <stdexcept>

#include "display/stage.hpp"

namespace layout {
namespace {

static_assert(kDesignScreen.width == display::Stage::kDesignSize.x);
static_assert(kDesignScreen.height == display::Stage::kDesignSize.y);

/// The screen while no stage is alive.
Screen withoutStage;

double extraHeight() { return H() - kDesignScreen.height; }

}  // namespace

Screen screen() {
  const display::Stage* stage = display::Stage::newest();
  return stage ? Screen{stage->size().x, stage->size().y} : withoutStage;
}

void setScreen(Screen size) {
  auto isLength = [](double side) { return std::isfinite(side) && side > 0; };
  if (!isLength(size.width) || !isLength(size.height)) throw std::invalid_argument("a screen's sides must be positive");
  if (display::Stage::newest()) {
    throw std::logic_error("while a stage is alive, the screen is the stage's: resize the stage instead");
  }
  withoutStage = size;
}

ScopedScreen::ScopedScreen(Screen size) : previous_(withoutStage) { setScreen(size); }

// A stage made within the scope may still be alive; the screen without one comes back all the same.
ScopedScreen::~ScopedScreen() { withoutStage = previous_; }

double W() { return screen().width; }
double H() { return screen().height; }

double getRelativeOffsetY(double y) { return y + extraHeight(); }
double getRelativeOffsetMiddleY(double y) { return y + extraHeight() / 2; }
double getRelativeOffsetHeight(double height) { return height + extraHeight(); }

}  // namespace layout
