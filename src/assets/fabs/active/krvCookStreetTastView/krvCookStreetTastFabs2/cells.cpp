// The cells of the kitchen scene and their badges, each around its origin.
#include "assets/fabs/active/krvCookStreetTastView/kitchenArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs2 {
namespace {

constexpr double kSideDishScale = 0.22;

/// A cooking place: holders for the food, the unlock button, the badges and a ring.
Prefab createCookingItem() {
  Prefab root;
  for (std::string_view tag : {"_g_content", "_g_unlock", "_g_add", "_g_cirle"}) root.insertWithTag(tag, newGroup());
  return root;
}

/// A cooking place's badges.
Prefab createAddItem() {
  Prefab root;
  auto cooking = root.insertWithTag("_g_cooking", newGroup()).at(15, -19);
  cooking.insertWithTag("img_icon", newImage(kCookingIcon)).scaled(0.5);
  cooking.insertWithTag("g_lv", newGroup()).at(28, 7).scaled(0.7);
  auto selling = root.insertWithTag("_g_sell", newGroup()).at(32, 18);
  selling.insertWithTag("img_icon", newImage("assets/newImage/scene/krvCookStreetTast/image/image7.png"));
  selling.insertWithTag("g_lv", newGroup()).at(42, 7).scaled(0.7);
  root.insertWithTag("_img_auto", newImage(kAutomaticIcon)).at(-22, 18).scaled(0.4);
  return root;
}

/// The ring of the time until the food burns.
Prefab createNotBurntItem() {
  Prefab root;
  root.insertWithTag("img_395_0", newImage(kTimerDisc)).sized(58, 58);
  root.insertWithTag("_g_circlePro", newGroup()).insertWithTag("img_129", newImage(kTimerRing)).sized(60, 60);
  root.insertWithTag("_g_unlock", newGroup());
  root.insertWithTag("_bm_burnt", newIconCaption(50)).at(0, 40);
  return root;
}

/// The ring of a countdown that has run out.
Prefab createEndCountdownItem() {
  Prefab root;
  root.insertWithTag("img_395", newImage(kTimerDisc)).sized(58, 58);
  root.insertWithTag("img_129_0", newImage(kTimerRing)).sized(60, 60);
  return root;
}

/// The mark of cooked food.
Prefab createEndCookingItem() {
  Prefab root;
  root.insertWithTag("img_396", newImage(kCookedMark));
  return root;
}

/// A plate for one main dish and three side dishes.
Prefab createDishItem() {
  constexpr std::string_view kHalfBase = "assets/newImage/scene/krvCookStreetTast/image/image35.png";
  Prefab root;
  auto plate = root.insertWithTag("_g_content", newGroup());
  plate.insertWithTag("img_bg2", newImage(kHalfBase));
  plate.insertWithTag("img_bg3", newImage(kHalfBase)).mirrored();
  plate.insertWithTag("img_bg1", newImage(kPlate));
  plate.insertWithTag("g_dishes1", newGroup()).at(0, -20);
  plate.insertWithTag("g_dishes2", newGroup()).at(-58, 12).scaled(kSideDishScale);
  plate.insertWithTag("g_dishes3", newGroup()).at(0, 18).scaled(kSideDishScale);
  plate.insertWithTag("g_dishes4", newGroup()).at(58, 12).scaled(kSideDishScale);
  root.insertWithTag("_g_unlock", newGroup());
  return root;
}

/// A guest with an order and an upright bar in three colours.
Prefab createGuestItem() {
  constexpr std::string_view kTick = "assets/newImage/scene/vtBaoHouse/image/tick.png";
  Prefab root;
  root.insertWithTag("_g_content", newGroup());
  auto order = root.insertWithTag("_g_dishes", newGroup()).at(-12, -130);
  auto bubble =
      newSprite9Image({"assets/newImage/scene/krvCookStreetTast/image/image5.png", {30, 20, 30, 50}, 150, 235});
  order.insertWithTag("img_bubble", std::move(bubble)).at(0, 34, Bottom).mirrored();
  order.insertWithTag("g_dishes1", newGroup()).at(0, -150);
  order.insertWithTag("g_dishes2", newGroup()).at(-45, -108).scaled(kSideDishScale);
  order.insertWithTag("g_dishes3", newGroup()).at(0, -98).scaled(kSideDishScale);
  order.insertWithTag("g_dishes4", newGroup()).at(45, -108).scaled(kSideDishScale);
  order.insertWithTag("g_dishes5", newGroup()).at(0, -40);
  order.insertWithTag("_img_tick1", newImage(kTick)).at(0, -145);
  order.insertWithTag("_img_tick2", newImage(kTick)).at(0, -42);

  auto bars = root.insertWithTag("_g_pro", newGroup()).at(78, -222);
  auto addBar = [bars](std::string_view tag, std::string_view fill) {
    auto bar = newBar(fill, 215);
    bars.insertWithTag(tag, std::move(bar)).setValue(50).scaled(1, 0.5).rotated(-90);
  };
  addBar("_pro_1", art::greenFill);
  addBar("_pro_2", art::orangeFill);
  addBar("_pro_3", "assets/newImage/common/progress/16_red.png");
  bars.insertWithTag("_img_heart", newImage("assets/newImage/scene/krvCookStreetTast/image/image4.png"));
  root.insertWithTag("_g_unlock", newGroup());
  return root;
}

/// The label "delicious".
Prefab createMeiWeiItem() {
  Prefab root;
  root.insertWithTag("img_18", newImage("assets/newImage/scene/krvCookStreetTast/image/image8.png"));
  root.insertWithTag("_txt_txt", newStrokeText({.color = color::lemon, .offset = 2, .align = "center"}));
  return root;
}

/// The button that unlocks a place, under a speech bubble.
Prefab createUnlockItem() {
  Prefab root;
  root.insertWithTag("_btn_unlock", newShrinkButton("assets/newImage/scene/zhizao/btn/btn_send.png", 0.8)).scaled(0.7);
  root.insertWithTag("_img_lock", newImage(kLock));
  root.insertWithTag("_img_red", newImage(art::redDot)).at(20, -20);
  auto speech = root.insertWithTag("_g_dialog", newGroup());
  speech.insertWithTag("img_49", newImage("assets/newImage/common/other/dialog3.png")).at(0, -60).scaled(0.45);
  speech
      .insertWithTag("_txt_dialog",
                     newRichText({.text = "123456", .size = 22, .color = color::darkOutline, .align = 0.5}))
      .at(0, -64.5);
  return root;
}

}  // namespace

