// What the player meets on the investigation's map, and the screens that tell the case's story.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/boxEventPopup.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2 {
namespace {

constexpr Color kOptionInk{89, 39, 15};

/// A box, hanging from the origin: the box event popup's panel, scaled, with its content below the origin. The name
/// plate widens with the name.
Prefab createBoxEventView() {
  Prefab root;
  root.insertWithTag("imgBackdrop", newImage("assets/newImage/scene/bwEventNote/bg/bg9.jpg")).anchor(Top);
  root.insertWithTag("imgBg", newImage(families::kBoxEventPanel)).at(0, 495).sized(750, 643).scaled(0.85);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/bwEventNote/language/cn_5.png")).at(0, 274);
  root.insertWithTag("_scrollView", families::newBoxContents(463, 140)).at(0, 410, Top);
  auto info = families::addBoxEventInfo(root, {.buttonY = 275.75, .tipY = 230, .countY = 345}).at(0, 364);
  info.child("_btn_open").at(6.95, 275.75);
  return root;
}

/// A person over a dialogue panel, in screen coordinates.
Prefab createNpcEvent() {
  Prefab root;
  root.insertWithTag("_g_npc", newGroup()).at(365.34, 485.3);
  const Sprite9Options panel{"assets/newImage/scene/bwEventNote/bg/bg4.png", kEventPanelInsets, 750, 311};
  root.insertWithTag("_img_bg", newSprite9Image(panel)).at(375, 631.5, Top);
  root.insertWithTag("imgNameBg", newImage(kStrip)).at(375, 625).sized(252.455, 62.0583);
  root.insertWithTag("_txt_name", newText({.width = 441.7076, .color = {225, 199, 169}, .align = "center"}))
      .at(375, 625);
  root.insertWithTag("_g_ask", newGroup()).at(628.91, 608.9);
  auto need = root.insertWithTag("_g_need", newGroup()).at(375, 684.82);
  need.insertWithTag("imgStrip", newImage(kStrip)).at(0, 74).sized(701.3454, 37.6777);
  need.insertWithTag("_txt_needtip", newRichText({.color = {253, 241, 236}})).at(0, 74);
  root.insertWithTag("_g_chat", newGroup()).at(366.16, 278.12);
  root.insertWithTag("_g_solve", newGroup()).at(375, 748.62);
  root.insertWithTag("_g_keyword", newGroup()).at(375, 659.86);
  return root;
}

/// An object and its description, in screen coordinates.
Prefab createObjEvent() {
  Prefab root;
  addObjectPanel(root, "_img_bg");
  root.insertWithTag("_g_obj", newGroup()).at(377.98, 462.27);
  root.insertWithTag("_txt_detail", newText({.size = 30, .width = 647.8776, .color = color::ink, .align = "center"}))
      .at(375, 744.53, Bottom);
  root.insertWithTag("_g_ask", newGroup()).at(637.65, 623.5);
  auto need = root.insertWithTag("_g_need2", newGroup()).at(375, 773.03);
  need.insertWithTag("imgPlate",
                     newSprite9Image({"assets/newImage/scene/bwEventNote/image/9.png", {8, 19, 8, 19}, 642}));
  need.insertWithTag("imgTipBg", newImage("assets/newImage/scene/bwEventNote/image/41.png")).at(0, 35.8);
  need.insertWithTag("_txt_needtip", newRichText());
  need.insertWithTag("_txt_tip", newRichText({.text = "WWWWWWWWW", .color = color::warning})).at(0, 35.8);
  root.insertWithTag("_g_keyword", newGroup()).at(375, 751.45);
  root.insertWithTag("_g_solve", newGroup()).at(375, 825.87);
  return root;
}

/// A building, in screen coordinates.
Prefab createBuildEvent() {
  Prefab root;
  const Sprite9Options panel{"assets/newImage/scene/bwEventNote/bg/bg5.png", kEventPanelInsets, 750, 1049};
  root.insertWithTag("_img_bg", newSprite9Image(panel)).at(375, 667);
  auto building = root.insertWithTag("_g_obj", newGroup()).at(377.98, 514.83);
  building.insertWithTag("imgBuilding", newImage("assets/newImage/scene/bwEventNote/bg/bg8.jpg"));
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/bwEventNote/image/6.png")).at(375, 230.66);
  root.insertWithTag("_txt_name", newText({.size = 30, .color = color::highlight})).at(375, 230.66);
  root.insertWithTag("imgDetailBg", newImage(art::veil)).at(375, 801.39).sized(750, 56.8614).alpha255(132);
  root.insertWithTag("_txt_detail", newText()).at(367.2, 801.39);
  root.insertWithTag("_g_ask", newGroup()).at(638.11, 631.49);
  auto need = root.insertWithTag("_g_need1", newGroup()).at(375, 594.29);
  need.insertWithTag("_img_need", newImage(art::veil)).at(0, 176.96, Bottom).sized(706.2397, 38.097).alpha255(178);
  need.insertWithTag("_txt_tip", newRichText({.size = 22, .color = color::warning})).at(0, 126);
  need.insertWithTag("_txt_needtip", newRichText({.color = color::green})).at(342.9, 158, Right);
  root.insertWithTag("_g_solve", newGroup()).at(375, 886.86);
  return root;
}

/// One way of solving an event, hanging from the origin.
Prefab createSolveItem() {
  Prefab root;
  root.insertWithTag("_btn_solve", newOverButton(kOptionButton)).anchor(Top);
  root.insertWithTag("_txt_solve", newRichText({.size = 30, .width = 642.8472, .color = color::ink})).at(0, 62);
  root.insertWithTag("_txt_need", newRichText({.text = "", .size = 22, .color = kOptionInk})).at(0, 91.39);
  return root;
}

/// An event's keyword line, centred on the origin.
Prefab createKeyItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({"assets/newImage/scene/bwEventNote/image/1.png", {20, 70, 20, 70}}));
  root.insertWithTag("_txt_key", newRichText({.width = 634.0676, .color = kOptionInk})).at(0, -1);
  return root;
}

