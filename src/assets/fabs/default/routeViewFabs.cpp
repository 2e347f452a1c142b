// What the player meets before entering the game: the notice, the choice of a server, and role creation.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::default_::routeViewFabs {
namespace {

/// The announcements, centred on its origin.
Prefab createNotice() {
  constexpr std::string_view kOrnament = "assets/newImage/common/line/line10.png";
  Prefab root;
  root.insertWithTag("img_1", newSprite9Image({"assets/image/bg/bg159.png", {256, 379, 378, 379}, 759, 1035}));
  root.insertWithTag("img_2", newImage("assets/image/title/title97.png")).at(0, -483.9);
  auto again = newCheckBox(
      {.default_ = "assets/image/other/isOpen.png", .check = "assets/image/other/isOpen_over.png", .status = "over"});
  root.insertWithTag("_checkBoxWarn", std::move(again)).at(137.2, 521.3).sized(41, 41);
  root.insertWithTag("img_9", newImage("assets/image/tip/tip234.png")).at(239.7, 521.3);

  auto heading = root.insertWithTag("gTitle", newGroup()).at(0, -326);
  heading.insertWithTag("_imgLLine", newImage(kOrnament)).at(-210, 0).rotated(180);
  heading.insertWithTag("_txtTitle", newText({.size = 26, .color = {131, 95, 79}}));
  heading.insertWithTag("_imgRLine", newImage(kOrnament)).at(210, 0);

  auto content = root.insertWithTag("gContent", newGroup());
  content
      .insertWithTag("img_5",
                     newSprite9Image({"assets/newImage/common/image9/img81.png", {21, 18, 21, 18}, 633.3, 556}))
      .at(0, -279.1, Top);
  auto board = content.insertWithTag("_scrollTxt", newCusScrollView({630, 546})).at(0, -274, Top);
  board.insertWithTag("_rtxtContent", newRichText({.width = 607.22, .color = {89, 39, 15}, .yDis = "5"}))
      .at(9.3, 8, TopLeft);
  const ButtonOptions caption{
      .text = "Button", .size = 34, .defaultColor = {255, 225, 178}, .isStroke = true, .strokeColor = {116, 87, 53}};
  content.insertWithTag("_btnOk", newTintButton("assets/newImage/common/button/btn61.png", caption)).at(0, 369.1);

  auto strip = root.insertWithTag("_cusScrollView", newHorizontalScrollView(661, 77));
  strip.at(0, -454.7, Top).insertWithTag("_gTab", newGroup()).at(0, 2);
  return root;
}

Owned newGroupButton() {
  return newOverButton("assets/newImage/scene/route/btn2.png", {.text = "1111", .defaultColor = color::highlight});
}

Owned newRouteList(Num width, Num height, Num arrangement) {
  return newCusList({.width = width,
                     .height = height,
                     .layout = arrangement,
                     .lineGap = 6,
                     .columnGap = 6,
                     .virtual_ = true,
                     .isBounceEnabled = true});
}

void addPreCreatePanel(Handle root) {
  auto panel = root.insertWithTag("_gPreCreate", newGroup()).at(84, 0);
  panel.insertWithTag("img_11_0", newSprite9Image({"assets/newImage/scene/route/bg4.png", {50, 50, 50, 50}}))
      .at(0, -375.1, Top);
  for (int i = 0; i < 3; ++i)
    panel.insertWithTag(Joined("_txt", i + 1), newRichText({.size = 22, .color = {71, 48, 16}}))
        .at(0, -344.6 + 36.5 * i);
  panel.insertWithTag("_cusList3", newRouteList(427, 692, 0)).at(0, -236.1, Top);
}

/// The choice of a server, centred on its origin: groups at the left, servers or the pre-creation panel at the right.
Prefab createRoute() {
  Prefab root;
  root.insertWithTag("img_11", newImage("assets/newImage/scene/route/bg1.png"));
  root.insertWithTag("img_12", newImage("assets/newImage/scene/route/cn_title1.png")).at(0, -465.7);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/route/btn_close.png")).at(327.8, -358.2);
  root.insertWithTag("_txtTitle", newText({.size = 28, .color = color::ink})).at(0, -403);
  root.insertWithTag("_cusList1", newRouteList(171, 669, 2)).at(-218.3, -198.8, Top);
  root.insertWithTag("_cusList2", newRouteList(427, 834, 3)).at(84.2, -375.1, Top);
  addPreCreatePanel(root);
  root.insertWithTag("_txtTip", newText({.size = 28, .color = color::ink})).at(84.2, 41.9);
  int number = 1;
  for (double y : {-348.9, -290.1, -231.2, -170.2})
    root.insertWithTag(Joined("_btn", number++), newGroupButton()).at(-223.7, y);
  return root;
}

/// A group of servers, from its top-left corner.
Prefab createRouteItem1() {
  Prefab root;
  root.insertWithTag("_btn1", newGroupButton()).at(-12.7, 1.8, TopLeft);
  return root;
}

Prefab serverRow() {
  Prefab root;
  root.insertWithTag("_btn1", newOverButton("assets/newImage/scene/route/btn1.png")).anchor(TopLeft);
  return root;
}

Owned newRoleText() { return newText({.size = 22, .color = color::darkOutline}); }

/// A server and its state, from its top-left corner.
Prefab createRouteItem2() {
  Prefab root = serverRow();
  root.insertWithTag("_txtArea", newText({.size = 26})).at(16.1, 32, Left);
  root.insertWithTag("_txtState", newText({"火爆", 26})).at(381.4, 32);
  root.insertWithTag("_gState", newGroup()).at(340.1, 32);
  return root;
}

/// A server with its naming plate and the player's role on it, from its top-left corner.
Prefab createRouteItem3() {
  Prefab root;
  root.insertWithTag("_btn1", newTintButton("assets/newImage/scene/route/bg2.png")).at(212.5, 68.6);
  root.insertWithTag("_txtArea", newText()).at(17.2, 35.7, Left);
  root.insertWithTag("_txtState", newText({"火爆"})).at(380.4, 35.7);
  auto naming = root.insertWithTag("_gNaming", newGroup()).at(212.5, 87);
  naming.insertWithTag("img_84", newImage("assets/newImage/scene/route/bg3.png"));
  naming.insertWithTag("_txtNickName", newText({.color = color::highlight}));
  root.insertWithTag("_gState", newGroup()).at(341.8, 35.7);
  auto role = root.insertWithTag("_gMyInfo", newGroup()).at(0, 54.3);
  role.insertWithTag("_txtName", newRoleText()).at(21.6, 53.9, Left);
  role.insertWithTag("_txtForce", newRoleText()).at(406, 53.9, Right);
  role.insertWithTag("_txtTip", newRoleText()).at(212.5, 53.9);
  return root;
}

/// A role under its server's name, from its top-left corner.
Prefab createRouteItem4() {
  Prefab root = serverRow();
  root.insertWithTag("_txtArea", newText({.size = 22})).at(210, 17);
  auto role = root.insertWithTag("_gMyInfo", newGroup());
  role.insertWithTag("_txtName", newRoleText()).at(14.6, 43.4, Left);
  role.insertWithTag("_txtForce", newRoleText()).at(409, 43.4, Right);
  root.insertWithTag("_txtTip", newRoleText()).at(210, 43.7);
  return root;
}

/// Two lines of two texts, the first line a warning; from its top-left corner.
Prefab createRouteItem5() {
  Prefab root = serverRow();
  root.insertWithTag("_txt1", newRichText({.size = 22, .color = color::warning})).at(10.3, 6.6, TopLeft);
  root.insertWithTag("_txt2", newRichText({.size = 22, .color = color::darkOutline})).at(10.35, 34.1, TopLeft);
  root.insertWithTag("_txt3", newRichText({.size = 22, .color = color::warning})).at(407.3, 28.6, BottomRight);
  root.insertWithTag("_txt4", newRichText({.size = 22, .color = color::darkOutline})).at(407.3, 56.1, BottomRight);
  return root;
}

void addRoleStage(Handle root) {
  auto stage = root.insertWithTag("gCenter", newGroup()).at(0, getRelativeOffsetY(1334));
  stage.insertWithTag("_gRole", newGroup());
  auto panels = stage.insertWithTag("gBotBg", newGroup()).at(375, 0);
  panels.insertWithTag("img_11", newImage("assets/image/scene2/newCreateRole/bg5.png"))
      .at(0, -652, Bottom)
      .sized(750, 278.2);
  panels.insertWithTag("_imgBotBg1", newImage("assets/image/scene2/newCreateRole/bg1.png"))
      .anchor(Bottom)
      .sized(750, 786);
  panels.insertWithTag("_imgBotBg2", newImage("assets/image/scene2/newCreateRole/bg2.png"))
      .anchor(Bottom)
      .sized(750, 786);
  stage.insertWithTag("_gSexTab", newGroup());
}

void addRoleControls(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("_txtChoose", newText({.color = {251, 237, 220}})).at(375, -524.6);
  auto heads = bottom.insertWithTag("_gHead", newGroup());
  heads.insertWithTag("scrollView", newScrollView({.width = 680, .height = 280, .verticalScrollDisabled = true}))
      .at(375, -212.6, Bottom);
  heads.insertWithTag("imgRowL", newImage(art::arrowRight)).at(725, -351);
  heads.insertWithTag("imgRowR", newImage(art::arrowRight)).at(25, -351).rotated(180);

  auto create = bottom.insertWithTag("_gBtnSure", newGroup()).at(376, -63.6);
  create.insertWithTag("_btnCreate", newTintButton("assets/image/scene2/newCreateRole/btn2.png"));
  create.insertWithTag("_gBtnImg", newGroup()).at(0, -6);

  auto name = bottom.insertWithTag("_gCreateBtn", newGroup()).at(375, -149);
  name.insertWithTag("img_127", newImage("assets/image/scene2/newCreateRole/bg4.png"));
  name.insertWithTag("_textField", newInputField({.holder = "please input",
                                                  .size = 28,
                                                  .width = 323.8,
                                                  .height = 50,
                                                  .holderColor = {122, 122, 122},
                                                  .align = "center"}));
  name.insertWithTag("_btnRandomName", newTintButton("assets/image/scene2/newCreateRole/btn1.png")).at(196.1, 0);
}

/// Role creation, full screen; all but the top bar stands on the bottom edge.
Prefab createMainBg() {
  Prefab root;
  auto backgrounds = root.insertWithTag("gBg", newGroup()).at(375, getRelativeOffsetY(1334));
  backgrounds.insertWithTag("_imgBg1", newImage("assets/image/scene2/newCreateRole/bg1.jpg"))
      .anchor(Bottom)
      .sized(750, 1624);
  backgrounds.insertWithTag("_imgBg2", newImage("assets/image/scene2/newCreateRole/bg2.jpg"))
      .anchor(Bottom)
      .sized(750, 1624);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  addRoleStage(root);
  addRoleControls(root);
  return root;
}

/// The two tabs for `_gSexTab`, placed from the screen's bottom-left corner.
Prefab createChangeSex() {
  Prefab root;
  auto tabs = root.insertWithTag("gTab", newGroup()).at(642, -736.1);
  tabs.insertWithTag("_btn1", newOverButton("assets/image/scene2/newCreateRole/btn80.png"));
  tabs.insertWithTag("_btn2", newOverButton("assets/image/scene2/newCreateRole/btn81.png")).at(39.2, 78);
  return root;
}

/// The awards for creating a role in advance, centred on its origin.
Prefab createPreCreateAward() {
  Prefab root;
  root.insertWithTag("_box", common::commonBox1166::createCommonBox946())
      .at(0, -537.4)
      .insertWithTag("_txtTitle", newPopupTitle(46));
  root.insertWithTag("imgBase", newPanel(665.1, 1061.4)).at(0, -490.2, Top);
  root.insertWithTag("_list", newColumnList({.width = 678, .height = 1059, .hAlign = 1})).at(0, -490.4, Top);
  root.insertWithTag("_txtTip", newText()).at(344.6, 614, Right);
  return root;
}

/// A tier of those awards, from its top-left corner.
Prefab createPreCreateAwardItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::card, {40, 29, 34, 29}, 670, 157.9})).anchor(TopLeft);
  auto title = root.insertWithTag("Group_13", newGroup()).at(335, 12);
  title.insertWithTag("_imgTitleBg", newSprite9Image({"assets/newImage/scene/wife/box/12.png", {21, 123, 23, 150}}))
      .anchor(Top);
  title.insertWithTag("_txtName", newRichText({.size = 22, .color = color::lemon})).at(0, 19);
  root.insertWithTag("_imgBase", newPanel(613.5, 51)).at(335, 80, Top);
  root.insertWithTag("_gProps", newGroup()).at(30.8, 86.2);
  return root;
}

}  // namespace