FABS_MODULE(createCookingItem, createAddItem, createNotBurntItem, createEndCountdownItem, createEndCookingItem,
            createDishItem, createGuestItem, createMeiWeiItem, createUnlockItem);
// "None of them is a list row: the controller places each cell itself"; for the cooking cell, the cooking-end mark
// and the delicious label the layout gives "no content and no further places" and "no holder in the module bears
// their names", so each is shown alone.
FABS_PLACE(row, createCookingItem, createEndCookingItem, createMeiWeiItem);
// "Guest cells go into the guest places and dish cells into the dish places of the kitchen scene", "the first place of
// each row" being the middle one, each cell "built around its own origin".
FABS_PLACE(in("createPartComp", "_g_guest/g_guest1").centredOnOrigin(), createGuestItem);
FABS_PLACE(in("createPartComp", "_g_dish/g_dish1").centredOnOrigin(), createDishItem);
// The cooking cell's own holders: "an add item goes into `_g_add` of a cooking cell", "a ring goes into `_g_cirle` of
// a cooking cell" ("the module's rings are `createNotBurntItem` and `createEndCountdownItem`") and "an unlock button
// goes into the `_g_unlock` group of a cooking cell, dish cell, guest cell or not-burnt ring", here the cooking
// cell's. The cooking cell draws nothing and the layout gives it no place, so its groups, and each piece in them,
// stand at the screen's top-left corner until the controller places the cell.
FABS_PLACE(in("createCookingItem", "_g_add")
               .larger(edge::left | edge::top,
                       "its cooking cell waits at the top-left corner, left of and above "
                       "which it hangs"),
           createAddItem);
// The rings, "into `_g_cirle` of a cooking cell", wait at the same corner.
FABS_PLACE(in("createCookingItem", "_g_cirle")
               .larger(edge::left | edge::top,
                       "its cooking cell waits at the top-left corner, left of and "
                       "above which it hangs"),
           createEndCountdownItem, createNotBurntItem);
// The unlock button, "into the `_g_unlock` group of a cooking cell", here the cooking cell's, at the same corner.
FABS_PLACE(in("createCookingItem", "_g_unlock")
               .larger(edge::left | edge::top,
                       "its cooking cell waits at the top-left corner, left of and "
                       "above which it hangs"),
           createUnlockItem);
}  // namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs2
