// A button `btn` under a stroked caption `tip`, centred on the origin.
//
//   families::captionButton({.path = "assets/newImage/common/button/btn2.png",
//                            .color = {255, 249, 237},
//                            .outline = {77, 52, 23}})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kButtonCaption = "按钮文本";

struct CaptionButton {
  std::string_view path;
  Color color, outline;
};

Prefab captionButton(const CaptionButton& look);

/// In the older art set, which has a fixed size and its caption a little above the middle.
Prefab oldCaptionButton(std::string_view path, Num width, Num height, Num captionSize = 22);

}  // namespace assets::fabs::families
