// Setting up a side for the debate: the defence, the choice of a role, the formation and the line-ups' cells.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

constexpr std::string_view kDefencePicture = "assets/newImage/scene/BWbattle/image/4.jpg";
constexpr std::string_view kDefenceBand = "assets/newImage/scene/wife/box/12.png";
constexpr std::string_view kPedestal = "assets/newImage/scene/QNWorld/image/image12.png";
constexpr std::string_view kRoleCard = "assets/newImage/scene/qinjia/box/1.png";
constexpr std::string_view kRoleFrame = "assets/newImage/scene/BWbattle/image/3.png";
constexpr Color kDefenceColor{237, 237, 239};
constexpr double kPanelStretch = 1.0098;

void addTitleBand(Handle root, std::string_view tag, std::string_view path, Num x, Num y) {
  root.insertWithTag(tag, newSprite9Image({path, {14, 50, 14, 50}})).at(x, y, Top).scaled(1, kPanelStretch);
}

Owned newVeil(Num width, Num height) { return newSprite9Image({art::pagePanel, {13, 17, 13, 17}, width, height}); }

Owned newWarning() { return newRichText({.size = 26, .color = color::warning}); }

/// The choice of a defence; the origin is on the title plate.
Prefab createDebateDefenseView() {
  Prefab root;
  tournament::addTitledFrame(root);
  root.insertWithTag("img_327", newPanel(660, 924.54)).at(0, 63, Top).scaled(1, kPanelStretch);
  auto picture = root.insertWithTag("img_327_0_0", newSprite9Image({kDefencePicture, {14, 50, 14, 50}, 834, 412}));
  picture.at(0, 63, Top).scaled(0.7825, 0.7391);
  addTitleBand(root, "img_327_0", kDefenceBand, 0, 63);
  root.insertWithTag("_btn_replace", common::newBtn_yellow::createBtn()).at(0, 1055);

  StrokeTextOptions defence{.size = 26, .color = kDefenceColor, .strokeColor = color::blackOutline};
  root.insertWithTag("_txt_defense", newStrokeText(defence)).at(0, 86);
  root.insertWithTag("img_79_0", newImage(kPedestal)).at(0, 197).scaled(0.9);
  root.insertWithTag("img_71", newImage(tournament::kTitleStrip)).at(0, 353).width(743.64).scaled(0.9289, 1);
  tournament::addHeadingArrows(root, 120, 353);
  root.insertWithTag("_g_icon", newGroup()).at(0, 197).scaled(1.14);
  root.insertWithTag("_txt_tip", newBodyText({.width = 620, .align = 0.5})).at(0, 292);

  StrokeTextOptions heading{.size = 32, .color = {245, 207, 162}, .strokeColor = color::blackOutline, .offset = 3};
  root.insertWithTag("_txt_select", newStrokeText(heading)).at(0, 350);
  root.insertWithTag("_txt_tip2", newWarning()).at(0, 1058.5);
  root.insertWithTag("_cl_list", newColumnList({.width = 650, .height = 600})).at(0, 394, Top);
  return root;
}

/// Attribute row of the defence popup, from its top-left corner.
Prefab createDebateDefenseAttrItem() {
  constexpr std::string_view kIconFrame = "assets/newImage/scene/slotsMaster/image/image9.png";
  Prefab root;
  auto card = root.insertWithTag("imgBg", newSprite9Image({tournament::kCard, {26, 29, 26, 29}, 646.59, 262.72}));
  card.anchor(TopLeft).scaled(1.0072, 0.6978);
  root.insertWithTag("img_79_0_0", newImage(kIconFrame)).at(98, 95).scaled(0.76);
  root.insertWithTag("_g_icon", newGroup()).at(101.5, 90.4);
  root.insertWithTag("_txt_attrNum", newRichText({.color = color::amber})).at(258.8, 40, Left);
  root.insertWithTag("_g_icon_attr", newGroup()).at(215, 40);
  RichTextOptions roles{.size = 22, .width = 220, .color = color::body, .yDis = "6"};
  root.insertWithTag("_txt_role1", newRichText(roles)).at(181, 70, TopLeft);
  root.insertWithTag("_txt_role2", newRichText(roles)).at(408, 70, TopLeft);
  root.insertWithTag("_imgLight", tournament::newHighlight(650)).at(324.2, 92).alpha255(191);
  return root;
}

