// The offices and the seats to which servants are appointed.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::servantOffViewFabs {
namespace {

constexpr std::string_view kLock = "assets/newImage/scene/servant/office/lock.png";

struct Seat {
  std::string_view button;
  Num backgroundScale = 1, busyScale = 1;
  Num lockWidth, appointWidth;  ///< where the two conditions wrap
};

Owned newSmallText(std::string_view text, Color ink = color::white) {
  return newText({.text = text, .size = 20, .color = ink});
}

Owned newCondition(Num width) { return newRichText({.size = 20, .width = width, .align = 0.5}); }

/// A seat's button with its busy, locked and appointment states.
Prefab seatStates(const Seat& look) {
  Prefab root;
  root.insertWithTag("_btnBg", newOverButton(look.button));
  root.insertWithTag("_imgRoleBg", newImage("assets/newImage/scene/servant/office/image6.png"))
      .at(0, -12)
      .scaled(look.backgroundScale);
  auto busy = root.insertWithTag("_gChange", newGroup()).hidden();
  busy.insertWithTag("imgChange", newImage("assets/newImage/scene/servant/office/image2.png"))
      .at(0, -25)
      .scaled(look.busyScale);
  busy.insertWithTag("txt_1", newSmallText("公务整理中...")).at(0, 40);

  auto lock = root.insertWithTag("_gLock", newGroup());
  lock.insertWithTag("_imgLock", newImage(kLock)).at(0, -52);
  lock.insertWithTag("_imgLockLight", newImage("assets/newImage/scene/servant/office/lock_light.png")).at(0, -52);
  lock.insertWithTag("_txtLockTip", newSmallText("解锁条件")).at(0, -8);
  lock.insertWithTag("_rtxtLock", newCondition(look.lockWidth)).at(0, 8, Top);
  auto link = lock.insertWithTag("_gCheck", newGroup()).at(0, 20);
  link.insertWithTag("_txtCheck", newSmallText("查看解锁条件", color::yellow));
  link.insertWithTag("_rectCheckLine", newRect({118.2339, 2, color::yellow})).at(0, 13);

  auto appointment = root.insertWithTag("_gAppoint", newGroup());
  appointment.insertWithTag("_txtAppointTip", newSmallText("任职条件")).at(0, -8);
  appointment.insertWithTag("_rtxtAppoint", newCondition(look.appointWidth)).at(0, 8, Top);
  return root;
}

Prefab smallSeat(const Seat& look) {
  Prefab root = seatStates(look);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(68, -88);
  root.insertWithTag("imgNameBg",
                     newSprite9Image({"assets/newImage/scene/servant/office/image10.png", {10, 74, 10, 74}}))
      .at(0, 80)
      .sized(201.3792, 40.4379)
      .scaled(0.7);
  root.insertWithTag("_txtName", newText({.size = 20})).at(0, 80);
  root.insertWithTag("_txtTime", newText({.size = 20, .color = color::warning})).at(0, 110);
  return root;
}

/// The hall over the column of offices, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgHall", newImage("assets/newImage/scene/servant/office/bg1.jpg"))
      .at(375, 133.53, Top)
      .sized(750, 501);
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/servant/office/bg3.jpg", {305, 247, 305, 247}}))
      .at(375, getRelativeOffsetY(1387.998), Bottom)
      .sized(750, getRelativeOffsetHeight(925));
  auto hall = root.insertWithTag("container_1", newContainer(750, 467.907)).at(375, 367.5);
  hall.insertWithTag("_gRole", newGroup());
  root.insertWithTag("imgPlate", newImage("assets/newImage/scene/servant/office/bg2.png")).at(375, 530).sized(750, 188);
  root.insertWithTag("imgNameBg", newImage(art::plate)).at(375, 545);
  root.insertWithTag("_txtName", newText({.text = "name"})).at(375, 545);
  root.insertWithTag("_gOffice", newGroup()).at(620, 290);
  root.insertWithTag("_scrollView",
                     newScrollView({.width = 750, .height = getRelativeOffsetY(600), .horizontalScrollDisabled = true}))
      .at(375, 625, Top);
  root.insertWithTag("imgShade", newImage("assets/image/scene/battlefield/other/mask4.png"))
      .at(375, getRelativeOffsetY(1377.001), Bottom)
      .sized(750, 163);
  root.insertWithTag("_txtTip1", newText({.size = 20})).at(742, getRelativeOffsetY(1158), BottomRight);
  root.insertWithTag("_txtTip2", newText({.size = 20, .width = 735, .align = "right"}))
      .at(742, getRelativeOffsetY(1179), BottomRight);
  return root;
}

