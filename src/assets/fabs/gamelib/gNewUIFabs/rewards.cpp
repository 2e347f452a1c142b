// Reward rows, exchange cards, the choice between two figures and the rare treasures' badges.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/choosePopup.hpp"
#include "assets/fabs/common/families/exchangeCards.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

constexpr double kRowMiddleX = 339.5;
constexpr std::string_view kNamePlate = "assets/newImage/scene/allianceWar/image/1.png";

/// A list of reward rows, hanging from the origin.
Prefab createRewardList() {
  Prefab root;
  const CusListOptions list{
      .width = 690, .height = getRelativeOffsetY(970), .hAlign = 1, .lineGap = 15, .topPadding = 15};
  root.insertWithTag("_CusListView_1", newColumnList(list)).anchor(Top);
  return root;
}

Prefab rewardRow(Num height) {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}}))
      .anchor(TopLeft)
      .height(height);
  return root;
}

/// A heading over awards, from the row's top left corner.
Prefab createRewardItem1() {
  Prefab root = rewardRow(165);
  root.insertWithTag("_gTopIndex", newGroup()).at(kRowMiddleX, 30);
  root.insertWithTag("_gAward", newGroup()).at(kRowMiddleX, 75);
  return root;
}

/// A heading over the leader's and the members' awards, from the row's top left corner.
Prefab createRewardItem2() {
  Prefab root = rewardRow(376.1711);
  auto addDivider = [&](std::string_view tag, Num y) {
    auto divider = root.insertWithTag(tag, newGroup()).at(kRowMiddleX, y);
    divider.insertWithTag("imgLine", newImage("assets/newImage/scene/newMultiActive/image/topLine.png"));
    return divider;
  };
  root.insertWithTag("_gTopIndex", newGroup()).at(kRowMiddleX, 30);
  addDivider("gLeader", 85).insertWithTag("imgLeader", newImage("assets/newImage/scene/newMultiActive/tip/tip5.png"));
  root.insertWithTag("_gAward1", newGroup()).at(kRowMiddleX, 115);
  addDivider("_gMember", 280).insertWithTag("imgMember", newImage("assets/newImage/scene/newMultiActive/tip/tip2.png"));
  root.insertWithTag("_gAward2", newGroup()).at(kRowMiddleX, 322);
  return root;
}

/// A title over awards or two tips, from the row's top left corner.
Prefab createRewardItem3() {
  Prefab root = rewardRow(165);
  auto heading = root.insertWithTag("gTopIndex", newGroup()).at(kRowMiddleX, 30);
  heading.insertWithTag("imgPlate", newImage("assets/newImage/scene/newMultiActive/image/4.png"));
  heading.insertWithTag("_txtTitle",
                        newStrokeText({.size = 26, .color = {255, 218, 171}, .strokeColor = color::blackOutline}));
  root.insertWithTag("_gAward", newGroup()).at(kRowMiddleX, 75);
  root.insertWithTag("_rtxtTip1", newRichText({.width = 600})).at(40, 110, TopLeft);
  root.insertWithTag("_imgTip2", newImage("assets/newImage/scene/deadRising/bg/img13.png")).at(24, 86, Left);
  root.insertWithTag("_rtxtTip2", newRichText({.text = ""})).at(40, 72, TopLeft);
  return root;
}

/// An item for score on a wide card, from its top left corner.
Prefab createChangeItem1() { return families::wideExchangeCard(); }

/// An item for score on a small card, hanging from the origin.
Prefab createChangeItem2() { return families::smallExchangeCard(); }

/// The choice between figures. The origin is the title plate.
Prefab createChooseView() { return families::choosePopup(); }

/// A card of that choice, from its top left corner.
Prefab createChooseItem() {
  Prefab root;
  root.insertWithTag("imgPanel", newPanel(296, 592)).anchor(TopLeft);
  auto window = root.insertWithTag("container_12", newContainer(292, 588)).at(2, 2, TopLeft);
  window.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearCollectFu/bg3.jpg")).scaled(0.7);
  window.insertWithTag("_gRole", newGroup()).at(0, 285.5);
  auto badge = root.insertWithTag("gBadge", newGroup()).at(45, 45).scaled(0.7);
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/fjGe/btn1_over.png"));
  badge.insertWithTag("_gNum", newGroup());
  root.insertWithTag("imgName", newSprite9Image({kNamePlate, {26, 102, 26, 102}, 285.2591, 99.4141}))
      .at(148, 592, Bottom);
  root.insertWithTag("_gName", newGroup()).at(148, 542);
  root.insertWithTag("_imgLight",
                     newSprite9Image({"assets/newImage/scene/prop/imgLight.png", {75, 65, 75, 65}, 296, 592}))
      .anchor(TopLeft)
      .hidden();
  return root;
}

