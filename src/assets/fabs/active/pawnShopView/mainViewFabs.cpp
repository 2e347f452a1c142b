// The pawnshop's hall and the pages reached from it.
#include "assets/fabs/common/families/bankGate.hpp"

namespace assets::fabs::active::pawnShopView::mainViewFabs {
namespace {

/// The shop's entry page, full screen. Its picture hangs from the top edge.
Prefab createShopView() {
  Prefab root = families::bankGate({
      .background = "assets/newImage/scene/pawnShop/bg/bg1.jpg",
      .title = "assets/newImage/scene/pawnShop/title/cn_title1.png",
      .crossServerX = -135,
      .panelY = 1327,
      .column = {-1, -61},
      .lines = {.x = 17, .date = 15, .activeDate = 42, .area = 30, .time = 57, .ruleTip = 84, .areaAnchorY = 0},
      .rule = {127, 84},
      .noJoinLine = {17, 112},
  });
  auto background = root.exposed("_gBg").at(375, 666);
  background.child("img_24").at(0, -666, Top).height(1624);
  root.exposed("_rtxtActiveData").at(15, 42).hidden();
  return root;
}

}  // namespace

FABS_MODULE(createShopView);
}  // namespace assets::fabs::active::pawnShopView::mainViewFabs
