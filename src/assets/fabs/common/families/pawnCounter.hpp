// The pawnshop's counter and the views of a customer's visit. Those that both editions have alike bear their factories'
// names, so a module publishes them as they are.
//
//   families::pawnCounter::appraisal("assets/newImage/scene/pawnShop/npc/role/5.png", -47)
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::pawnCounter {

/// One of the five figures in the shop.
struct Clerk {
  int number;  ///< in its tag and of its picture
  Point place;
  Num scale;
  Point namePlate;
  int nameNumber;  ///< of its name's picture
  Num nameY;
  Point dot;
  Num pictureX = 0;
  Anchor nameAnchor = Top, dotAnchor = Center;
};
struct Counter {
  std::string_view artFolder;  ///< of the figures and the title
  std::initializer_list<Clerk> clerks;
  double bubbleX;
  Num keeperY;  ///< the foot of the figure in front
};
/// Full screen.
Prefab counter(const Counter& look);
/// The top-rank strip, which hangs from its origin, and its row.
Prefab createTopRankView();
Prefab createTopRankItem();
/// The stock and the waiting customers, which hang from their title plates, and their cards.
Prefab createStockView();
Prefab createGoodsItem();
Prefab createCustomerListView();
Prefab createCustomerItem();

// The steps of a visit: overlays whose origin is the screen's centre.

Prefab createReceiveView();
Prefab appraisal(std::string_view figure, Num figureX);
Prefab createBusinessView();
/// How the deal ended; both outcomes start shown.
Prefab interlude(Num coinWidth, Num coinHeight);

/// The goods beside five lines, about the origin.
Prefab createResultView();
/// The customers' messages and one of them, about the origin.
Prefab createLeaveMsgView();
Prefab createLeaveMsgItem();

}  // namespace assets::fabs::families::pawnCounter