/// The choice of a role; the origin is on the title plate.
Prefab createSelectRoleView() {
  Prefab root;
  tournament::addTitledFrame(root);
  root.insertWithTag("img_327", newPanel(654, 966.66)).at(0, 93, Top).scaled(1, kPanelStretch);
  root.insertWithTag("_txt_num", newRichText({.text = "propName:4", .color = color::name, .align = 1}))
      .at(320, 67, Right);
  root.insertWithTag("_txt_tip", newRichText({.color = color::grey})).at(340, 1148.5, Right);
  CusListOptions cards{.width = 650, .height = 968, .hAlign = 1, .lineGap = 18, .columnGap = 38, .topPadding = 18};
  root.insertWithTag("_cl_list", newGridList(cards)).at(0, 96, Top);
  return root;
}

/// Role card of that choice, from its top-left corner.
Prefab createSelectRoleItem() {
  Prefab root;
  root.insertWithTag("img_327_0", newImage(kRoleCard)).anchor(TopLeft);
  auto window = root.insertWithTag("container_1", newContainer(266.769, 350)).at(136.39, 0, Top);
  window.insertWithTag("_gFBody", newGroup()).at(5.9, 17.9).scaled(0.7);
  root.insertWithTag("img_327", newImage(kRoleFrame)).anchor(TopLeft);
  root.insertWithTag("img_79_0", newVeil(263.66, 62.85)).at(5, 350, BottomLeft).alpha255(127);
  auto namePlate = root.insertWithTag("img_79_0_1", newImage("assets/image/bg/bg4.png"));
  namePlate.at(71.5, 292.3, BottomLeft).scaled(0.75, 0.65).alpha255(191);
  root.insertWithTag("_g_name", newGroup()).at(135, 268);
  root.insertWithTag("_txt_fight", newBodyText({.text = "num:2/2", .align = 0.5})).at(137, 308);
  root.insertWithTag("_txt_attr", newText({.text = "attr:123456.78", .color = color::body})).at(138, 335);
  return root;
}

Owned newLineUp(Num height) {
  return newRowList(
      {.width = 704, .height = height, .itemWidth = 120, .itemHeight = 120, .lineGap = 0, .columnGap = -2});
}

/// The defence and attack line-ups over the roles to fill them with, full screen.
Prefab createFormationView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).at(375, 0.4985 * H());
  root.insertWithTag("img_bgTop1", newPanel(718, 416)).at(375, 86, Top).scaled(1, kPanelStretch);
  root.insertWithTag("img_bgTop2", newImage(kDefencePicture)).at(375, 88, Top).height(416);
  root.insertWithTag("img_bgBottom", tournament::newContentPanel(718, getRelativeOffsetHeight(688)))
      .at(375, 525.7, Top);
  root.insertWithTag("_img_iconBg", newImage(kPedestal)).at(375, 236);
  root.insertWithTag("img_327_1", newSprite9Image({kRoleFrame, {136, 49, 32, 58}, 718, 201})).at(17.4, 525.2, TopLeft);
  root.insertWithTag("_g_icon", newGroup()).at(375, 237).scaled(1.2);
  root.insertWithTag("_g_icon_attr", newGroup()).at(375, 317.5);

  root.insertWithTag("_cl_defense", newLineUp(146)).at(21.9, 346.3, TopLeft);
  root.insertWithTag("_cl_attack", newLineUp(120)).at(376.8, 593.5, Top);
  CusListOptions cards{.width = 705, .height = getRelativeOffsetY(470), .hAlign = 1, .lineGap = 15, .columnGap = 20};
  root.insertWithTag("_cl_role", newGridList(cards)).at(375.7, 741.3, Top);
  addTitleBand(root, "img_title1", kDefenceBand, 375, 86);
  addTitleBand(root, "img_title2", art::headingPlate, 375, 525.2);

  auto bar = root.insertWithTag("_g_top", common::topView3::createTopView()).at(375, 32);
  bar.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(375, getRelativeOffsetY(1275.7));
  StrokeTextOptions attack{.size = 26, .color = color::name, .strokeColor = color::blackOutline};
  root.insertWithTag("_txt_attack", newStrokeText(attack)).at(375, 550);
  root.insertWithTag("_txt_defense", newRichText({.size = 26, .color = kDefenceColor, .align = 0.5})).at(375, 108);
  root.insertWithTag("_txt_tip", newWarning()).at(375, getRelativeOffsetY(1272.8));
  root.insertWithTag("_txt_tip2", newRichText({.size = 30, .color = color::grey})).at(375, 244);
  return root;
}

void addCellFrame(Handle cell) {
  cell.insertWithTag("img_327_0", newImage("assets/newImage/scene/ovuCoinPush/image/img41.png"))
      .anchor(TopLeft)
      .scaled(0.75);
}

Handle addHeadFrame(Handle cell) {
  return cell.insertWithTag("img_327", newImage("assets/newImage/scene/chaohui/image/img3.png"))
      .anchor(TopLeft)
      .scaled(0.62);
}

