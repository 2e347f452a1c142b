// The item bag with its gem and skin pages.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/propView/itemParts.hpp"

namespace assets::fabs::home::propView::propViewFabs2 {
namespace {

constexpr double kBottomPanelY = 1045;

Handle addPageBody(Handle root) {
  auto body = root.insertWithTag("g_all", newGroup());
  body.insertWithTag("imgBg", newBackdrop(art::page));
  return body;
}

/// Three switches, each with two caption pictures, centred on the origin. It has no fields.
Prefab createCompositeBtnGroup() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img112.png", {25, 25, 25, 25}, 680, 62}));
  int picture = 105;
  for (int i = 1; i <= 3; ++i) {
    auto choice = root.insertWithTag(Joined("gBtn", i), newGroup()).at(232 * (i - 2), 0);
    choice.insertWithTag(
        "btn", newButton({"assets/newImage/common/image9/img114.png", "assets/newImage/common/image9/img113.png"}));
    for (std::string_view tag : {"imgTitle0", "imgTitle1"}) {
      choice.insertWithTag(tag, newImage(Joined("assets/newImage/common/title/cn_title", picture++, ".png")));
    }
    choice.insertWithTag("imgRedBtn", newImage(art::redCount)).at(92, -22);
  }
  return root;
}

/// The bar and the four tabs over three empty layers, full screen.
Prefab createMainView() {
  Prefab root;
  auto bag = root.insertWithTag("g_all", newGroup());
  bag.insertWithTag("imgTabsBg",
                    newSprite9Image({"assets/newImage/common/image9/img20.png", {19, 54, 19, 54}, 750, 68}))
      .at(375, 105);
  bag.insertWithTag("_gBg", newGroup());
  bag.insertWithTag("_gDetail", newGroup()).at(375, getRelativeOffsetY(kBottomPanelY));
  bag.insertWithTag("_gContent", newGroup());
  bag.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 40);
  auto tabs = bag.insertWithTag("g_tab1", newGroup()).at(95, 110);
  for (int i = 1; i <= 4; ++i) tabs.insertWithTag(Joined("_btn", i), newTabButton("btn1", 26)).at(164 * (i - 1), 0);
  tabs.insertWithTag("_imgRed2", newImage(art::redCount)).at(234, -20);
  return root;
}

/// The gems over the chosen gem's details, full screen.
Prefab createGemsView() {
  Prefab root;
  auto body = addPageBody(root);
  body.insertWithTag("imgBar", newSprite9Image({art::tabButton, {10, 10, 10, 10}, 750, 52})).at(375, 163);
  body.insertWithTag("_cusListGem", newGridList({.width = 750,
                                                 .height = getRelativeOffsetY(805),
                                                 .itemWidth = 147,
                                                 .itemHeight = 193,
                                                 .columnCount = 4,
                                                 .lineGap = 20,
                                                 .columnGap = 35,
                                                 .topPadding = 20,
                                                 .leftPadding = 20,
                                                 .isBounceEnabled = true}))
      .at(375, 189, Top);
  body.insertWithTag("_txt_noTip", newRichText({.size = 28, .color = color::grey}))
      .at(375, getRelativeOffsetMiddleY(570));
  body.insertWithTag("_gComboBox", newGroup()).at(110, 163);

  auto panel = root.insertWithTag("gItemDetail", newGroup()).at(375, getRelativeOffsetY(kBottomPanelY));
  addBottomPanelArt(panel);
  auto info = panel.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_txtName", newText()).at(0, -12);
  info.insertWithTag("_gProp", newGroup()).at(-285, kBottomPlateY);
  auto description = info.insertWithTag("cusScrollView", newVerticalScrollView(750, 170)).at(0, kBottomPlateY);
  description.insertWithTag("_gText", newGroup()).at(0, 20);
  auto actions = info.insertWithTag("gBtn", newGroup()).at(0, kBottomActionsY);
  actions.insertWithTag("_btnCombine", common::newBtn_yellow::createBtn()).scaled(1.15);
  panel.insertWithTag("_txtNoTip", newText()).at(0, kBottomPlateY);
  return root;
}

/// The skins, full screen.
Prefab createSkinsView() {
  Prefab root;
  addPageBody(root)
      .insertWithTag("_cusListSkin", newGridList({.width = 750,
                                                  .height = getRelativeOffsetY(855),
                                                  .itemWidth = 130,
                                                  .itemHeight = 130,
                                                  .columnCount = 5,
                                                  .lineGap = 15,
                                                  .columnGap = 15,
                                                  .topPadding = 20,
                                                  .bottomPadding = 5,
                                                  .leftPadding = 20,
                                                  .isBounceEnabled = true}))
      .at(375, 139, Top);
  return root;
}

/// A skin's cell; the origin is the top-left corner.
Prefab createPropItem2() {
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(65, 65);
  auto marks = root.insertWithTag("g_other", newGroup()).at(65, 65);
  marks.insertWithTag("_imgChoose", newImage(kChoiceFrame));
  marks.insertWithTag("_imgLock", newImage("assets/newImage/common/other/lock_golden.png")).at(42, -42).scaled(0.7);
  return root;
}

}  // namespace

FABS_MODULE(createCompositeBtnGroup, createMainView, createGemsView, createSkinsView, createPropItem2);
// The bag's frame, laid out on the screen.
FABS_PLACE(screen, createMainView);
// The pages go into the frame's `_gContent`, the "layer of the current tab's page", which stands at the origin: the
// skin page over its full-screen background, and the gem page with its gem detail panel at the bottom edge.
FABS_PLACE(in("createMainView", "g_all/_gContent"), createSkinsView);
FABS_PLACE(in("createMainView", "g_all/_gContent")
               .larger(edge::bottom, "the gem detail panel's background hangs below the bottom edge"),
           createGemsView);
// The item cell of the skin grid, 130 by 130 with its origin at its top-left corner.
FABS_PLACE(in("createSkinsView", "g_all/_cusListSkin").box(130, 130), createPropItem2);
// The switch strip, 680 by 62, is centred on its origin.
FABS_PLACE(popup, createCompositeBtnGroup);
}  // namespace assets::fabs::home::propView::propViewFabs2
