// The court office's main screen in its multi-server form.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

// The frame must exist before the text, because the text's options hold its handle and make the
// frame grow with the text.
void addBanner(Handle root) {
  auto banner = root.insertWithTag("_gOutText", newGroup()).at(375, 120);
  auto frame =
      banner.insertWithTag("imgOut", newSprite9Image({"assets/newImage/common/image9/img100.png", {36, 226, 37, 226}}));
  // `change_oh` is the text height for which the frame was drawn, here one line at size 28. Keep
  // it in step with `size`.
  RichTextOptions tip{.size = 28,
                      .width = 380,
                      .color = color::yellow,
                      .align = 0.5,
                      .change_comp = frame,
                      .change_h = 1,
                      .change_oh = 28};
  banner.insertWithTag("_txtOutTip", newRichText(tip));
}

// `getRelativeOffsetY` is applied once, to the block's group. Everything inside keeps plain design
// coordinates and must not be converted again.
void addBottomBlock(Handle root) {
  auto bottom = root.insertWithTag("_gStart", newGroup()).at(0, getRelativeOffsetY(-3));
  auto servant = bottom.insertWithTag("_gServantPlayer", newGroup()).at(0, 961.0004);
  servant.insertWithTag("_gServant", newGroup()).at(450, 0).scaled(1.2);
  // Relative to the servant group at 961, so the chat box starts at about y 694 of the block.
  servant.insertWithTag("_gChatBox", newGroup()).at(0, -266.6527);

  BMTextOptions caption{.size = 50, .font = font::btnTitle, .charSpace = -4};
  auto buttons = bottom.insertWithTag("_gIsPlayer", newGroup());
  // Button and caption share a group here and can be hidden together. The message button and its
  // caption below sit directly in `_gIsPlayer`, so each has to be switched on its own.
  auto servants = buttons.insertWithTag("_gFServant", newGroup());
  servants.insertWithTag("_btnFServant", newOverButton("assets/newImage/common/button/btn73.png")).at(95, 925);
  servants.insertWithTag("_bmFServant", newBMText(caption)).at(95, 965);
  buttons.insertWithTag("_btnMsg", newOverButton("assets/newImage/common/button/btn76.png")).at(95, 1091).scaled(0.9);
  buttons.insertWithTag("_bmMsg", newBMText(caption)).at(95, 1130.999);
  // About 47 right of and 64 above the message button's centre, which puts the count at its upper
  // right corner.
  auto count = buttons.insertWithTag("_gBubble", newGroup()).at(141.5483, 1027.013);
  count.insertWithTag("imgTip", newImage("assets/image/other/numtip.png"));
  count.insertWithTag("_nTip", newText({.text = "99+", .size = 30, .color = {161, 77, 53}})).at(0, -2);
}

void addIntroduction(Handle root) {
  auto intro = root.insertWithTag("_gTopIntro", newGroup()).at(375, 293.5905);
  auto panel =
      intro.insertWithTag("imgIntroduce", newSprite9Image({"assets/image/bg/bg24.png", {14, 39, 14, 39}, 726}));
  // The alpha is set on the panel alone. The text is its sibling and not its child, so it stays
  // opaque.
  panel.alpha(0.8);
  intro.insertWithTag("_txtIntroduce",
                      newRichText({.width = 650, .change_comp = panel, .change_h = 1, .change_oh = 24}));
}

void addHint(Handle root) {
  auto hint = root.insertWithTag("_gMiddleTip", newGroup()).at(375, 934);
  hint.insertWithTag("imgHintBox", newImage("assets/image/scene/multiListRank/titlebox/titlebox7.png")).height(160);
  hint.insertWithTag("_txtActiveCountDown", newText({.text = "time:22:22:22", .size = 26, .color = color::green}))
      .at(0, 40);
  hint.insertWithTag("_rtxtHint1", newRichText({.size = 26, .width = 620, .align = 0.5, .yDis = "10"})).at(0, -20.0001);
}

/// Full screen; the background hangs from the top edge.
Prefab createMultiMainView() {
  Prefab root;
  auto scenery = root.insertWithTag("gBg", newGroup()).at(0, 1334);
  // The offset of -1334 cancels the group's 1334, so the picture starts at the top edge. At 1623
  // high it reaches 289 below a 1334-high canvas, which covers taller screens.
  scenery.insertWithTag("imgBg", newImage("assets/image/bg/bg248.jpg")).at(0, -1334, TopLeft).sized(750, 1623);
  addBanner(root);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 154);
  addBottomBlock(root);
  root.insertWithTag("_gShadow", newGroup()).at(375, getRelativeOffsetY(1236));
  addIntroduction(root);
  addHint(root);
  root.insertWithTag("_gMainTrain", newGroup());
  // Inserted after the scenery, blocks and `_gMainTrain` holder, so the bar is drawn over them.
  // The chat and notice holders follow later and lie over the bar.
  auto bar = root.insertWithTag("_gTop", topView7::createTopView()).at(375, 38.99976);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::commonTitle}));
  root.insertWithTag("_btnActiveDetails", newTintButton("assets/newImage/common/button/btn26.png")).at(80, 52.09998);
  root.insertWithTag("_gBottomChat", newGroup());
  root.insertWithTag("_gNotice", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createMultiMainView);
// The main screen of the court office in its multi-server form.
FABS_PLACE(screen, createMultiMainView);
}  // namespace assets::fabs::common::commonYamen2
