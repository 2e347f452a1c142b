// A character's introduction, memoirs and story scenes, in screen coordinates about the screen's middle.
#include "assets/fabs/active/qySpringView/characterParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab3 {
namespace {

constexpr std::string_view kTextBox = "assets/newImage/scene2/qySpringDLC/image/13.png";
constexpr Color kInk{50, 27, 27};

Owned newCloseButton() { return newButton({.default_ = "assets/image/button/btn122.png", .overScale = 0.95}); }

/// The character's figure over an introduction.
Prefab createAvInfoView() {
  Prefab root;
  root.insertWithTag("img_330_0", newImage("assets/newImage/scene2/qySpringDLC/image/12.png"))
      .at(375, getRelativeOffsetMiddleY(724))
      .sized(750, 1190);
  auto portrait = root.insertWithTag("g_18", newGroup()).at(375, getRelativeOffsetMiddleY(734));
  portrait.insertWithTag("container", newContainer(640, 1040))
      .insertWithTag("_g_avRole", newGroup())
      .at(4, 66)
      .scaled(0.9);
  portrait.insertWithTag("img_330_0_0", newSprite9Image({kTextBox, {19, 19, 19, 19}, 595, 150})).at(0, 410);
  root.insertWithTag("_txt_instro", newRichText({.text = "", .size = 26, .width = 550, .color = kInk, .yDis = "5"}))
      .at(100, getRelativeOffsetMiddleY(1099), TopLeft);
  root.insertWithTag("_btn_close", newCloseButton()).at(660, getRelativeOffsetMiddleY(189));
  return root;
}

/// A row of memoirs over the chosen one's description.
Prefab createAvMemoirsPop() {
  Prefab root;
  root.insertWithTag("img_143", newImage("assets/newImage/scene2/qySpringDLC/image/2.png"))
      .at(375, getRelativeOffsetMiddleY(667));
  auto box = root.insertWithTag("g_1", newGroup()).at(375, getRelativeOffsetMiddleY(619));
  box.insertWithTag("img_143_0",
                    newSprite9Image({"assets/newImage/scene2/qySpringDLC/image/3.png", {17, 16, 17, 16}, 610, 245}))
      .anchor(Top);
  root.insertWithTag("img_143_0_0", newImage("assets/newImage/scene2/qySpringDLC/image/26.png"))
      .at(375, getRelativeOffsetMiddleY(664));
  root.insertWithTag("_img_arrow", newImage("assets/newImage/scene2/qySpringDLC/image/4.png"))
      .at(120, getRelativeOffsetMiddleY(619), Bottom);
  root.insertWithTag("_txt_title", newText({.size = 30, .color = {255, 249, 240}}))
      .at(375, getRelativeOffsetMiddleY(664));
  root.insertWithTag("_txt_info", newText({.size = 26, .width = 570, .color = kInk}))
      .at(375, getRelativeOffsetMiddleY(704), Top);
  root.insertWithTag("_txt_state", newRichText({.size = 26, .color = kInk})).at(375, getRelativeOffsetMiddleY(914));
  root.insertWithTag("_g_memoirs", newGroup()).at(132, getRelativeOffsetMiddleY(499));

  auto review = root.insertWithTag("_g_review", newGroup()).at(375, getRelativeOffsetMiddleY(914));
  review.insertWithTag("img_1129", newImage("assets/newImage/common/button/btn64_over.png")).scaled(1.2);
  review.insertWithTag(
      "_txt_review", newStrokeText({.size = 30, .color = {255, 249, 237}, .strokeColor = {116, 85, 44}, .offset = 2}));
  root.insertWithTag("_btn_close", newCloseButton()).at(670, getRelativeOffsetMiddleY(405));
  return root;
}

/// A memoir of that row, about its origin.
Prefab createMemoirsItem() {
  Prefab root;
  auto node = root.insertWithTag("_g_touch", newGroup());
  node.insertWithTag("img_1129", newImage("assets/newImage/scene2/qySpringDLC/image/20.png")).at(0, 1);
  node.insertWithTag("_txt_index", newCentredText({.size = 26, .color = color::name}));
  root.insertWithTag("_txt_state", newCentredText({.size = 22, .width = 115, .color = {50, 39, 31}})).at(0, 81);
  return root;
}

void addChapterCard(Handle root) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/leftArror3.png";
  auto card = root.insertWithTag("_g_guide", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  card.insertWithTag("_bm_title", newPopupTitle(56)).at(0, -90);
  card.insertWithTag("img_47",
                     newSprite9Image({"assets/newImage/scene/baoQingtian/image/box5.png", {57, 100, 57, 100}, 700}));
  card.insertWithTag("_txt_index", newBodyText({.text = "index", .size = 30})).at(0, -30);
  card.insertWithTag("img_left", newImage(kArrow)).at(-95, -30);
  card.insertWithTag("img_right", newImage(kArrow)).at(95, -30).mirrored();
  card.insertWithTag("_txt_name", newRichText({.text = "name", .size = 30, .color = color::yellow})).at(0, 10);
}

void addChoicePanel(Handle root) {
  auto panel = root.insertWithTag("_g_choose", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  panel.insertWithTag("img_162",
                      newSprite9Image({"assets/newImage/scene2/qySpringDLC/image/16.png", {191, 221, 191, 221}}));
  panel.insertWithTag("img_163", newImage("assets/newImage/scene2/qySpringDLC/image/15.png")).at(0, -400);
  panel.insertWithTag("_bm_top", newBMText({.text = "", .size = 40, .font = font::zxTitle})).at(0, -402);
  auto window = panel.insertWithTag("container", newContainer(580, 470)).at(0, -117);
  window.insertWithTag("_g_avRole", newGroup()).at(10, 330).scaled(0.9);
  // The name follows the screen's middle a second time, so it sinks within the panel on a tall screen.
  panel.insertWithTag("img_name_0", newImage(kNamePlate)).at(-236, getRelativeOffsetMiddleY(-235)).scaled(0.8);
  panel.insertWithTag("_g_avName", newGroup()).at(-230, getRelativeOffsetMiddleY(-250)).scaled(0.85);
  panel.insertWithTag("img_163_0", newSprite9Image({kTextBox, {17, 19, 17, 19}, 585, 130})).at(0, 183);
  auto story = panel.insertWithTag("cs_cusScrollView1", newCusScrollView({576, 124})).at(0, 120, Top);
  story.insertWithTag("_txt_info", newText({.width = 560, .color = {44, 37, 33}})).at(288, 6, Top);
  panel.insertWithTag("_g_answer", newGroup()).at(0, 385);
}

/// A chapter being played.
Prefab createAvStoryView() {
  Prefab root;
  addScenery(root);
  addScreenVeil(root, "_img_dark", 127);
  root.insertWithTag("_g_mubu", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  addChapterCard(root);
  addChoicePanel(root);
  return root;
}

}  // namespace

FABS_MODULE(createAvInfoView, createAvMemoirsPop, createMemoirsItem, createAvStoryView);
// The character information view, its full-width picture kept from the screen's middle, and the story scene, a
// full-screen scene whose groups stand at (375, 667 from the middle).
FABS_PLACE(screen, createAvInfoView, createAvStoryView);
// The memoir popup, "without frame or dimming layer, laid out around the screen's middle" in screen coordinates.
FABS_PLACE(screen, createAvMemoirsPop);
// The controller "puts memoir nodes (`createMemoirsItem`) into `_g_memoirs`", each "a node laid out around its origin";
// where it sets each is not given.
FABS_PLACE(in("createAvMemoirsPop", "_g_memoirs").centredOnOrigin(), createMemoirsItem);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab3
