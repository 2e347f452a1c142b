// The campaign's story events, full screen: a speaker over a panel that tells what happens.
#include "assets/fabs/active/whiteReligionView/campaignParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::whiteReligionView::PlotViewFabs {
namespace {

constexpr Color kSpeech{248, 248, 248};

Prefab storyScene() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("imgGround", newImage("assets/image/scene2/whiteReligion/image/9.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 642);
  return root;
}

/// The tip plate, then the bubble, whose group is returned.
Handle addTipAndBubble(Handle root, Num width, Num height) {
  auto tip = root.insertWithTag("_gTip", newGroup()).at(375, 0.1 * H());
  tip.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/13.png"));
  tip.insertWithTag("_txtTip", newText({.text = "村长请求", .color = color::yellow}));
  auto speech = root.insertWithTag("_gChat", newGroup()).at(490, getRelativeOffsetY(320));
  speech.insertWithTag("imgBubble", newSprite9Image({kBubble, kBubbleInsets, width, height}));
  return speech;
}

Handle addStoryPanel(Handle root) {
  return addBottomPanel(root, "gDown", newSprite9Image({kBottomPanel, {50, 50, 50, 50}}));
}

/// The village chief asks for items.
Prefab createPlotView() {
  Prefab root = storyScene();
  addTopArea(root, "assets/image/scene2/whiteReligion/title/cn_storytitle2.png");
  auto window =
      root.insertWithTag("Mask", cui::newGroup()).at(375, getRelativeOffsetY(740)).mask("assets/image/other/mask2.jpg");
  window.insertWithTag("_gRole", newGroup()).scaled(1.03);
  auto speech = addTipAndBubble(root, 437, natural);
  speech
      .insertWithTag("_txtChat", newRichText({.text = "老朽近来精力不济，大人若能给我20颗精力丹，我愿以5颗活力丹相赠。",
                                              .width = 396,
                                              .color = kSpeech}))
      .at(-198, -40, TopLeft);

  auto panel = addStoryPanel(root);
  panel
      .insertWithTag("_txtMsg", newRichText({.text = "教徒躲进了一座被山贼占据的山头，山贼头目拦住了去路。",
                                             .size = 26,
                                             .width = 691,
                                             .color = color::paleBlue}))
      .at(0, -230, Top);
  panel.insertWithTag("_rtxtMsg2", newRichText({.text = "是否提供精力丹x20给村长", .size = 26})).at(0, -130);
  addButtonLine(panel);
  return root;
}

/// Somebody met on the way has something to give. The only way on is `_btnGo`.
Prefab createGainView() {
  Prefab root = storyScene();
  root.insertWithTag("imgTopBg", newSprite9Image({art::imperialStrip, {10, 100, 10, 100}, 880})).anchor(TopLeft);
  addTitle(root, "assets/image/scene2/whiteReligion/title/cn_storytitle1.png");
  auto window = root.insertWithTag("container", newContainer(750, 670)).at(375, getRelativeOffsetY(740));
  window.insertWithTag("_gRole", newGroup()).at(0, 120).scaled(1.2);
  auto speech = addTipAndBubble(root, 352, 149);
  speech.insertWithTag("_rtxtChat",
                       newRichText({.text = "大人，请留步！\n", .width = 341, .color = kSpeech, .align = 0.5}));

  auto panel = addStoryPanel(root);
  panel
      .insertWithTag("_rtxtMsg",
                     newRichText({.text = "追击白莲教余孽至一处村庄后失去了踪迹，恰逢一位农夫路过，似乎知道些什么。",
                                  .size = 26,
                                  .width = 661,
                                  .color = color::paleBlue}))
      .at(-330, -230, TopLeft);
  panel.insertWithTag("_btnGo", common::btn_yellow::createBtn()).at(0, -55);
  auto gain = root.insertWithTag("_gBuff", newGroup()).at(375, getRelativeOffsetY(1001.728)).scaled(0.7);
  gain.insertWithTag("imgBg", newSprite9Image({kNamePlate, {14, 164, 14, 164}, 700, 66.1172}));
  gain.insertWithTag("_imgTxtTip", newImage("assets/image/scene2/whiteReligion/title/cn_title9.png")).at(-180, 0);
  return root;
}

}  // namespace

FABS_MODULE(createPlotView, createGainView);
// The village chief's request popup and the gain popup, both screens with their backdrop group at the screen's centre
// and a picture standing on the bottom edge.
FABS_PLACE(screen, createPlotView, createGainView);
}  // namespace assets::fabs::active::whiteReligionView::PlotViewFabs