/// The case's summary on a scroll, in screen coordinates.
Prefab createCaseSummary() {
  Prefab root;
  const Sprite9Options panel{"assets/newImage/scene/singleGroupFight/image/img5.png", {237, 94, 96, 94}};
  root.insertWithTag("_img_bg", newSprite9Image(panel)).at(375, 394.94, Top);
  root.insertWithTag("_img_txtbg", newImage(art::veil)).at(375, 727.79, Top).sized(491, 145.7675).alpha255(117);
  root.insertWithTag("imgTop", newImage("assets/newImage/scene/singleGroupFight/image/img3.png")).at(375, 378.63);
  root.insertWithTag("_img_bottom", newImage("assets/newImage/scene/singleGroupFight/image/img4.png")).at(375, 983.41);
  root.insertWithTag("_txt_tip", newText({.size = 28, .color = color::body})).at(375, 443.88);
  root.insertWithTag("_g_bg", newGroup()).at(375, 598.68).scaled(0.68);
  root.insertWithTag("_txt_case", newBodyText({.size = 22, .width = 472.0001})).at(375, 731.62, Top);
  root.insertWithTag("_btn_close", common::newBtn_yellow::createBtn()).at(375, 909.31);
  return root;
}

/// The judgement that closes a case; a full screen centred on the origin.
Prefab createEndCase() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/bwEventNote/bg/bg12.jpg")).sized(750, 1624);
  root.insertWithTag("_img_end", newImage("assets/newImage/scene/bwEventNote/language/cn_11.png")).at(254.29, 359.73);
  root.insertWithTag("_txt_case", newText({.size = 48, .color = color::body})).at(-326.35, -12.39);
  root.insertWithTag("_bm_case", newBMText({.font = font::zxTitle})).at(-150.87, -4.75);
  root.insertWithTag("_cs_txt", newCusScrollView({323, 611})).at(-92.42, -303.34, TopLeft);
  root.insertWithTag("_txt_judge", newText({.size = 36, .color = color::ink})).at(261.47, 106.57, Bottom);
  return root;
}