/// A name plate in two looks, hanging from the origin.
Prefab createNameItem() {
  constexpr Insets kInsets{11, 102, 11, 102};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kNamePlate, kInsets})).at(-5, 0, Top);
  root.insertWithTag("_imgBg2", newSprite9Image({"assets/newImage/scene/OvuLottery/image/29.png", kInsets, 310, 70}))
      .at(0, 10, Top);
  root.insertWithTag("_gName", newGroup()).at(0, 21);
  return root;
}

/// A rare treasure's tip card, centred on the origin.
Prefab createQizhenTipView() {
  Prefab root;
  auto card = root.insertWithTag("_gBgItem", newGroup());
  card.insertWithTag("gBg", newGroup())
      .insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/servantQizhens/bg/bg12.png", {11, 49, 11, 49}}));
  card.insertWithTag("_gEffect", newGroup()).at(0, 8);
  card.insertWithTag("_gIcon", newGroup()).at(140, -20);
  auto texts = root.insertWithTag("_gTxt", newGroup());
  texts.insertWithTag("_txt1", newRichText({.size = 28, .color = color::yellow})).at(-180, -22, Left);
  texts.insertWithTag("_txt2", newBodyText({.size = 22})).at(-180, 2, TopLeft);
  return root;
}

/// A rare treasure's badge, centred on the origin.
Prefab createBelongQizhen() {
  Prefab root;
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/newYearCollectFu/bg5.png"));
  root.insertWithTag("_gQizhen", newGroup());
  root.insertWithTag("_txtTip", newText({.size = 20, .color = color::highlight})).at(0, -65);
  root.insertWithTag("_txtName", newText({.size = 20, .color = color::yellow})).at(0, 65);
  return root;
}

}  // namespace

FABS_MODULE(createRewardList, createRewardItem1, createRewardItem2, createRewardItem3, createChangeItem1,
            createChangeItem2, createChooseView, createChooseItem, createNameItem, createQizhenTipView,
            createBelongQizhen);
// "The rows come from `createRewardItem1`, `createRewardItem2` or `createRewardItem3`", each "a row whose origin is its
// top-left corner" on its own background, "height 165", its slots "on the row's centre line x 339.5": rows 679 wide.
FABS_PLACE(in("createRewardList", "_CusListView_1").box(679, 165), createRewardItem1, createRewardItem3);
// The same, its background "376.1711 high", its sections "all on the centre line x 339.5".
FABS_PLACE(in("createRewardList", "_CusListView_1").box(679, 376.1711), createRewardItem2);
// A "choice card for the choose popup's list", "its own nine-slice card, 296 by 592", from its top-left corner.
FABS_PLACE(in("createChooseView", "_cusList").box(296, 592), createChooseItem);
// "An exchange row 657 wide and 274 high whose origin is its top-left corner".
FABS_PLACE(row.box(657, 274), createChangeItem1);
// "An exchange cell whose origin is the top centre of its card", "its own card image", whose size is not given; no
// holder is named.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createChangeItem2);
// "A name plate whose origin is its top centre", its plate `_imgBg2` "310 by 70 ... anchored at its top centre 10 below
// the origin".
FABS_PLACE(row.box(310, 0).origin(155, 0), createNameItem);
// "A group holding one list, anchored at its top centre on the group's origin", the list "690 wide" and as high as the
// screen allows.
FABS_PLACE(row.box(690, 0).origin(345, 0), createRewardList);
// The choose popup has the 946-high shared frame at its origin, hanging from it.
FABS_PLACE(centred, createChooseView);
// The rare-treasure badge and the treasure card are centred on their origin.
FABS_PLACE(popup, createBelongQizhen, createQizhenTipView);
}  // namespace assets::fabs::gamelib::gNewUIFabs
