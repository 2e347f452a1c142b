// What the sea trade's map screen, ship screens and market share.
#pragma once

#include "assets/fabs/common/families/classicControls.hpp"

namespace assets::fabs::active::tradeView {

inline constexpr std::string_view kGoldIcon = "assets/image/scene2/trade/other/gold.png";
inline constexpr std::string_view kGoodsCard = "assets/image/scene2/trade/image/image1.png";

/// The plate and the close button hang from the origin of `top`.
inline void addTopPlate(Handle top) {
  top.insertWithTag("imgTopBg", newImage(art::imperialStrip)).at(-2, 0, {0.5011, 0});
}
inline void addHangingCloseButton(Handle top) {
  top.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton)).at(296.22, 0, Top);
}

}  // namespace assets::fabs::active::tradeView
