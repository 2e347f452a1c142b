// The demon hunt's clue switch, its substitute and its rank row.
#include "assets/fabs/active/newAreaLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newAreaRootDemonView::newAreaRootDemonFabs {
namespace {

using namespace newArea;

/// The switch for using clues, centred on its origin.
Prefab createCbClue() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/image9/image179.png", {10, 100, 10, 100}, 250, 43}))
      .alpha(0.8);
  root.insertWithTag("_cb_clue", newTickBox()).at(-110, 0);
  root.insertWithTag("_txt_clueNum", newCentredText({.size = 20}));
  return root;
}

/// The substitute to arrest, with the rules and the award; the page hangs from its origin.
Prefab createSubstitute() {
  constexpr Point kGauge{-226, 223};
  const StrokeTextOptions count{
      .size = 22, .color = color::lemon, .strokeColor = {84, 56, 8}, .offset = 2, .align = "center"};

  Prefab root;
  auto window = root.insertWithTag("container_1", newContainer(660, 514)).at(0, 122, Top);
  window.insertWithTag("img_2", newImage("assets/image/scene/rootDemon/bg/bg5.jpg"));
  root.insertWithTag("_img_1", newImage("assets/image/scene/rootDemon/areaRole/boss0.png")).at(10, 398);
  root.insertWithTag("_img_2", newImage("assets/image/scene/rootDemon/areaRole/boss1.png")).at(10, 398);
  root.insertWithTag("img_136", newImage(art::plate)).at(0, 491).sized(355.2623, 52).scaled(0.8);

  root.insertWithTag("img_138", newImage("assets/image/scene/rootDemon/other/7.png")).at(kGauge);
  root.insertWithTag("_g_ani", newGroup()).at(kGauge);
  root.insertWithTag("_g_effect", newGroup()).at(kGauge);
  root.insertWithTag("_txt_managerNum1", newStrokeText(count)).at(kGauge.x, 176);
  root.insertWithTag("_txt_managerNum2", newStrokeText(count)).at(kGauge.x, 200);
  root.insertWithTag("_txt_PR", newCentredText({.text = "100", .size = 28, .color = color::green})).at(kGauge.x, 248);

  root.insertWithTag("_txt_name", newCentredText({.size = 26, .color = color::highlight})).at(0, 491);
  root.insertWithTag("_btn_zhuoNa", common::newBtn_yellow::createBtn()).at(0, 558);
  addRulesAndAward(root, 28, {255, 159, 0});
  return root;
}

/// A rank under the map; the origin is the row's top-left corner.
Prefab createBottomRankItem() { return bottomRankRow({.size = 22}); }

}  // namespace

FABS_MODULE(createCbClue, createSubstitute, createBottomRankItem);
// "A clue check-box strip, centred on its origin": its strip "250 by 43"; no holder is named for it.
FABS_PLACE(row.box(250, 43, 125, 21.5), createCbClue);
// "The substitute panel, laid out downward from its origin, with no frame and no title of its own"; no holder or
// width is given for it, so it is shown alone.
FABS_PLACE(row, createSubstitute);
// A bottom rank row of three columns, laid out from its top-left corner.
FABS_PLACE(row.origin(0, 0), createBottomRankItem);
}  // namespace assets::fabs::active::newAreaRootDemonView::newAreaRootDemonFabs
