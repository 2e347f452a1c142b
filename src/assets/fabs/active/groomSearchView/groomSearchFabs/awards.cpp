// The children's tournament's award popup and its cards.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

constexpr families::AwardTabs kTabs = {{"tab1", 125}, {"tab2", 289.5}};

/// Award popup with two tabs and a preview list, full screen.
Prefab createAwardView() {
  const families::AwardPopup look{.tabs = kTabs, .titleSize = 40, .tags = families::kPlainPanelTags};
  Prefab root = families::awardFrame(look);
  TextOptions tip{.size = 26, .width = 650, .color = color::grey, .align = "center"};
  root.insertWithTag("_txtBottomTip", newText(tip)).at(375, getRelativeOffsetY(1235.779));
  families::addAwardTabs(root, look);
  families::addAwardSlots(root, look);
  CusListOptions cards{.width = 690, .height = getRelativeOffsetY(970), .hAlign = 1};
  root.insertWithTag("_CusListPre", newColumnList(cards)).at(375, 164, Top);
  return root;
}

/// Award card, from its top-left corner.
Prefab createRewardItem1() {
  constexpr std::string_view kCard = "assets/newImage/scene/newMultiActive/image/image2.png";
  constexpr std::string_view kTipPanel = "assets/newImage/common/image9/img19.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kCard, {30, 30, 30, 30}, natural, 200})).anchor(TopLeft);
  root.insertWithTag("_gTopIndex", newGroup()).at(339.5, 30);
  StrokeTextOptions title{.size = 26, .color = {255, 236, 200}, .strokeColor = {26, 26, 26}};
  root.insertWithTag("_txtTitle", newStrokeText(title)).at(339.5, 28);
  root.insertWithTag("imgTipBg", newSprite9Image({kTipPanel, {20, 43, 20, 43}, 599.5146, 85})).at(339.5, 114);
  RichTextOptions tip{.size = 28, .width = 570, .color = color::body, .align = 0.5};
  root.insertWithTag("_rTxtTip", newRichText(tip)).at(339.5, 114);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createRewardItem1);
// The tabbed award popup in the martial tournament's form, its "full-screen background ... centred on the screen".
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The award card, 200 high whose origin is its top-left corner, laid out for a width of 679.
FABS_PLACE(in("createAwardView", "_CusListPre").box(679, 200), createRewardItem1);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
