/*
 * Stacks the notice from back to front in order of insertion: two windows for the figure, the
 * title, the band, the optional icon and the plate with its text. `_gFan`, `_gRole` and
 * `_gBigIcon` are created empty.
 */
#include "assets/fabs/common/families/bigNotice.hpp"

namespace assets::fabs::families {
namespace {

void addFigure(Handle root) {
  auto fanWindow = root.insertWithTag("container_1", newContainer(750, 480));
  fanWindow.insertWithTag("_gFan", newGroup()).at(0, 3.161102);
  // This window ends at -36.87 + 402.31 / 2 = 164.28, inside the band, which spans 78.59 to 204.59
  // and goes in later, so the line where the figure is cut off falls behind the band.
  auto roleWindow = root.insertWithTag("containerRole", newContainer(750, 402.3092)).at(0.0001, -36.8741);
  roleWindow.insertWithTag("_gRole", newGroup()).at(-3.795105, 41.42751);
}

void addFramedIcon(Handle bottom) {
  auto prize = bottom.insertWithTag("gBig", newGroup()).at(233.2827, 106.5166);
  auto window = prize.insertWithTag("container_2", newContainer(280, 280)).at(0.0002, -42.9963);
  auto frame = window.insertWithTag("img_41", newImage("assets/newImage/scene/prayFortune/image/image10.png"));
  frame.at(5.416702, 25.8636).height(225);
  window.insertWithTag("_gBigIcon", newGroup()).at(13.3521, -6.008301);
}

}  // namespace

Prefab bigNotice(PrizeIcon icon) {
  Prefab root;
  addFigure(root);
  root.insertWithTag("_imgTitle", newImage("assets/newImage/scene/prayFortune/tip/cn_6.png")).at(0, -298.9535);
  auto band = root.insertWithTag("img_40", newImage("assets/newImage/scene/prayFortune/image/image7.png"));
  band.at(0, 141.5897).sized(750, 126);

  auto bottom = root.insertWithTag("_gButtom", newGroup());
  if (icon == PrizeIcon::framed) addFramedIcon(bottom);
  bottom.insertWithTag("img_56", newImage("assets/newImage/scene/prayFortune/image/image8.png")).at(-6.6885, 245.8246);
  const RichTextOptions wonLine{.width = 449.3368, .color = color::name, .align = 0.5, .valign = 0.5};
  bottom.insertWithTag("_richTextGet", newRichText(wonLine)).at(-0.0023, 245.4255);
  return root;
}

}  // namespace assets::fabs::families
