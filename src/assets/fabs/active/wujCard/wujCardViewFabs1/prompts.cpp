// The prompts and effect panels that the card table raises.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs1 {
namespace {

constexpr double kCardTilt = -11.5567;

Handle addPromptPanel(Handle root) {
  return root.insertWithTag("img_bg", newImage(art::plate)).sized(539.3529, 205.4897);
}

Owned newPromptMessage() { return newRichText({.width = 456, .align = 0.5}); }

/// Asks whether to reject a card; the origin is the panel's centre.
Prefab createIsRejectPop() {
  Prefab root;
  addPromptPanel(root);
  root.insertWithTag("_g_reCard", newGroup()).at(-1.2, -213.2).rotated(kCardTilt);
  root.insertWithTag("_txt_reInfo", newPromptMessage()).at(0, -59);
  root.insertWithTag("_btn_reject", common::newBtn_yellow::createBtn()).at(-95, 10);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(115, 10);
  root.insertWithTag("_txt_reTime", newText({.size = 20})).at(0, 66);
  return root;
}

/// Asks for a card to be given; the origin is the panel's centre.
Prefab createIsGivePop() {
  Prefab root;
  addPromptPanel(root);
  root.insertWithTag("_g_giveCard", newGroup()).at(0, -212.1).rotated(kCardTilt);
  root.insertWithTag("_bm_giveInfo", newBMText({.size = 44, .font = font::title})).at(0, -51.8);
  root.insertWithTag("_btn_give", common::newBtn_yellow::createBtn()).at(0, 10);
  root.insertWithTag("_txt_giveTime", newText({.size = 20})).at(0, 66);
  return root;
}

/// The clean prompt: a figure above the origin and the panel below it.
Prefab createIsCleanPop() {
  Prefab root;
  root.insertWithTag("img_39", newImage("assets/newImage/scene/wujCard/dynamic/npc2/1.png")).at(0, -240.8);
  addPromptPanel(root).at(0, 155);
  root.insertWithTag("_txt_cleanTime", newText({.color = color::orange})).at(0, 23);
  root.insertWithTag("_txt_cleanInfo", newPromptMessage()).at(0, 116);
  root.insertWithTag("_btn_clean", common::newBtn_yellow::createBtn()).at(0, 200);
  return root;
}

/// The clean-back prompt with its choices; the origin is the panel's centre.
Prefab createIsCleanBackPop() {
  Prefab root;
  auto stack = root.insertWithTag("_g_card", newGroup()).at(146.7, -600);
  stack.insertWithTag("img_4", newImage(kCardBack)).at(-3, 0);
  stack.insertWithTag("img_4_0", newImage(kCardBack)).at(18, 0);
  stack.insertWithTag("img_4_1", newImage(kCardBack)).at(37, 0);
  stack.insertWithTag("img_4_2", newImage(kCardBack)).at(59, 0);

  auto figure = root.insertWithTag("_g_role", newGroup()).at(-123, -343.5);
  figure.insertWithTag("img_role", newImage("assets/newImage/scene/wujCard/dynamic/npc2/2.png"));
  figure.insertWithTag("_bm_chat1", newCaption(40)).at(142.1, 139.6).rotated(-17.0412);
  figure.insertWithTag("_bm_chat2", newCaption(40)).at(-87.1, 162).rotated(19.7353);
  figure.insertWithTag("_bm_chat3", newCaption(40)).at(158.3, -16.4).rotated(16.13);

  addPromptPanel(root);
  root.insertWithTag("_txt_cleanBackTime", newText({.color = color::orange})).at(0, -129);
  root.insertWithTag("_txt_cleanBackInfo", newPromptMessage()).at(0, -47.2);
  root.insertWithTag("_g_cleanTab", newGroup()).at(0, 39.4);
  return root;
}

/// A choice of the clean-back prompt, centred on the origin.
Prefab createTabBtn() {
  constexpr Face kRest{"assets/newImage/scene/wujCard/image/1.png", kButtonInsets};
  constexpr Face kPressed{"assets/newImage/scene/wujCard/image/2.png", kButtonInsets};
  Prefab root;
  root.insertWithTag("_btn_tab",
                     newButton({.default_ = kRest, .over = kPressed, .text = "button", .defaultColor = {65, 65, 70}}));
  return root;
}

/// The badge of the remaining rounds, centred on the origin.
Prefab createRemainRoundPop() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/25.png")).at(0, -1.5);
  root.insertWithTag("_imgTip", newImage("assets/newImage/scene/wujCard/language/cn_5.png")).at(-20.9, 0);
  root.insertWithTag("_g_num", newGroup()).at(61.2, 0).scaled(0.8);
  return root;
}

/// A card at double size over its effect, in screen coordinates.
Prefab createEffectPop1() {
  Prefab root;
  root.insertWithTag("_g_effectMask", newGroup());
  auto page = root.insertWithTag("g_all", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  page.insertWithTag("_g_effectCard", newGroup()).at(375, 610).scaled(2);
  page.insertWithTag("img_bg", newImage(art::plate)).at(375, 1060).sized(540, 160);
  page.insertWithTag("_txt_effect1", newRichText({.size = 26, .width = 500})).at(375, 1060);
  return root;
}

/// A card's effect as a short note, centred on the origin.
Prefab createEffectPop2() {
  Prefab root;
  auto note = root.insertWithTag("_g_allEffect2", newGroup());
  note.insertWithTag("img_bg", newSprite9Image({"assets/newImage/scene/wujCard/image/17.png", {14, 37, 14, 37}}))
      .sized(585.7014, 149.7939);
  note.insertWithTag("_txt_effect2", newRichText({.size = 26, .width = 500}));
  return root;
}

}  // namespace

FABS_MODULE(createIsRejectPop, createIsGivePop, createIsCleanPop, createIsCleanBackPop, createTabBtn,
            createRemainRoundPop, createEffectPop1, createEffectPop2);
// The four prompts are built around their root's origin, which the controller places, the clean-back prompt's card
// stack 600 above it; the badge and the short effect note stand on their origin.
FABS_PLACE(popup, createIsRejectPop, createIsGivePop, createIsCleanPop, createIsCleanBackPop, createRemainRoundPop,
           createEffectPop2);
// A card's effect, shown large, in `g_all`, "that keeps the content in place relative to the screen's middle".
FABS_PLACE(screen, createEffectPop1);
// "The choices, empty, at y 39.4; the controller fills it with choice buttons made by `createTabBtn`", each "one
// button `_btn_tab` at the origin"; no point is given for the first choice.
FABS_PLACE(in("createIsCleanBackPop", "_g_cleanTab"), createTabBtn);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs1
