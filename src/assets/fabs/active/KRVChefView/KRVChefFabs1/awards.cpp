// The cooking tournament's award popup with its preview of the dishes.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

constexpr families::AwardTabs kTabs = {{"tab1", 106}, {"tab2", 270.5}, {"tab3", 435}, {"tab3", 599.5}};

void addPreviewPage(Handle root) {
  constexpr std::string_view kPage = "assets/newImage/common/image9/img42.png";
  auto page = families::addAwardPageGroup(root, "_gPre");
  Sprite9Options ground{kPage, {30, 30, 30, 30}, natural, getRelativeOffsetHeight(1098)};
  page.insertWithTag("imgContentBg3", newSprite9Image(ground)).at(0, 20, Top);
  CusListOptions dishes{.width = 690, .height = getRelativeOffsetHeight(999), .hAlign = 1, .lineGap = 0};
  page.insertWithTag("_CusListPre", newColumnList(dishes)).at(0, 100, Top);
  page.insertWithTag("imgLine1", newImage(art::line)).at(0, 98).width(662).alpha255(127);
  page.insertWithTag("_imgLine2", newImage(art::line)).at(-161, 29, Right).sized(1070, 4).rotated(-90);
  page.insertWithTag("_imgLine3", newImage(art::line)).at(171, 29, Right).sized(1070, 4).rotated(-90);
  page.insertWithTag("_txt_top1", newText({.size = 26})).at(-242, 64);
  page.insertWithTag("_txt_top2", newText({.size = 26})).at(0, 64);
  page.insertWithTag("_txt_top3", newText({.size = 26})).at(253, 64);
}

/// Award popup with four tabs, full screen.
Prefab createAwardView() {
  const families::AwardPopup look{
      .tabs = kTabs, .dots = families::kWidePanelDots, .titleY = -2, .panelWidth = families::kWideAwardPanel};
  Prefab root = families::awardFrame(look);
  families::addAwardTabs(root, look);
  families::addAwardPageGroup(root);
  addPreviewPage(root);
  root.insertWithTag("_gBottom", newGroup());
  return root;
}

/// A dish of the preview, from its top-left corner.
Prefab createPreviewItem() {
  Prefab root;
  root.insertWithTag("_rect", newRect({666, 159.7783, {28, 29, 34}})).at(7, 0, TopLeft);
  root.insertWithTag("_g_icon", newGroup()).at(94, 80).scaled(0.45);
  root.insertWithTag("_g_tag", newGroup()).at(42.5, 32).scaled(0.8);
  root.insertWithTag("_txt_name", newText()).at(94, 133);
  root.insertWithTag("_txt_info", newRichText({.size = 23, .width = 302, .yDis = "5"})).at(343, 11, Top);
  root.insertWithTag("_txt_add", newRichText({.width = 130, .align = 0.5, .yDis = "5"})).at(596, 44, Top);
  root.insertWithTag("_img_line", newImage(art::line)).at(7, 161, Left).width(665).alpha255(127);
  return root;
}

/// The name of a cuisine, around its origin.
Prefab createCuisineTag() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_bm_name", newBMText({.text = "Text", .size = 40, .font = font::activeTip}));
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createPreviewItem, createCuisineTag);
// The tabbed award popup is a full-screen view under its top bar, with a fourth tab and a preview page.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The preview row of one dish, 666 wide and 159.78 high, built from its top-left corner.
FABS_PLACE(in("createAwardView", "_gPre/_CusListPre").box(666, 159.78), createPreviewItem);
// "A cuisine tag, centred on its origin", "goes into the `_g_tag` group of a preview row", at the dish icon's upper
// left.
FABS_PLACE(in("createPreviewItem", "_g_tag").centredOnOrigin(), createCuisineTag);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
