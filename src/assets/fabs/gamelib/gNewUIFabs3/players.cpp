// Looking a player up, and announcing one's arrival.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs3 {
namespace {

// The two heights that tie the popup together: the search line, with its label, plates, fields and
// buttons, and the middle of the result area, with its panel, window and the _txt_no message.
// Changing one moves its whole group, but the drop-down and the player's captions have heights of
// their own and must be moved by hand.
constexpr int kInputY = 163, kResultY = 532;
// Used for the arriving player's name and for the tabs' captions, so the two match.
constexpr Color kOutline{32, 33, 38};

// Each field lies on a plate from addQueryPanels that is 10 wider, 130 on 140 and 220 on 230, and
// 55 high against 44. Widen a field and its plate together.
Owned newQueryField(Num width) {
  return newInputField(
      {.holder = "Enter", .width = width, .height = 44, .holderColor = {161, 161, 160}, .align = "center"});
}

// Must run before the texts, fields and buttons are inserted, since these panels lie behind them.
// The first panel runs from 68 to 68 + 730 = 798, which is why the confirming button at 836 stands
// below it.
void addQueryPanels(Handle root) {
  root.insertWithTag("img_5", newPanel(668, 730)).at(0, 68, Top);
  root.insertWithTag("img_2", newImage("assets/image/scene2/allianceTribute/image/3.png"))
      .at(0, 68, Top)
      .sized(665, 150);
  root.insertWithTag("img_121_0_0", newPanel(630, 480)).at(0, kResultY);
  root.insertWithTag("img_121", newPanel(140, 55, {10, 10, 10, 10})).at(-185, kInputY);
  root.insertWithTag("img_121_0", newPanel(230, 55, {10, 10, 10, 10})).at(10, kInputY);
}

// The group stays on the popup's origin, so its direct children use the popup's coordinates, and
// the whole result can be shown or hidden through _g_role. The _txt_no message is outside it and
// is not affected.
void addFoundPlayer(Handle root) {
  auto player = root.insertWithTag("_g_role", newGroup());
  player.insertWithTag("img_124", newImage("assets/image/bg/bg122.png")).at(0, kResultY).scaled(1.15);
  auto window = player.insertWithTag("container_4", newContainer(625, 475)).at(0, kResultY);
  // Measured from the window's middle, which puts the body at 532 + 47.5 = 579.5 in the popup. The
  // window, 625 by 475, leaves 2.5 of the result panel's 630 by 480 on every side.
  window.insertWithTag("_g_body", newGroup()).at(2.5, 47.5).scaled(0.9);
  player.insertWithTag("img_125", newImage("assets/image/bg/bg16.png")).at(0, 682);
  player.insertWithTag("img_126", newSprite9Image({"assets/image/bg/bg12.png", {7, 19, 7, 19}, 600, 50})).at(0, 735);
  player.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::highlight})).at(0, 682);
  player.insertWithTag("_txt_showArea", newRichText()).at(-220, 735, Left);
  player.insertWithTag("_txt_showAlliance", newRichText()).at(35, 735, Left);
  player.insertWithTag("_g_office", newGroup()).at(205, 410);
}

/// Finds a player by server and ID. The origin is the title plate.
Prefab createQueryPlayerView() {
  // The item is as wide as the list, which makes one column. Rows repeat every 61 + 1 = 62, so
  // three rows take 186 and the remaining 44 show part of a fourth, a hint that the list scrolls.
  constexpr CusListOptions kKnownPlayers{.width = 230,
                                         .height = 230,
                                         .itemWidth = 230,
                                         .itemHeight = 61,
                                         .lineGap = 1,
                                         .columnGap = 0,
                                         .isBounceEnabled = true};
  Prefab root;
  // Left on the origin, as is _bm_title, so the other heights in this popup are distances below
  // the title.
  root.insertWithTag("_g_top", common::commonBox946::createCommonBox946());
  addQueryPanels(root);
  root.insertWithTag("_txt_tip1", newRichText({.size = 28})).at(-315, 108, Left);
  root.insertWithTag("_txt_tip3", newRichText({.text = "222"})).at(-315, kInputY, Left);
  root.insertWithTag("_txt_tip2", newRichText({.size = 28})).at(-315, 257, Left);
  root.insertWithTag("_txt_tip4", newCentredText({.color = color::body})).at(0, 882);
  root.insertWithTag("_txt_tip5", newRichText({.size = 22, .color = color::grey, .valign = 0.5}))
      .at(350, 912, TopRight);
  root.insertWithTag("_txt_no", newBodyText({.size = 28})).at(0, kResultY);
  root.insertWithTag("_bm_title", newBMText({.charSpace = 5}));
  root.insertWithTag("_btn_down", newButton({"assets/newImage/common/button/btn40.png"})).at(148, kInputY);
  root.insertWithTag("_btn_check", common::newBtn_blue::createBtn()).at(250, kInputY);
  root.insertWithTag("_btn_click", common::newBtn_yellow::createBtn()).at(0, 836);
  root.insertWithTag("_ip_area", newQueryField(130)).at(-185, kInputY);
  root.insertWithTag("_ip_id", newQueryField(220)).at(10, kInputY);
  addFoundPlayer(root);
  // Hangs from the ID field's plate, whose left edge is 10 - 115 = -105 and whose bottom is 163 +
  // 27.5 = 190.5. It reaches down to about 421, over the result panel that starts at 292, so it
  // has to be inserted after addFoundPlayer.
  auto dropDown = root.insertWithTag("_g_cl", newGroup()).at(-104.65, 190.81);
  dropDown.insertWithTag("_img_clBg", newDropDownPlate(230, 230)).anchor(TopLeft);
  // The group's origin is the top left corner of the plate, but the list is placed by its middle,
  // hence half of 230 each way.
  dropDown.insertWithTag("_cl_view", newColumnList(kKnownPlayers)).at(115, 115);
  return root;
}