/// An office's header over its seats; the origin is the header's centre.
Prefab createOfficeItem() {
  Prefab root;
  root.insertWithTag("_btnOpen", newOverButton("assets/newImage/scene/servant/office/image1.png"));
  auto seats = root.insertWithTag("_gDetail", newGroup()).insertWithTag("_gRole", newGroup()).at(0, 75);
  seats.insertWithTag("rect_3", newTouchArea(1369.421, 84.2311, color::black)).anchor(Top);
  root.insertWithTag("_gOffice", newGroup()).at(0, -35);
  root.insertWithTag("_txtNum", newText()).at(0, 5);
  root.insertWithTag("_txtAdd", newText()).at(0, 37);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/servant/office/arrow.png")).at(0, 75);
  auto lock = root.insertWithTag("_gLock", newGroup()).at(270, 0);
  lock.insertWithTag("imgPlate", newImage("assets/newImage/scene/servant/office/image8.png"));
  lock.insertWithTag("imgLock", newImage(kLock)).scaled(0.9);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(325, -48);
  return root;
}

/// The large seat, centred on the origin.
Prefab createRoleItem_1() {
  Prefab root = seatStates(
      {.button = "assets/newImage/scene/servant/office/image3.png", .lockWidth = 185.5954, .appointWidth = 173.1612});
  root.exposed("_gCheck").hidden();
  root.exposed("_gAppoint").hidden();
  root.insertWithTag("_txtTime", newText({.size = 20, .color = color::warning})).at(0, 142);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/servant/office/image7.png")).at(0, 108);
  root.insertWithTag("_txtName", newText({.size = 22})).at(0, 108);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(92, -115);
  return root;
}

/// The second seat, centred on the origin.
Prefab createRoleItem_2() {
  Prefab root = smallSeat({"assets/newImage/scene/servant/office/image4.png", 0.767, 0.7, 136.4392, 139.0967});
  root.exposed("_gAppoint").hidden();
  return root;
}

/// The third seat, centred on the origin.
Prefab createRoleItem_3() {
  return smallSeat({"assets/newImage/scene/servant/office/image9.png", 0.752, 0.7, 147, 123.4435});
}

/// What unlocks a seat; the origin is the popup's centre, and everything lies inside the frame.
Prefab createLockDetail() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).at(0, -175);
  frame.insertWithTag("img_33", newImage("assets/newImage/common/title/cn_title54.png"));
  frame.insertWithTag("img_10", newPanel(667, 288.0353)).at(0, 62, Top);
  auto view = frame.insertWithTag("cusScrollView_1", newVerticalScrollView(647, 263)).at(0, 74, Top);
  auto content = view.insertWithTag("_gContent", newGroup());
  content.insertWithTag("_rtxtName", newRichText({.text = "name"})).at(20, 30, Left);
  content.insertWithTag("_rtxtAppoint", newRichText({.text = "appoint"})).at(20, 75, Left);
  content.insertWithTag("_rtxtTip1", newRichText()).at(20, 120, Left);
  content.insertWithTag("_rtxtTip2", newRichText()).at(20, 165, Left);
  content.insertWithTag("_rtxtOffice", newRichText()).at(20, 210, Left);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createOfficeItem, createRoleItem_1, createRoleItem_2, createRoleItem_3, createLockDetail);
// "The office screen, a full screen": its hall background "133.53 units below the screen's top".
FABS_PLACE(screen.larger(edge::bottom, "the lower background reaches 54 below the bottom edge"), createMainView);
// "The controller fills `_scrollView` of the office screen with office rows (`createOfficeItem`), one under the
// other", the view "750 wide ... anchored at its top centre on the centre line", each row "built around its centre line
// x 0": the rows hang from the view's centre line.
FABS_PLACE(in("createMainView", "_scrollView").onCentreLine(), createOfficeItem);
// The controller "puts office seats (`createRoleItem_1`, `createRoleItem_2`, `createRoleItem_3`) into the `_gRole`
// groups: the hall's `_gRole` of the office screen and the `_gRole` of each office row's detail group", each seat
// "built around its centre"; how it "lays out several seats in one `_gRole`" is the controller's, so no point is given.
FABS_PLACE(in("createMainView", "container_1/_gRole").centredOnOrigin(), createRoleItem_1, createRoleItem_2,
           createRoleItem_3);
// The lock detail popup is built around its centre, its 426-high frame set 175 above it.
FABS_PLACE(popup, createLockDetail);
}  // namespace assets::fabs::home::servantView::servantOffViewFabs