/// A line of the story, in screen coordinates. The strip grows with its text.
Prefab createStoryView() {
  Prefab root;
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/newImage/scene/bwEventNote/image/33.png", {283, 137, 129, 137}}))
      .at(372.32, 576.98);
  const Sprite9Options band{"assets/newImage/scene/kuvor/bg/bg2.png", {60, 248, 60, 248}, 754, 63.3176};
  auto strip = root.insertWithTag("imgStrip", newSprite9Image(band)).at(372.36, 724.24, Top);
  RichTextOptions line{.width = 648.9764, .color = color::body, .change_comp = strip, .change_h = 1, .change_oh = 24};
  root.insertWithTag("_txt_tip", newRichText(line)).at(375, 755.92, Top);
  return root;
}

/// A buff that was gained, full screen.
Prefab createGetBuffView() {
  const double nameY = getRelativeOffsetMiddleY(673.2383);
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kRoleBackdrop));
  root.insertWithTag("imgNameBg", newImage(kStrip)).at(375, nameY).sized(255.2384, 48.1414);
  root.insertWithTag("imgPanel", newImage(kStrip))
      .at(375, getRelativeOffsetMiddleY(791.5654))
      .sized(698.1619, 159.6145);
  root.insertWithTag("_g_role", newGroup()).at(379.72, getRelativeOffsetMiddleY(537.4684));
  root.insertWithTag("_txt_name", newText({.color = color::body})).at(375, nameY);
  root.insertWithTag("_txt_sp", newRichText()).at(375, getRelativeOffsetMiddleY(749.8216));
  root.insertWithTag("_txt_detail", newRichText({.width = 576.4694}))
      .at(375, getRelativeOffsetMiddleY(790.8902), Top)
      .rotated(-0.2483);
  return root;
}

}  // namespace

FABS_MODULE(createBoxEventView, createNpcEvent, createObjEvent, createBuildEvent, createSolveItem, createKeyItem,
            createCaseSummary, createEndCase, createStoryView, createGetBuffView);
// The box popup: "its content hangs down from the group's origin: a background ... at its natural size, anchored at
// its top centre on the origin", its panel "750 x 643, scaled 0.85, centred 495 below the origin". The background's
// size is not given and no holder is named, so it is shown by what it draws.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createBoxEventView);
// A person's event, "laid out on the design canvas (x 375 is the centre line)".
FABS_PLACE(screen, createNpcEvent);
// An object's and a building's event, their panels "at x 375, y 223" and "centred at x 375, y 667" of the design
// canvas.
FABS_PLACE(screen, createObjEvent, createBuildEvent);
// The case summary popup, "laid out on the design canvas".
FABS_PLACE(screen, createCaseSummary);
// The buff gain screen: "everything keeps its place relative to the screen's middle", over a full-screen background.
FABS_PLACE(screen, createGetBuffView);
// The case closing screen is centred on the origin, its 750 x 1624 background with it.
FABS_PLACE(popup.larger(edge::left, "the case line's placeholder runs 61 past the left edge"), createEndCase);
// A story strip in screen coordinates: its frame "at x 372.32, y 576.98", its strip's top centre "at x 372.36, y
// 724.24".
FABS_PLACE(screen.larger(edge::left, "the strip, 754 in width and centred at x 372.36, overhangs the left edge by 5"),
           createStoryView);
// "The groups `_g_solve` are meant for the rows of `createSolveItem` and the groups `_g_keyword` for the keyword lines
// of the module's `createKeyItem`, stacked by the controller": no point of either group is given.
FABS_PLACE(in("createNpcEvent", "_g_solve"), createSolveItem);
FABS_PLACE(in("createNpcEvent", "_g_keyword"), createKeyItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2
