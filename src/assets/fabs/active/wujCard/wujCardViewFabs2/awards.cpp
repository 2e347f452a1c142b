// The card game's awards, ranks and achievements.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs2 {
namespace {

/// Award popup with three tabs, full screen; the red dots stand where the popup's form has them beside their tabs.
Prefab createAwardView() {
  return families::tippedAwardPopup({{"tab1", 125}, {"tab1", 289}, {"tab1", 453}}, {{1, 195, 109.7}, {3, 523, 109.7}});
}

/// Rank row of six columns, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

void addMilestoneBar(Handle root) {
  const ScrollViewOptions sideways{
      .width = 690, .height = 145, .rightPadding = 30, .verticalScrollDisabled = true, .isBounceEnabled = true};
  const ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = art::orangeFill, .iBgWidth = 670};
  auto track = root.insertWithTag("_cs_cusScrollView", newCusScrollView(sideways)).at(0, 184, Bottom);
  track.insertWithTag("_pro_box", newProgress(bar)).at(15, 90, Left).setValue(50);
  track.insertWithTag("img_start", newImage("assets/newImage/scene/wujCard/image/33.png")).at(30, 90);
}

/// The milestone chests over a grid of characters, 700 wide and hanging from the origin.
Prefab createAchieveView() {
  Prefab root;
  root.insertWithTag("img_topBg", newSprite9Image({"assets/newImage/scene/mission/image/1.png", {49, 247, 49, 247}}))
      .at(0, 5, Top)
      .sized(700, 188);
  root.insertWithTag("_txt_tip1", newRichText()).at(-325, 28, Left);
  addMilestoneBar(root);
  root.insertWithTag("img_listBg", newSprite9Image({art::card, {27, 29, 27, 29}}))
      .at(0, 200, Top)
      .sized(685, getRelativeOffsetHeight(820));
  auto grid = newGridList(
      {.width = 660, .height = getRelativeOffsetY(790), .columnCount = 3, .topPadding = 15, .leftPadding = 25});
  root.insertWithTag("_cl_cusListView", std::move(grid)).at(0, 210, Top);
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("_txt_tip2", newRichText({.size = 22, .color = color::grey, .align = 0.5})).at(0, 1045);
  bottom.insertWithTag("_btn_one", common::newBtn_yellow::createBtn()).at(0, 1115);
  return root;
}

/// A milestone chest in its three states, just above the origin.
Prefab createAchieveItem() {
  Prefab root;
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/mission/other/light.png")).at(0, -10);
  root.insertWithTag("_img_no", newImage("assets/image/other/award_box/box5_default.png")).at(0, -10);
  root.insertWithTag("_img_empty", newImage("assets/image/other/award_box/box5_empty.png")).at(0, -10);
  root.insertWithTag("_img_get", newImage("assets/image/other/award_box/box5_open.png")).at(0, -10);
  root.insertWithTag("img_numBg", newImage("assets/newImage/scene/mission/image/5.png")).at(0, 75);
  root.insertWithTag("_txt_num", newRichText({.text = "11"})).at(0, 75);
  return root;
}

/// A character's cell, from its top-left corner.
Prefab createNpcItem() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/22.png")).anchor(TopLeft);
  auto window = root.insertWithTag("container", newContainer(170, 230)).at(92.5, 123);
  window.insertWithTag("_g_role", newGroup()).at(7.5, 35).scaled(0.6);
  auto ribbon = root.insertWithTag("_g_tag", newGroup()).at(32, 32).rotated(-43);
  ribbon.insertWithTag("img_tag", newImage("assets/newImage/common/tag/1.png"));
  ribbon.insertWithTag("_txt_tag", newRichText());
  root.insertWithTag("img_nameBg", newImage(kLineStrip)).at(92.5, 225).sized(180, 35);
  root.insertWithTag("_txt_name", newRichText()).at(92.5, 225);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem, createAchieveView, createAchieveItem, createNpcItem);
// The tabbed award popup's copy, "a full-screen view laid out for a root at the screen's top-left corner".
FABS_PLACE(screen.larger(edge::bottom, "the content background runs past the bottom edge"), createAwardView);
// The achievement panel hangs from its origin, the top centre of its content: a panel the controller places.
// "The achievement panel, 700 wide, hanging from its origin (the top centre of its content); the controller places it."
FABS_PLACE(row.box(700, 0).origin(350, 0), createAchieveView);
// "A milestone chest, centred on its chest": the controller "places milestone chests (`createAchieveItem`) into
// `_cs_cusScrollView` along the bar", a view "690 by 145", with the count's plate "75 below the origin". No point is
// given for any chest, which is left to the controller: the first is shown as the view shows its content at rest,
// what it draws from the view's top-left corner.
FABS_PLACE(in("createAchieveView", "_cs_cusScrollView").centredOnOrigin(), createAchieveItem);
// An NPC cell whose origin is its top-left corner, its parts centred 92.5 right of it.
// "An NPC cell whose origin is its top-left corner and whose parts are centred on the vertical line 92.5 right of it":
// a cell 185 wide.
FABS_PLACE(in("createAchieveView", "_cl_cusListView").box(185, 0).origin(0, 0), createNpcItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs2
