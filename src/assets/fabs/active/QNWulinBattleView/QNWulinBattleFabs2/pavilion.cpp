// The martial-arts pavilion, which lists equipment, techniques and boosts.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2 {
namespace {

constexpr std::string_view kNamePlate = "assets/newImage/scene/fight/image/img9.png";

Owned newDetailText(Color textColor, std::string_view lineGap) {
  return newRichText({.width = 460, .color = textColor, .valign = 0.5, .yDis = lineGap});
}

/// The pavilion popup; the origin is on the title plate.
Prefab createWuXueGe() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  Prefab root;
  tournament::addFrameAndTitle(root, {.y = 0});
  root.insertWithTag("img_556", newPanel(660, 960)).at(0, 120, Top);
  root.insertWithTag("img_71", newImage(tournament::kTitleStrip)).at(0, 152);
  root.insertWithTag("img_801", newImage(kArrow)).at(-240, 152);
  root.insertWithTag("img_801_0", newImage(kArrow)).at(240, 152).mirrored();

  CusListOptions details{.width = 654, .height = 896, .lineGap = 0, .columnGap = 0, .leftPadding = 2};
  root.insertWithTag("_cusList", newColumnList(details)).at(0, 182, Top);
  root.insertWithTag("_rtxtTip", tournament::newMessage()).at(0, 152);
  root.insertWithTag("_txtTip1", newText({.size = 22, .color = color::grey})).at(352, 1139, TopRight);
  root.insertWithTag("_txtTip2", newText({.size = 22, .color = color::grey})).at(352, 1165, TopRight);
  root.insertWithTag("_txtNo", newText({.size = 28, .color = color::grey})).at(0, 610);
  for (int i = 0; i < 4; ++i) root.insertWithTag(Joined("_btn", i + 1), newPlainTab()).at(-246 + 164 * i, 92);
  return root;
}

/// Equipment row, from its top-left corner.
Prefab createEquipDetailItem() {
  Prefab root;
  root.insertWithTag("rect_57", newTouchArea(656, 200)).anchor(TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(-22, 198.6, Left).width(700);
  root.insertWithTag("img_472_0", newImage(tournament::kIconFrame)).at(88, 90.6).scaled(1.1);
  root.insertWithTag("_gEquipIcon", newGroup()).at(88, 90.6).scaled(0.36);
  root.insertWithTag("img_266_0", newImage(kNamePlate)).at(88, 159.6).scaled(0.75, 0.8);
  root.insertWithTag("_txtEquipName", newText({.color = color::amber})).at(88, 159.6);
  root.insertWithTag("_rtxtInfo", newDetailText(color::body, "5")).at(168, 30, TopLeft);
  root.insertWithTag("_btnWear", common::newBtn_yellow::createBtn()).at(550, 150);
  root.insertWithTag("_imgWear", newImage("assets/newImage/scene/QNWulinBattle/language/cn_6.png")).at(550, 150);
  return root;
}

/// Technique row, from its top-left corner. Its two texts grow away from each other.
Prefab createGongFaDetailItem() {
  Prefab root;
  root.insertWithTag("_rect", newTouchArea(656, 206)).at(328, 0, Top).hidden();
  root.insertWithTag("_imgLine", newImage(art::line)).at(-22, 204, TopLeft).width(700);
  root.insertWithTag("_gGongFaBg", newImage(tournament::kIconFrame)).at(88, 90).scaled(1.1);
  root.insertWithTag("_gGongFaIcon", newGroup()).at(88, 90).scaled(0.5);
  root.insertWithTag("img_266_0_0", newImage(kNamePlate)).at(88, 160).scaled(0.75, 0.8);
  root.insertWithTag("_txtGongFaName", newText({.color = color::amber})).at(88, 160);
  root.insertWithTag("_rtxtDes", newDetailText(color::grey, "5")).at(168, 114, BottomLeft);
  root.insertWithTag("_rtxtInfo", newDetailText(color::body, "4")).at(168, 126, TopLeft);
  return root;
}

/// Boost row, from its top-left corner.
Prefab createBoostDetailItem() {
  Prefab root;
  root.insertWithTag("rect1", newTouchArea(656, 170)).at(328, 0, Top).hidden();
  root.insertWithTag("imgLine1", newImage(art::line)).at(-22, 170, Left).width(700);
  root.insertWithTag("_gBoostIcon", newGroup()).at(88, 85).scaled(0.8);
  root.insertWithTag("_txtBoostName", newText({.color = color::amber})).at(168, 52, TopLeft);
  root.insertWithTag("_rtxtInfo", newDetailText(color::body, "5")).at(168, 91, TopLeft);

  auto corner = root.insertWithTag("_gTag", newGroup());
  corner.insertWithTag("_imgNoTip", newImage("assets/newImage/common/tag/3.png")).at(657.6, -2, TopLeft).mirrored();
  StrokeTextOptions caption{
      .text = "123456", .size = 22, .color = {255, 251, 235}, .strokeColor = {55, 38, 36}, .offset = 2};
  corner.insertWithTag("_txtNoTip", newStrokeText(caption)).at(621, 35);
  return root;
}

}  // namespace

FABS_MODULE(createWuXueGe, createEquipDetailItem, createGongFaDetailItem, createBoostDetailItem);
// The pavilion popup in the 1166-high frame, inserted unmoved at the origin, from which it hangs.
FABS_PLACE(centred, createWuXueGe);
// "The pavilion's list `_cusList` takes the three detail rows", each drawn right of and down from its origin, its touch
// area covering it: "the equipment detail row, 200 high" ("656 x 200") and "the technique detail row, 206 high" ("656
// x 206").
FABS_PLACE(in("createWuXueGe", "_cusList").box(656, 200), createEquipDetailItem);
FABS_PLACE(in("createWuXueGe", "_cusList").box(656, 206), createGongFaDetailItem);
// "The boost detail row, 170 high": "the three detail rows share one layout. A row is 656 wide and its origin is its
// top-left corner", so it stands where the other two do, its corner tag "in the row's top-right corner".
FABS_PLACE(in("createWuXueGe", "_cusList").box(656, 170), createBoostDetailItem);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2
