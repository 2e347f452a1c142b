// The duck event's lottery wheel and its awards.
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::nanXiongDuckView::nanXiongDuckFabs3 {
namespace {

/// The screen's middle, within the group that holds a view.
constexpr int kMiddle = -667;

// The twelve sectors, clockwise from the top.
constexpr Point kSlots[] = {{57, -242}, {156, -188}, {212, -92}, {214, 25},   {156, 122},   {59, 181},
                            {-55, 182}, {-153, 121}, {-205, 23}, {-207, -89}, {-150, -186}, {-55, -239}};
constexpr Point kLights[] = {{75, -240}, {169, -177}, {221, -73}, {213, 44},    {150, 138},   {44, 189},
                             {-69, 182}, {-167, 117}, {-220, 11}, {-212, -102}, {-146, -199}, {-42, -249}};

Handle addContent(Handle root) {
  return root.insertWithTag("group_1", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
}

void addRing(Handle wheel) {
  auto lights = wheel.insertWithTag("_g_light", newGroup()).at(375, kMiddle);
  auto slots = wheel.insertWithTag("_g_prop", newGroup()).at(375, kMiddle);
  for (int i = 0; i < 12; ++i) {
    auto light =
        lights.insertWithTag(Joined("light", i + 1), newImage("assets/newImage/scene/nanXiongDuck/image/img101.png"));
    light.at(kLights[i]).rotated(30 * i);
    slots.insertWithTag(Joined("g", i + 1), newGroup()).at(kSlots[i]).rotated(15 + 30 * i);
  }
}

/// The wheel, full screen.
Prefab createLotteryView() {
  Prefab root;
  auto wheel = addContent(root);
  wheel.insertWithTag("img_1", newImage("assets/newImage/scene/nanXiongDuck/image/img100.png"))
      .at(375, kMiddle + 7)
      .sized(750, 724);
  addRing(wheel);
  wheel.insertWithTag("_img_arrow", newImage("assets/newImage/scene/nanXiongDuck/image/img102.png"))
      .at(375, kMiddle - 30);
  wheel.insertWithTag("_img_draw", newTouchArea(180, 180)).at(375, kMiddle - 33);
  wheel.insertWithTag("img_2", newImage("assets/newImage/scene/nanXiongDuck/image/img103.png")).at(375, kMiddle - 8);
  wheel.insertWithTag("_txt_num", newText({.color = color::body})).at(375, kMiddle - 8);
  wheel.insertWithTag("_bm_draw", newBMText({.font = font::title})).at(377.6, kMiddle - 49);
  wheel.insertWithTag("img_3", newSprite9Image({"assets/image/scene/alliance/bg/bg20.png", {15, 132, 15, 132}, 700}))
      .at(375, kMiddle + 382);
  wheel.insertWithTag("_txt_tip", newText({.size = 26, .color = color::body})).at(375, kMiddle + 382);
  root.insertWithTag("_btn_close", newButton({.default_ = "assets/newImage/common/button/btn49.png"}))
      .at(655, getRelativeOffsetMiddleY(409));
  root.insertWithTag("_g_maskTap", newGroup());
  return root;
}

/// An item on the wheel, centred on the origin.
Prefab createLotteryItem() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup()).scaled(0.7);
  return root;
}

/// What the wheel brought, full screen.
Prefab createAwardView() {
  constexpr RichTextOptions kTip{.color = color::body, .align = 0.5, .yDis = "10"};
  Prefab root;
  auto banner = addContent(root);
  families::addBanner(banner, "img_bg", 535).at(375, kMiddle + 147, Bottom);
  banner.insertWithTag("_bm_title", newBMText({.font = font::rewardTitle})).at(375, kMiddle - 206);
  banner.insertWithTag("_txt_tip1", newRichText(kTip)).at(375, kMiddle - 113);
  banner.insertWithTag("_g_award", newGroup()).at(375, kMiddle + 13);
  banner.insertWithTag("_txt_tip2", newRichText(kTip)).at(375, kMiddle - 71);
  banner.insertWithTag("_txt_tip3", newRichText({.color = color::midGrey, .yDis = "10"})).at(735, kMiddle + 168, Right);
  return root;
}

}  // namespace

FABS_MODULE(createLotteryView, createLotteryItem, createAwardView);
// The lottery wheel and the award view keep their places relative to the screen's middle, x measured from the left edge
// with 375 the centre line.
FABS_PLACE(screen, createLotteryView, createAwardView);
// "A lottery item: an empty icon group shown at 70 per cent", held by the wheel's "twelve item slots", the groups `g1`
// to `g12` of `_g_prop`; "which item each slot holds (lottery items or other icons)" is the controller's, so an item
// stands in the first slot, `g1`, at the top of the ring.
FABS_PLACE(in("createLotteryView", "group_1/_g_prop/g1"), createLotteryItem);
}  // namespace assets::fabs::active::nanXiongDuckView::nanXiongDuckFabs3
