// The chat ticker, stowed and opened, and its rows. Each is centred on its origin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::chatTreasureView {
namespace {

constexpr std::string_view kBackground = "assets/newImage/scene/chatSystem/bg/bg1.png";
constexpr std::string_view kArrow = "assets/newImage/scene/heroPK/other/arrow.png";

/// One line at a time; it waits just outside the window's right edge.
Prefab createStowViwe() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kBackground, {14, 247, 34, 247}, natural, 90})).at(0, -35, Top);
  root.insertWithTag("_imgBg2", newImage("assets/newImage/scene/chatSystem/image9/img1.png"));
  root.insertWithTag("_gTip", newGroup()).at(-305, 0);
  auto window = root.insertWithTag("container", newContainer(610, 50)).at(345, 0, Right);
  window.insertWithTag("_rText1", newRichText({.size = 25, .color = color::name})).at(305, 0, Left);
  auto handle = root.insertWithTag("_gOpen", newGroup());
  handle.insertWithTag("imgOpen", newSprite9Image({kArrow, {14, 10, 14, 10}})).at(0, 54);
  handle.insertWithTag("_rectOpen", newTouchArea(200, 28)).at(0, 45, Top);
  return root;
}

/// The list of lines.
Prefab createOpenView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kBackground, {50, 50, 50, 50}})).at(0, -105, Top);
  root.insertWithTag("imgStow", newImage(kArrow)).at(0, 293, Bottom).rotated(180);
  root.insertWithTag("_rectStow", newTouchArea(200, 28)).at(0, 328, Bottom);
  auto lines = newColumnList({.width = 730, .height = 400, .hAlign = 1, .columnCount = 1, .isBounceEnabled = true});
  root.insertWithTag("_cusListOpen", std::move(lines)).at(0, -99.9999, Top);
  root.insertWithTag("_txtNoOne", newText({.text = "", .size = 20})).at(0, 50);
  return root;
}

/// A player's line.
Prefab createOpenItemView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/chatSystem/image9/img2.png")).at(1.6821, 0);
  root.insertWithTag("_gTip", newGroup()).at(-305, -30);
  root.insertWithTag("_rText ", newRichText({.size = 25, .width = 580, .color = color::name}))
      .at(-265, -43.81, TopLeft);
  root.insertWithTag("_txtTime", newText({.size = 20, .color = {167, 167, 167}})).at(305, 30);
  return root;
}

/// A system message that ends in a line to follow.
Prefab createSysChatItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_container_1", newContainer(437, 150));
  root.insertWithTag("_gTitle", newGroup()).at(-137.5739, -50.3615);
  auto texts = root.insertWithTag("gText1", newGroup());
  texts.insertWithTag("_richTextTip1", newRichText({.color = color::paleBlue})).at(-196.6659, -17.0502, TopLeft);
  texts.insertWithTag("_richTextTip2", newRichText({.color = color::paleBlue})).at(-196.6659, 12.9258, TopLeft);
  texts.insertWithTag("_richTextGo", newRichText({.color = color::highlight})).at(0.0001, 51.0303);
  return root;
}

}  // namespace

FABS_MODULE(createStowViwe, createOpenView, createOpenItemView, createSysChatItem);
// The list's "chat rows", each "a chat row centred on the group's origin", of no stated size: the list, "730 x 400",
// centres it on its centre line.
FABS_PLACE(in("createOpenView", "_cusListOpen").centredOnOrigin(), createOpenItemView);
// The stowed strip and the opened panel are centred on their origin.
FABS_PLACE(popup, createStowViwe, createOpenView);
// "A system message row centred on the group's origin"; no list of the module is named for it, so it is shown alone.
FABS_PLACE(row.centredOnOrigin(), createSysChatItem);
}  // namespace assets::fabs::common::chatTreasureView
