// The reward for creating a role in advance.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::preCreateView::preCreateViewFabs {
namespace {

/// Full screen.
Prefab createMainView() {
  Prefab root;
  Sprite9Options background{"assets/newImage/scene/preCreate/image/img2.jpg", {854, 219, 360, 219}, 750};
  root.insertWithTag("imgBg2_0", newSprite9Image(background))
      .at(375, 3.619995, Top)
      .height(getRelativeOffsetHeight(1334));
  auto bar = root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 38.02002);
  bar.insertWithTag("_txtTitle", newPopupTitle(46));
  auto info = root.insertWithTag("gInfo", newGroup()).at(375, 141.17);
  for (int i = 1; i <= 3; ++i) info.insertWithTag(Joined("_txt", i), newRichText({.size = 26})).at(0, 35 * (i - 2));
  info.insertWithTag("_txt4", newRichText({.size = 28, .color = {255, 231, 147}})).at(0, 105);
  CusListOptions tiers{.width = 728, .height = getRelativeOffsetY(1035), .hAlign = 1};
  root.insertWithTag("_list", newColumnList(tiers)).at(375, 283.21, Top);
  return root;
}

/// A tier, from its top-left corner. The card and its strip grow with the screen; the bottom line stays.
Prefab createPreCreateAwardItem() {
  constexpr Color kDarkBrown{58, 43, 0};
  Prefab root;
  Sprite9Options card{"assets/newImage/scene/preCreate/image/img1.png", {136, 219, 35, 219}};
  root.insertWithTag("_imgBg", newSprite9Image(card)).anchor(TopLeft).height(getRelativeOffsetHeight(189.0152));
  StrokeTextOptions name{.size = 26, .color = {247, 224, 154}, .strokeColor = {90, 64, 40}};
  root.insertWithTag("_txtName", newStrokeText(name)).at(130, 28);
  Sprite9Options strip{"assets/newImage/scene/preCreate/image/img3.png", {6, 6, 6, 6}, 662.74};
  root.insertWithTag("_imgPropBg", newSprite9Image(strip))
      .at(352.4999, 54, Top)
      .height(getRelativeOffsetHeight(50.3438))
      .alpha255(179);
  root.insertWithTag("_gProps", newGroup()).at(26, 58);
  auto bottom = root.insertWithTag("_gDown", newGroup()).at(0, 138);
  bottom.insertWithTag("_txtInfoTip", newRichText({.size = 22, .color = kDarkBrown})).at(30, -12, Left);
  bottom.insertWithTag("_txtInfo", newRichText({.color = kDarkBrown})).at(30, 20, Left);
  bottom.insertWithTag("_btnOK", common::newBtn_yellow::createBtn()).at(595, 5);
  bottom.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip4.png")).at(595, 5);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPreCreateAwardItem);
// The pre-creation reward's main view, a full-screen tree.
FABS_PLACE(screen, createMainView);
// An award tier, placed from its top-left corner.
// An award tier "placed from its top-left corner", its award band 662.74 wide hanging from its top centre at x
// 352.4999: a tier 705 wide, which the centring list puts on its centre line.
FABS_PLACE(in("createMainView", "_list").box(705, 0).origin(0, 0), createPreCreateAwardItem);
}  // namespace assets::fabs::active::preCreateView::preCreateViewFabs
