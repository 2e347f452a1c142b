// What the skin flash sale and the skin feast share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active {

namespace skinSaleArt {
inline constexpr std::string_view band = "assets/newImage/scene/skinFastBuy/image/img1.png";
inline constexpr std::string_view currentCell = "assets/newImage/scene/skinFastBuy/image/img4.png";
inline constexpr std::string_view limitPlate = "assets/newImage/scene/skinFastBuy/image/img9.png";
inline constexpr std::string_view whiteJade = "assets/newImage/scene/whiteJade/image/image1.png";
inline constexpr std::string_view myPurchases = "assets/newImage/scene/skinFeast/btn/btn1.png";
inline constexpr std::string_view buyButton = "assets/newImage/common/button/btn64_over.png";
inline constexpr std::string_view plus = art::addButton;
inline constexpr std::string_view obtainedTag = "assets/newImage/common/tag/1.png";
inline constexpr std::string_view timeStrip = "assets/image/bg/bg23.png";
}  // namespace skinSaleArt

/// `_g_dire`, an arrow at either end of the strip of skins, whose middle is `centre`.
void addSkinStripArrows(Handle parent, Point centre);
/// `_txt_activeTime` and `_txt_joinArea`, under the top bar.
void addSkinSaleDates(Handle root);
/// The dark strip that stands on the origin of `bottom`.
void addSkinSaleFootStrip(Handle bottom);
/// The text on the tag of a skin that the player has.
Owned newSkinObtainedLabel(std::string_view text);

}  // namespace assets::fabs::active
