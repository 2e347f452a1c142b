// The card game's illustrated rules: a pager and its pages, each centred on the origin.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs2 {
namespace {

constexpr std::string_view kSidePicture = "assets/newImage/scene/wujCard/image/104.png";

/// The pager, without pages or dots.
Prefab createRule() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/language/cn_102.png")).sized(750, 1041);
  root.insertWithTag("_rt_move", newTouchArea(700, 1000));
  root.insertWithTag("_g_content", newGroup());
  root.insertWithTag("_btn_close", newImage("assets/image/scene2/shopping/btn/btn2.png")).at(325, -317);
  root.insertWithTag("_img_arrowL", newImage(art::arrowRight)).at(-305, 60.2642).rotated(180);
  root.insertWithTag("_img_arrowR", newImage(art::arrowRight)).at(305, 53);
  root.insertWithTag("_g_circle", newGroup()).at(0, 462);
  return root;
}

/// A page's dot.
Prefab createCircle() {
  Prefab root;
  root.insertWithTag("_img_dark", newImage("assets/newImage/scene/updateNotice/img2.png"));
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/updateNotice/img3.png"));
  return root;
}

Owned newParagraph(Num width = natural, Align align = {}) {
  return newRichText({.size = 22, .width = width, .color = kDarkBrown, .align = align, .yDis = "6"});
}

Owned newParchment(Num height) {
  return newSprite9Image({"assets/newImage/scene/wujCard/image/100.png", {37, 37, 37, 37}, 560, height});
}

struct Section {
  Point heading, body;
  Num width;
  Point sidePicture;  ///< if there is one
  double markerOffset = 91;
};

/// Sections are numbered from 1; each has two of the page's numbered texts.
void addSection(Handle page, int number, const Section& section) {
  page.insertWithTag(Joined("img_marker", number), newImage("assets/newImage/scene/wujCard/image/109.png"))
      .at(section.heading.x.value() + section.markerOffset, section.heading.y.value() + 2);
  if (section.sidePicture.x.isGiven()) page.insertWithTag("img_side", newImage(kSidePicture)).at(section.sidePicture);
  page.insertWithTag(Joined("_txt_tip", 2 * number - 1), newRichText({.size = 26, .color = kDarkBrown}))
      .at(section.heading, Left);
  page.insertWithTag(Joined("_txt_tip", 2 * number), newParagraph(section.width)).at(section.body, TopLeft);
}

void addCardInSlot(Handle page, int card, Point place, Num cardScale = 1, Num slotScale = 1) {
  page.insertWithTag(Joined("img_slot", card), newImage("assets/newImage/scene/wujCard/image/103.png"))
      .at(place)
      .scaled(slotScale);
  page.insertWithTag(Joined("img_card", card), newCardFace(card)).at(place).scaled(cardScale);
}

/// A picture over two sections.
Prefab createRule1() {
  Prefab root;
  root.insertWithTag("img_picture", newImage("assets/newImage/scene/wujCard/image/105.png")).at(0, -167);
  addSection(root, 1, {{-269, 26}, {-269, 54}, 530});
  addSection(root, 2, {{-269, 253}, {-269, 280}, 490, {253, 257}});
  return root;
}

/// A picture over one section.
Prefab createRule1_1() {
  Prefab root;
  root.insertWithTag("img_picture", newImage("assets/newImage/scene/teaHouse/image/21.png")).at(0, -167);
  addSection(root, 1, {{-269, 26}, {-280, 53.9999}, 540});
  return root;
}

/// A picture between two sections.
Prefab createRule1_2() {
  Prefab root;
  root.insertWithTag("img_picture", newImage("assets/newImage/scene/teaHouse/image/17.png")).at(5.3966, -7.2748);
  addSection(root, 1, {{-289.9995, -298.9928}, {-289.9995, -270.999}, 600});
  addSection(root, 2, {{-289.9993, 188.0037}, {-289.9993, 215.0038}, 600, {219.9865, 145.5706}});
  return root;
}

/// A section, a picture with a pointer and two cards with an arrow between them.
Prefab createRule2() {
  Prefab root;
  addSection(root, 1, {.heading = {-280, -307}, .body = {-280, -280}, .width = 530, .markerOffset = 92});
  root.insertWithTag("img_picture", newImage("assets/newImage/scene/wujCard/language/cn_100.png")).at(0, -80);
  root.insertWithTag("img_finger", newImage("assets/newImage/common/other/finger.png")).at(272.9152, 45.004);
  root.insertWithTag("_txt_tip3", newParagraph()).at(-280, 120, TopLeft);
  root.insertWithTag("img_panel", newParchment(260)).at(0, 300);
  root.insertWithTag("img_arrow", newImage("assets/image/other/directionRight2.png")).at(0, 300);
  addCardInSlot(root, 2, {-158, 303});
  addCardInSlot(root, 1, {148, 303});
  return root;
}