FABS_MODULE(createNotice, createRoute, createRouteItem1, createRouteItem2, createRouteItem3, createRouteItem4,
            createRouteItem5, createMainBg, createChangeSex, createPreCreateAward, createPreCreateAwardItem);
// The notice panel and the route popup are centred on their origin; the award popup sets its 1166-high frame 537
// above its origin, around which it is laid out.
FABS_PLACE(popup, createNotice, createRoute, createPreCreateAward);
// A "row of the left list, as large as its button", which hangs from its top-left corner a little left of the origin
// (at -12.7, 1.8): the list measures it by that button.
// Its button keeps its natural size, so its design gives it no width.
FABS_PLACE(in("createRoute", "_cusList1"), createRouteItem1);
// Rows of the right area: one whose "button fills the row and hangs from the row's top-left corner", and two "on the
// button art of `createRouteItem2`", their buttons at the origin from the top-left corner. On that art the role row
// has "the server's name centred on the upper line" at "x 210": the art, and so each of the three rows, is 420 wide.
FABS_PLACE(in("createRoute", "_cusList2").box(420, 0).origin(0, 0), createRouteItem2, createRouteItem4,
           createRouteItem5);
// A "row of the right area on a background button centred at (212.5, 68.6)": 425 by 137.2 from its top-left corner.
FABS_PLACE(in("createRoute", "_cusList2").box(425, 137.2), createRouteItem3);
// A list row 670 by 158 whose origin is its top-left corner.
FABS_PLACE(in("createPreCreateAward", "_list").box(670, 158), createPreCreateAwardItem);
// The role-creation screen, full screen: the root's origin is the screen's top-left corner.
FABS_PLACE(screen, createMainBg);
// "The pair of sex tab buttons; its coordinates are measured from the bottom-left corner of the screen, the origin of
// `_gSexTab` in `createMainBg`".
FABS_PLACE(in("createMainBg", "gCenter/_gSexTab"), createChangeSex);
}  // namespace assets::fabs::default_::routeViewFabs
