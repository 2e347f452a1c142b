// Canal building's prop box.
#include "assets/fabs/common/families/propRow.hpp"

namespace assets::fabs::active::canal::canalViewFabs {
namespace {

/// The prop box; the origin is its title plate.
Prefab createPropBoxView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 693.6})).at(0, -38, Top);
  auto title = root.insertWithTag("gTop", newGroup());
  title.insertWithTag("imgTitleBg", newImage(art::titlePlate));
  title.insertWithTag("img_5", newImage("assets/newImage/common/title/cn_title10.png"));
  root.insertWithTag("imgBase", newPanel(668, 512, {40, 50, 40, 50})).at(0.9, 90, Top);
  root.insertWithTag("_cusScrollView_1", newVerticalScrollView(660, 510)).at(-329, 92.4, TopLeft);
  root.insertWithTag("_btnClose", newOverButton(art::closeButton)).at(297.8, -32.7, {0.51, 0});
  return root;
}

/// A row of the prop box, centred on its origin.
Prefab createPropItem() { return families::propRow(); }

}  // namespace

FABS_MODULE(createPropBoxView, createPropItem);
// The box draws its own frame in the manner of the shared frames, its panel's top 38 above the origin.
FABS_PLACE(centred, createPropBoxView);
// The prop rows, centred on their origin with the icon 245 left of it, go one under the other on the list's centre
// line.
FABS_PLACE(in("createPropBoxView", "_cusScrollView_1").onCentreLine(), createPropItem);
}  // namespace assets::fabs::active::canal::canalViewFabs
