// The choice of the child to dispatch.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

void addDispatchedPanel(Handle root) {
  auto panel = root.insertWithTag("groupUp", newGroup()).at(-333.5, -458.586);
  panel.insertWithTag("imgBg1", newPanel(667, 160)).anchor(TopLeft);
  panel.insertWithTag("_txtNoDis", newText({.size = 28, .color = color::grey})).at(333.5, 79.4221);
  panel.insertWithTag("_gUp", newGroup()).at(0, 15);

  auto corner = panel.insertWithTag("gTag", newGroup()).at(46.1158, 43.87);
  corner.insertWithTag("img_2", newImage("assets/newImage/common/tag/3.png"));
  auto caption = corner.insertWithTag("Group_140", newGroup()).at(-11.4759, -8.1484).rotated(-45);
  caption.insertWithTag("_txtTag", newStrokeText({.size = 22}));
}

/// The popup, around its origin.
Prefab createSelectChildList() {
  Prefab root;
  tournament::addTitledFrame(root, tournament::kMediumTitle).at(0, -541.7802);
  root.insertWithTag("_rtxtRange", newRichText()).at(-328.4562, -484.0661, Left);
  addDispatchedPanel(root);

  auto sort = root.insertWithTag("gSort", newGroup()).at(271.5776, -262.497);
  sort.insertWithTag("_btnUp", newTintButton("assets/image/scene/battlefield/button/btn12.png"));
  sort.insertWithTag("_btnDown", newTintButton("assets/image/scene/battlefield/button/btn11.png"));
  sort.insertWithTag("_txtSort", newText({.text = "up", .size = 28, .color = color::tab})).at(-15, 0);

  root.insertWithTag("imgBg2", newPanel(667, 685)).at(0, 460, Bottom);
  CusListOptions children{.width = 652, .height = 670, .itemHeight = 160, .hAlign = 1};
  root.insertWithTag("_list", newColumnList(children)).at(0, 453.0021, Bottom);
  root.insertWithTag("_rTxtTipBot", newBodyText({.width = 660})).at(-330, 591, TopLeft);
  root.insertWithTag("_btnDispatch", common::newBtn_yellow::createBtn()).at(-150, 523.5103);
  root.insertWithTag("_btnClose", common::newBtn_red::createBtn()).at(150, 523.5103);
  root.insertWithTag("_txtNone", newText({.size = 28})).at(0, 82.1516);
  return root;
}

/// Child row, from its top-left corner.
Prefab createMyChildItem() {
  constexpr Point kAction{550, 79};
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(82.32, 79.15).scaled(0.8);
  root.insertWithTag("_rTxt1", newRichText({.color = color::amber})).at(172, 30, Left);
  root.insertWithTag("_rTxt2", newBodyText()).at(172, 62, Left);
  root.insertWithTag("_imgArrow", newImage("assets/image/other/left_direction2.png")).at(244.6453, 99.3113).scaled(0.5);
  root.insertWithTag("_rTxt3", newBodyText()).at(172, 133, Left);
  root.insertWithTag("_btnDispatch", common::newBtn_yellow::createBtn()).at(kAction);
  root.insertWithTag("_btnRetract", common::newBtn_red::createBtn()).at(kAction);
  root.insertWithTag("_txtDispatch", newText({.color = color::warning})).at(kAction);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 155, Left);
  return root;
}

}  // namespace

FABS_MODULE(createSelectChildList, createMyChildItem);
// The child selection popup's 1166-high frame is raised about its origin.
FABS_PLACE(popup, createSelectChildList);
// "Its origin is the row's top-left corner; the row is 160 high", its separator "anchored at the middle of its left
// edge at (0, 155)": a row of the 652-wide list's width, drawn from its left edge.
FABS_PLACE(in("createSelectChildList", "_list").box(652, 160), createMyChildItem);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
