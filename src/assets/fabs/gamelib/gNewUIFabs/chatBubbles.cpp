// Speech bubbles. None of them follows the size of its text.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

/// A bubble of one image, centred on the origin.
Prefab createChatItem1() {
  Prefab root;
  root.insertWithTag(
      "_imgBg", newSprite9Image({"assets/newImage/scene/VTfenglai/image/image26.png", {47, 84, 23, 55}, 284.2846}));
  root.insertWithTag("_rtxtChat", newRichText({.size = 20, .width = 235.5994, .color = {51, 26, 20}}));
  return root;
}

/// A bubble with a separate tail, centred on the origin.
Prefab createChatItem2() {
  Prefab root;
  root.insertWithTag("_imgBg1", newSprite9Image({"assets/image/image9/image48.png", {47, 45, 47, 45}, 300, 104.5995}));
  root.insertWithTag("_imgBg2", newImage("assets/image/chat/chat1_image9_image48.png")).at(0, 52.1813);
  root.insertWithTag("_rtxtChat", newRichText({.width = 257.7607, .align = 0.5}));
  return root;
}

/// The art opens down and to the left of the speaker; a scale of -1 turns it to the other side.
Prefab speakerBubble(int xScale, int yScale, Insets edge, Num textX) {
  Prefab root;
  root.insertWithTag("_imgChat", newSprite9Image({"assets/newImage/common/other/dialog6.png", edge, 300, 120}))
      .at(15 * xScale, 5 * yScale, TopRight)
      .scaled(xScale, yScale);
  root.insertWithTag("_txtChat", newRichText({.size = 22, .width = 260, .color = color::name, .yDis = "3"}))
      .at(textX, 65 * yScale, yScale < 0 ? BottomLeft : TopLeft);
  return root;
}

/// Opens up and to the right of the speaker on the origin.
Prefab createChatPop1() { return speakerBubble(-1, -1, {34, 74, 34, 21}, 6); }

/// Opens up and to the left.
Prefab createChatPop2() { return speakerBubble(1, -1, {34, 86, 34, 17}, -262); }

/// Opens down and to the right.
Prefab createChatPop3() { return speakerBubble(-1, 1, {34, 84, 34, 19}, 7); }

/// Opens down and to the left.
Prefab createChatPop4() { return speakerBubble(1, 1, {34, 73, 34, 34}, -265); }

}  // namespace

FABS_MODULE(createChatItem1, createChatItem2, createChatPop1, createChatPop2, createChatPop3, createChatPop4);
// The chat bubbles with their text are centred on their origin.
FABS_PLACE(popup, createChatItem1, createChatItem2);
// "A bubble hung from the origin, the speaker's point", "its own bubble, 300 by 120": opening up and to the right it
// "spans from 15 left of the origin to 285 right of it and from 5 to 125 above it"; up and to the left, from 285 left
// of the origin to 15 right of it.
FABS_PLACE(row.box(300, 120, 15, 125), createChatPop1);
FABS_PLACE(row.box(300, 120, 285, 125), createChatPop2);
// Opening down, the bubble's top stands 5 below the speaker's point, its origin: the 300 by 120 bubble spans from 5 to
// 125 below it, and from 15 left of it to 285 right of it opening to the right, or from 285 left to 15 right.
FABS_PLACE(row.box(300, 120, 15, -5), createChatPop3);
FABS_PLACE(row.box(300, 120, 285, -5), createChatPop4);
}  // namespace assets::fabs::gamelib::gNewUIFabs
