// The flag battle's popups about cities, their NPCs and props.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

/// A city's award, centred on its origin.
Prefab createCityAwardView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/bg/2.png", {288, 247, 62, 247}, 750, 689.21}))
      .at(0, -345, Top);
  auto title = root.insertWithTag("_gTitle", newGroup()).at(0, -235);
  title.insertWithTag("img_1074", newImage("assets/newImage/common/title/cn_title25.png"));
  auto picture = root.insertWithTag("_gImg", newGroup()).at(0, -30);
  picture.insertWithTag("img_1075", newImage("assets/newImage/scene/flagBattle/img16.jpg"));
  root.insertWithTag("_rtxtTip", newRichText({.width = 653.63})).at(0, 240, Top);
  root.insertWithTag("_gItem", newGroup()).at(0, 180);
  return root;
}

void addNpcPlate(Handle card) {
  auto info = card.insertWithTag("gInfo", newGroup()).at(0, 300);
  info.insertWithTag("img_172", newImage("assets/newImage/scene/flagBattle/img29.png")).at(0, 44, Bottom);
  info.insertWithTag("_rectTouch", newTouchArea(279.11, 87.41)).at(0, 44, Bottom);
  info.insertWithTag("_gName", newGroup())
      .at(0, -18)
      .insertWithTag("_txtNpcName", newText({.size = 22, .color = color::name}));
  info.insertWithTag("_txtHp", newRichText({.size = 22, .color = color::name})).at(-15, 20, Right);
  info.insertWithTag("_txtServantNum", newRichText({.size = 22, .color = color::name})).at(15, 20, Left);
}

/// A city's NPC and what it yields: a card that hangs from its origin.
Prefab createPreviewItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/image9/img42.png", {112, 235, 112, 235}}))
      .at(0, 4, Top)
      .height(664.05);
  root.insertWithTag("img_1305", newImage("assets/newImage/scene/flagBattle/bg33.png")).at(0, 26, Top);
  auto scene = root.insertWithTag("container_5", newContainer(604.85, 319.01)).at(0, 26, Top);
  scene.insertWithTag("_gImgNpc", newGroup()).at(0, 10).scaled(0.75);
  addNpcPlate(root);

  auto addItemRow = [&](std::string_view captionTag, int number, double y) {
    auto caption = root.insertWithTag(captionTag, newGroup()).at(-305, y);
    caption.insertWithTag("img_2265", newImage("assets/newImage/scene/deadRising/bg/img13.png")).anchor(Left);
    caption.insertWithTag(Joined("_txtRightTip", number), newText({.color = color::body})).at(14, 0, Left);
    root.insertWithTag(Joined("_gItem", number), newGroup()).at(-245, y + 74);
  };
  addItemRow("gRightTip1", 1, 372);
  addItemRow("_gRightTip2", 2, 522);
  return root;
}

/// An NPC's servants in the 946-high frame, centred on its origin.
Prefab createNpcDetailView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -490);
  root.insertWithTag("_txtNpcName", newText({.size = 22, .color = color::body})).at(-325, -428, Left);
  root.insertWithTag("_txtServantNum", newText({.size = 22, .color = color::body})).at(325, -428, Right);
  auto table = families::addRankListArea(root, 720.65).at(0, 0);
  families::addRankHeads(table.insertWithTag("_gRow", newGroup()), families::kFiveRankHeads);
  families::addRankTable(table, 635);
  return root;
}

/// A row of that table, centred on its origin.
Prefab createNpcDetailViewItem() {
  Prefab root;
  root.insertWithTag("_gServant", newGroup()).at(-270, 0).scaled(0.48);
  families::addRankTexts(root, {{"_txt1", "WWWWWWWWWW", -80}, {"_txt2", "10001", 110}, {"_txt3", "9999999999", 250}},
                         {.size = 26});
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 72);
  root.insertWithTag("rect", newTouchArea(666.88, 145, color::black)).at(0, 72.5, Bottom);
  return root;
}

/// A prop's effect, before and after, in the 546-high frame; centred on its origin.
Prefab createUsePropView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).at(0, -235);
  root.insertWithTag("imgBg1", newPanel(668, 355.46, {40, 50, 40, 50})).at(0, -190, Top);
  root.insertWithTag("_rtxtTip1", newRichText({.size = 26})).at(0, -32);

  auto comparison = root.insertWithTag("gMid", newGroup()).at(0, 75);
  comparison.insertWithTag(
      "imgBg2", newSprite9Image({"assets/newImage/common/image9/img19.png", {40, 29, 40, 29}, 645.49, 158.73}));
  auto addColumn = [&](std::string_view tag, Num x) {
    auto column = comparison.insertWithTag(tag, newGroup()).at(x, 0);
    column.insertWithTag("rtxt1", newRichText()).at(0, -48);
    column.insertWithTag("rtxt2", newRichText({.color = color::name})).at(-100, -2, Left);
    column.insertWithTag("rtxt3", newRichText({.color = color::name})).at(-100, 40, Left);
  };
  addColumn("_gInfo1", -180);
  comparison.insertWithTag("_imgArrow", newImage("assets/newImage/scene/zombie/imgArrow.png"));
  addColumn("_gInfo2", 180);

  root.insertWithTag("_gProp", newGroup()).at(0, -120);
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(-150, 215);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 215);
  return root;
}

}  // namespace

FABS_MODULE(createCityAwardView, createPreviewItem, createNpcDetailView, createNpcDetailViewItem, createUsePropView);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
