// The silver exchange's market and trading. What both editions have alike bears its factory's name, so a module
// publishes it as it is.
//
//   families::silverMarket::market("assets/newImage/scene/pawnSilver/title/title10.png", picture)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::silverMarket {

inline constexpr std::string_view kMoney = "assets/newImage/scene/pawnSilver/other/money.png";

/// Full screen: the price chart over the buy and the sell column.
Prefab market(std::string_view title, std::string_view picture);
/// The player's own silver page and another player's, about their origin.
Prefab createMySilverView();
Prefab createOtherSilverView();
/// Buying or selling; all of it lies in the frame, whose title plate is the origin.
Prefab createTradeSilverView();
/// The banner after a trade, centred on its origin.
Prefab createTradeEndView();

}  // namespace assets::fabs::families::silverMarket