/// A row of its drop-down, from its top left corner.
Prefab createQueryPlayerItem() {
  constexpr Color kLilac{248, 239, 255};
  Prefab root;
  root.insertWithTag("imgName", newDropDownPlate(230, 61)).anchor(TopLeft);
  // Both texts are placed by their left edge and vertical middle, at 16.5 and 43.5 of the row's
  // 61. A change of row height also has to reach itemHeight in createQueryPlayerView.
  root.insertWithTag("_txt_selectName", newRichText({.text = "nickName", .size = 22, .color = kLilac, .valign = 0.5}))
      .at(20, 16.5, Left);
  root.insertWithTag("_txt_num", newRichText({.text = "ID: 123456789", .size = 22, .color = kLilac, .valign = 0.5}))
      .at(20, 43.5, Left);
  return root;
}

/// A distinguished player's arrival, from the screen's centre.
Prefab createJiaDaoPop() {
  Prefab root;
  root.insertWithTag("img_11", newImage("assets/newImage/scene/QNWorld/bg/bg8.png")).sized(750, 1623);
  root.insertWithTag("_gAni1", newGroup()).at(10, -225);
  auto window = root.insertWithTag("container_6", newContainer(750, 1048)).at(0, -770, Top);
  window.insertWithTag("_gRole", newGroup()).at(0, 94);
  root.insertWithTag("_gSeal", newGroup());
  // Has no offset, so its children keep coordinates from the screen's centre. Inserted after the
  // figure and the seal, it draws the name, buttons and tabs over them.
  auto details = root.insertWithTag("_gOther", newGroup());
  details.insertWithTag("_gAni2", newGroup()).at(0, -20);
  details.insertWithTag("_g_honor", newGroup()).at(0, 125).scaled(1.35);
  details
      .insertWithTag("_txtName",
                     newStrokeText({.size = 30, .color = color::highlight, .strokeColor = kOutline, .offset = 2}))
      .at(0, 210);
  details.insertWithTag("_txtArea", newRichText({.size = 28, .color = color::green})).at(0, 243);
  // Shares the point 0, 366 with _g_imgSee, so the two overlap if both are visible. The button and
  // its caption move together with this group.
  auto greet = details.insertWithTag("_g_btnSee", newGroup()).at(0, 366);
  greet.insertWithTag("_btnSee", newTintButton("assets/newImage/scene/QNWulinBattle/btn/btn6.png"));
  greet.insertWithTag("_bmSee", newBMText({.text = "Text", .size = 56, .font = font::commonTitle}));
  details.insertWithTag("_g_imgSee", newGroup()).at(0, 366);
  // Held by its bottom edge, the strip covers 470 to 670 below the centre and is as wide as the
  // 750 background.
  details.insertWithTag("_tabCusScrollView", newHorizontalScrollView(750, 200)).at(0, 670, Bottom);
  return root;
}

/// One of its numbered tabs, centred on the origin.
Prefab createJiaDaoBtn() {
  // The caption has two looks, each a pair of face and outline: grey on kOutline by default, the
  // highlight colour on black when over. Change a face together with its outline to keep the digit
  // readable.
  constexpr ButtonOptions kCaption{.text = "1",
                                   .size = 30,
                                   .defaultColor = {160, 172, 178},
                                   .overColor = color::highlight,
                                   .isStroke = true,
                                   .strokeColor = kOutline,
                                   .strokeOverColor = color::black,
                                   .strokeOffset = 2};
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/newImage/scene/QNWorld/btn/btn5.png", kCaption));
  return root;
}

}  // namespace

FABS_MODULE(createQueryPlayerView, createQueryPlayerItem, createJiaDaoPop, createJiaDaoBtn);
// A row of the query popup's drop-down list, 230 by 61, whose origin is its top-left corner.
FABS_PLACE(in("createQueryPlayerView", "_g_cl/_cl_view").box(230, 61), createQueryPlayerItem);
// Laid out around its origin, on which its full-screen background is centred.
FABS_PLACE(popup, createJiaDaoPop);
// The query popup's 946-high shared frame has its title plate on the origin, the panel hanging from it.
FABS_PLACE(centred, createQueryPlayerView);
// "The tab strip `_tabCusScrollView` along the bottom ... its tabs are `createJiaDaoBtn` buttons", each "a group
// holding one button, centred on the origin"; no point of the strip's content is given.
FABS_PLACE(in("createJiaDaoPop", "_gOther/_tabCusScrollView").centredOnOrigin(), createJiaDaoBtn);
}  // namespace assets::fabs::gamelib::gNewUIFabs3