void addMaskedHead(Handle cell) {
  auto window = cell.insertWithTag("Mask_2", cui::newGroup()).at(57.7, 49.4).scaled(0.56);
  window.mask("assets/image/other/mask6.jpg");
  window.insertWithTag("_gFBody", newGroup()).at(0, 26);
}

/// Cell of a line-up in the formation, from its top-left corner.
Prefab createFormationHeadItem() {
  Prefab root;
  addCellFrame(root);
  addHeadFrame(root).at(1.78, -0.89);
  root.insertWithTag("_img_none", newImage("assets/newImage/scene/BWbattle/image/1.png")).at(39.2, 28.6, TopLeft);
  addMaskedHead(root);

  auto caption = root.insertWithTag("_g_info", newGroup()).at(57.9, 123.9);
  caption.insertWithTag("img_79_0", newSprite9Image({tournament::kSmallPlate, {13, 17, 13, 17}}))
      .scaled(0.4, 0.44)
      .alpha(0.8);
  caption.insertWithTag("_txt_tip", newBodyText({.size = 22}));
  root.insertWithTag("_btn_delete", newOverButton("assets/newImage/common/button/btn15.png"))
      .at(94.2, 18.5)
      .scaled(0.5);
  return root;
}

/// Cell of a line-up in a replay, from its top-left corner.
Prefab createSerListItem() {
  Prefab root;
  addCellFrame(root);
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/nineSnakeWar/image/img205.png"))
      .at(56, 57)
      .scaled(0.88);
  auto head = root.insertWithTag("_g_gray", newGroup());
  addHeadFrame(head);
  addMaskedHead(head);

  auto result = root.insertWithTag("_g_res", newGroup()).at(23, 85).scaled(0.7);
  result.insertWithTag("_imgOut", newImage(tournament::kLoseMark));
  result.insertWithTag("_imgSucess", newImage(tournament::kWinMark));
  return root;
}

/// Role card of the formation, from its top-left corner.
Prefab createFormationRoleItem() {
  Prefab root;
  root.insertWithTag("img_327_0", newImage(kRoleCard)).anchor(TopLeft).scaled(0.78);
  root.insertWithTag("_img_select", newImage("assets/newImage/scene/VTCakePunish/image/image8.png"))
      .at(10, 11, TopLeft);
  auto window = root.insertWithTag("container_6", newContainer(207, 270)).at(3, 4, TopLeft);
  window.insertWithTag("_gFBody", newGroup()).at(3.9, 13).scaled(0.54);

  auto band = root.insertWithTag("_g_attr", newGroup()).at(106.86, 249.43);
  band.insertWithTag("img_79_0", newVeil(207.35, 49.53)).alpha255(178);
  band.insertWithTag("_txt_attr", newText({.text = "1234.5678", .color = color::body}));
  root.insertWithTag("_img_mask", newVeil(274, 357)).anchor(TopLeft).scaled(0.78).alpha255(89);
  return root;
}

}  // namespace

FABS_MODULE(createDebateDefenseView, createDebateDefenseAttrItem, createSelectRoleView, createSelectRoleItem,
            createFormationView, createFormationHeadItem, createSerListItem, createFormationRoleItem);
// The formation view builds a full screen.
FABS_PLACE(screen, createFormationView);
// A cell of the line-up strips, 120 by 120 in the list, drawn from its top-left corner.
FABS_PLACE(in("createLogFightView", "g_serList1/_cl_cusListView1").box(120, 120), createSerListItem);
// An attribute row about 651 by 183, drawn from its top-left corner.
FABS_PLACE(in("createDebateDefenseView", "_cl_list").box(651, 183), createDebateDefenseAttrItem);
// "One role card, drawn from its top-left corner", its figure's container "anchored at its top centre at x 136.39 on
// the card's top edge": a card 272.78 wide.
FABS_PLACE(in("createSelectRoleView", "_cl_list").box(272.78, 0).origin(0, 0), createSelectRoleItem);
// A head cell of the line-ups, 120 by 120 in the list, drawn from its top-left corner.
FABS_PLACE(in("createFormationView", "_cl_defense").box(120, 120), createFormationHeadItem);
// "One role card of the formation view, drawn from its top-left corner", its attribute plate centred at x 106.86 and
// its mask over the card from x 0 to 213.7: a card 213.72 wide.
FABS_PLACE(in("createFormationView", "_cl_role").box(213.72, 0).origin(0, 0), createFormationRoleItem);
// Both are popups in the 1166-high frame, which hangs from the origin, the centre of its title plate.
FABS_PLACE(centred, createDebateDefenseView, createSelectRoleView);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