/// A page of example cards, as far as its title and introduction.
Prefab cardPage(RichTextOptions intro, Num introY) {
  intro.color = kDarkBrown;
  intro.align = 0.5;
  Prefab root;
  root.insertWithTag("img_titleBg", newImage("assets/newImage/scene/wujCard/image/102.png")).at(0, -306);
  root.insertWithTag("_txt_tip1", newRichText({.size = 26, .color = color::highlight})).at(0, -306);
  root.insertWithTag("_txt_tip2", newRichText(intro)).at(0, introY);
  return root;
}

Prefab tallCardPage(const RichTextOptions& intro = {.width = 560, .yDis = "10"}) {
  Prefab root = cardPage(intro, -230);
  root.insertWithTag("img_panel", newParchment(620)).at(0, -185.355, Top);
  return root;
}

/// The strip behind an explanation. It runs to the right from `start`, or mirrored to the left.
Handle addStrip(Handle page, int number, Point start, Num height) {
  return page.insertWithTag(Joined("img_strip", number), newImage("assets/newImage/scene/wujCard/image/108.png"))
      .at(start, Left)
      .sized(400, height);
}

void addThreeExamples(Handle page, int first, int second, int third, Num firstStripHeight) {
  addStrip(page, 1, {-98, -74}, firstStripHeight);
  addCardInSlot(page, first, {-149.5235, -69.7606}, 0.85, 0.8);
  addStrip(page, 2, {115, 100}, 35).mirrored();
  addCardInSlot(page, second, {165.016, 106.8425}, 0.85, 0.8);
  addStrip(page, 3, {-105, 280}, 35);
  addCardInSlot(page, third, {-149.4544, 280.5901}, 0.85, 0.8);
  page.insertWithTag("_txt_tip3", newParagraph(330)).at(-65.7027, -71.4906, Left);
  page.insertWithTag("_txt_tip4", newParagraph()).at(85, 100, Right);
  page.insertWithTag("_txt_tip5", newParagraph()).at(-73.5, 280, Left);
}

/// Cards 3 and 4.
Prefab createRule3() {
  Prefab root = cardPage({.width = 560, .yDis = "15"}, -189.6392);
  root.insertWithTag("img_panel", newParchment(540)).at(0, 155);
  addStrip(root, 1, {-100.5, -20}, 35);
  addCardInSlot(root, 3, {-172.884, 45.688});
  addStrip(root, 2, {103, 298}, 35).mirrored();
  addCardInSlot(root, 4, {172.48, 261.52});
  root.insertWithTag("_txt_tip3", newParagraph()).at(-72, -20, Left);
  root.insertWithTag("_txt_tip4", newParagraph()).at(65, 298, Right);
  return root;
}

/// Cards 9, 10 and 8.
Prefab createRule4() {
  Prefab root = tallCardPage();
  addThreeExamples(root, 9, 10, 8, 70);
  return root;
}

/// Cards 11 and 2.
Prefab createRule5() {
  Prefab root = tallCardPage();
  addStrip(root, 1, {-90, -50}, 70);
  addStrip(root, 2, {-90, 25}, 70);
  addCardInSlot(root, 11, {-148.8202, -6.5975}, 1.2, 1.18);
  addStrip(root, 3, {122.6473, 275}, 90).mirrored();
  addCardInSlot(root, 2, {163, 271.65});
  root.insertWithTag("_txt_tip3", newParagraph(320)).at(-50, -50, Left);
  root.insertWithTag("_txt_tip4", newParagraph(320)).at(-50, 25, Left);
  root.insertWithTag("_txt_tip5", newParagraph(320, 0.5)).at(-85, 275);
  return root;
}

/// Cards 5, 6 and 7.
Prefab createRule6() {
  Prefab root = tallCardPage({.size = 23, .width = 640, .yDis = "10"});
  addThreeExamples(root, 5, 6, 7, 35);
  return root;
}

/// A picture over a closing text.
Prefab createRule7() {
  Prefab root;
  root.insertWithTag("img_picture", newImage("assets/newImage/scene/wujCard/language/cn_101.png")).at(-2, -150);
  root.insertWithTag("_txt_tip1",
                     newRichText({.size = 22, .width = 600, .color = kDarkBrown, .align = 0.5, .yDis = "10"}))
      .at(0, 365);
  return root;
}

}  // namespace

FABS_MODULE(createRule, createCircle, createRule1, createRule1_1, createRule1_2, createRule2, createRule3, createRule4,
            createRule5, createRule6, createRule7);
// The pager frame is centred on its root's origin.
FABS_PLACE(popup, createRule);
// "Every page is a group centred on its origin, built to stand in the frame's `_g_content`", "empty, at the origin;
// holds the page on show".
FABS_PLACE(in("createRule", "_g_content").centredOnOrigin(), createRule1, createRule2, createRule3, createRule4,
           createRule5, createRule6, createRule7, createRule1_1, createRule1_2);
// "One page dot, centred on its origin": the controller puts "one page dot per page into `_g_circle`", "empty, on the
// centre line 462 below the origin"; how the dots are spaced is not given.
FABS_PLACE(in("createRule", "_g_circle").centredOnOrigin(), createCircle);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs2
