// The option records of the engine's own objects.
#pragma once

#include "display/values.hpp"

namespace display {

struct RectOptions {
  Num width, height;
  Color fillColor;  ///< white
  Color strokeColor;
  Num strokeWidth;  ///< 1 if there is a `strokeColor`
};

struct ScrollViewOptions {
  Num width, height;
  Num x, y;
  Num topPadding, bottomPadding, leftPadding, rightPadding;
  bool hideBackground = true;
  bool hideScrollBar = true;
  bool horizontalScrollDisabled = false;
  bool verticalScrollDisabled = false;
  bool isBounceEnabled = false;
  Num Friction;  ///< 0.97: the share of its speed that a fling keeps each 60th of a second, however long its frames
};

}  // namespace display
