// The popup that shows an opponent in army raising.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"

namespace assets::fabs::active::raiseArmyView::playerDetailViewFabs {
namespace {

/// An opponent's figure and standing, centred on the origin.
Prefab createDetailView_1() {
  constexpr Color kValue{255, 254, 246};
  Prefab root;
  // The top at -420 plus 841.374 puts the foot at 421.374, so the frame is centred on the origin
  // to within a unit or so.
  root.insertWithTag("img_1", newSprite9Image({"assets/image/scene/battlefield/bg/bigBg.png", {103, 234, 103, 234}}))
      .at(0, -420, Top)
      .height(841.374);
  root.insertWithTag("img_2_0", newImage("assets/image/scene/horseRace/image/image20.png")).at(0, -380);
  root.insertWithTag("img_2", newImage("assets/image/title/title16.png")).at(0, -380);
  // The container is placed by its middle, so it shows y from about -328 to 288 and cuts the
  // figure off there. `_gRole`, at 100 inside it, therefore lies at 80 on the root.
  auto clip = root.insertWithTag("container_1", newContainer(640, 615.7326)).at(0, -20);
  clip.insertWithTag("img_4", newImage("assets/image/scene/battlefield/bg/bg10.jpg"));
  clip.insertWithTag("_gRole", newGroup()).at(0, 100);
  root.insertWithTag("img_5", newImage("assets/image/scene/battlefield/image/7.png")).at(0, 195);
  root.insertWithTag("img_5_0", newImage("assets/image/scene/battlefield/image/6.png")).at(-240, -280);
  // The half-transparent strip goes in after the clipped picture and before the rank and power
  // texts, so it darkens the one and backs the others.
  root.insertWithTag("img_5_1", newImage("assets/image/scene/battlefield/bg/topBg.png"))
      .at(0, 260)
      .width(638.5708)
      .alpha255(150);
  root.insertWithTag("_txtArea", newText({.text = "10001区", .color = color::yellow})).at(-240, -280);
  root.insertWithTag("_rtxtName",
                     newRichText({.text = "我的名字又八个在（1001区）", .size = 20, .color = color::paleBlue}))
      .at(0, 195);
  // The x anchor of 0 fixes the left end, so a longer rank grows to the right, towards the power
  // text that starts at 70.
  root.insertWithTag("_rtxtRank", newRichText({.text = "活动排名：10002", .size = 22, .color = kValue}))
      .at(-260, 259, {0, 0.4471});
  root.insertWithTag("_rtxtPower", newRichText({.text = "军力：100003", .size = 22, .color = kValue}))
      .at(70, 260, Left);
  root.insertWithTag("_btnClose", newOverButton("assets/image/scene/famousBulid/button/close.png")).at(295, -380);
  root.insertWithTag("_btnAttack", common::btn_yellow::createBtn()).at(0, 350);
  // The button and the warning share one spot and both are built here, so only one of them should
  // be visible at a time.
  root.insertWithTag("_txtLocalTip", newOwnServerWarning()).at(0, 350);
  return root;
}

}  // namespace

FABS_MODULE(createDetailView_1);
// The player detail popup is centred on its origin.
FABS_PLACE(popup, createDetailView_1);
}  // namespace assets::fabs::active::raiseArmyView::playerDetailViewFabs
