// A cooking duel, its cards and its result.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

// Builds four display trees: the duel screen, a dish card, a kitchenware strip and the duel's
// result. Each builder fills a fresh Prefab with tagged parts and returns it, leaving many groups
// empty to be filled through their tags. The duel screen is assembled by two kitchen helpers,
// which share addDish for the plate, score and win mark. In the duel, tags ending in 1 belong to
// the player's half and tags ending in 2 to the opponent's. The placements at the end find groups
// by tag path, so tags are part of the contract.
constexpr std::string_view kTitlePlate = "assets/newImage/scene/KRVChef/image/image5.png";

// The inner tags are the same in both halves, so a dish part has to be looked up through its own
// `tag` group. winMarkX takes the sign of the dish's side, which puts the mark towards the outer
// edge: 375 + 235 + 65 = 675 for the opponent, 375 - 246 - 65 = 64 for the player.
void addDish(Handle half, std::string_view tag, Point place, Num winMarkX) {
  auto dish = half.insertWithTag(tag, newGroup()).at(place);
  dish.insertWithTag("g_dishIcon", newGroup()).scaled(0.5);
  dish.insertWithTag("img_441", newImage(kScorePlate)).at(0, 58.7).scaled(0.7);
  dish.insertWithTag("txt_score", newRichText()).at(0, 58.7);
  dish.insertWithTag("img_win", newImage(tournament::kWinMark)).at(winMarkX, -55);
}

void addOpponentKitchen(Handle duel) {
  // The parts below are measured from this point, so moving the half moves them together. The
  // dish, for example, lands at x 375 + 235 = 610, y 583 + 68 = 651.
  auto half = duel.insertWithTag("g_enemy", newGroup()).at(375, 583);
  half.insertWithTag("img_91", newImage("assets/newImage/scene/KRVChef/image/image20.png")).sized(750, 414).mirrored();
  half.insertWithTag("img_112", newImage("assets/newImage/scene/KRVChef/image/image15.png")).at(180, 90);
  half.insertWithTag("img_113", newImage("assets/newImage/scene/KRVChef/image/image16.png")).at(-180, 100);
  half.insertWithTag("imgVs", newImage(tournament::kVsMark)).at(0, 83).scaled(0.8);
  half.insertWithTag("_gProperty2", newGroup()).at(0, -63.9);
  addDish(half, "_g_dish2", {235, 68}, 65);
  // Moving back by 375 cancels the half's own x, so this group's origin lies on the left edge, at
  // y 583 - 394.96 = 188.04.
  half.insertWithTag("_g_kitchenware2", newGroup()).at(-375, -394.96);
  half.insertWithTag("_g_ani2_1", newGroup()).at(-235, -170);

  auto pot = half.insertWithTag("g_ani2_2", newGroup()).at(0, -170).scaled(0.7);
  pot.insertWithTag("img_88", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/1.png"));
  pot.insertWithTag("img_89", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/1_2.png"));
  // The desk is station 3 here but station 1 in the player's kitchen, so the two desks stand on
  // opposite sides. The outer and inner groups differ only by the leading underscore: g_ani2_3
  // holds the furniture, _g_ani2_3 is the empty group on it.
  auto desk = half.insertWithTag("g_ani2_3", newGroup()).at(240, -170);
  desk.insertWithTag("img_6", newImage("assets/newImage/scene/KRVChef/image/image33.png"));
  desk.insertWithTag("_img_knife2", newImage("assets/newImage/scene/KRVChef/image/image35.png")).at(0, -20);
  desk.insertWithTag("_g_ani2_3", newGroup()).at(0, 60);
}

void addOwnKitchen(Handle duel) {
  auto half = duel.insertWithTag("g_my", newGroup()).at(375, 1108.89);
  half.insertWithTag("img_91", newImage(kKitchen)).sized(750, 588);
  half.insertWithTag("_gProperty1", newGroup()).at(0, -92.28);
  addDish(half, "_g_dish1", {-246, -427.46}, -65);
  half.insertWithTag("_g_fire1", newGroup());
  // The kitchenware strip is placed in this group by its path. The x of -375 brings its origin to
  // the left edge, at y 1108.89 + 89.07 = 1197.96.
  half.insertWithTag("_g_kitchenware1", newGroup()).at(-375, 89.07);

  auto desk = half.insertWithTag("g_ani1_1", newGroup()).at(-245, -222);
  desk.insertWithTag("img_6", newImage(kDesk));
  desk.insertWithTag("_img_knife1", newImage("assets/newImage/scene/KRVChef/image/image34.png")).at(0, -20);
  desk.insertWithTag("_g_ani1_1", newGroup()).at(0, 60);
  half.insertWithTag("_g_ani1_2", newGroup()).at(0, -158.18).scaled(0.5);
  half.insertWithTag("_g_ani1_3", newGroup()).at(235, -208);
}

/// The duel, full screen: the opponent's kitchen above the player's.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kScene));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 39);
  // The group starts at x 0 and passes 0 as its height, so both halves can give their positions in
  // screen design coordinates.
  auto duel = root.insertWithTag("g_center", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addOpponentKitchen(duel);
  addOwnKitchen(duel);

  // The strip hangs from the root, not from g_center, so it can be shown or moved without touching
  // the kitchens.
  auto strip = root.insertWithTag("_g_random", newGroup()).at(375, getRelativeOffsetMiddleY(620.15));
  strip.insertWithTag("img_105", newImage("assets/newImage/scene/KRVChef/image/image28.png")).sized(750, 277);
  strip.insertWithTag("img_285", newImage(kTitlePlate)).at(0, -117);
  strip.insertWithTag("_txt_dishTitle", newText({.size = 28})).at(0, -117);
  return root;
}

/// Dish card, around its origin.
Prefab createDishFight() {
  Prefab root;
  root.insertWithTag("_img_bg1", newImage(kDishFrame)).at(-5, 0);
  // Both backgrounds share one position and neither is hidden here.
  root.insertWithTag("_img_bg2", newImage("assets/newImage/scene/KRVChef/image/image29.png")).at(-5, 0);
  root.insertWithTag("_g_icon", newGroup()).scaled(0.55);
  root.insertWithTag("img_266", newImage("assets/image/image9/image179.png")).at(17, 87).sized(180, 41).scaled(0.75);
  root.insertWithTag("_g_tag", newGroup()).at(-65, 87).scaled(0.8);
  root.insertWithTag("_txt_name", newText()).at(17, 87);
  return root;
}

/// Kitchenware strip as wide as the screen, around its origin.
Prefab createKtchenwareItem1() {
  Prefab root;
  root.insertWithTag("img_100", newImage("assets/newImage/scene/KRVChef/image/image14.png")).sized(750, 211);
  root.insertWithTag("img_107", newImage(kTitlePlate)).at(0, -73.92);
  root.insertWithTag("img_108", newImage("assets/newImage/scene/KRVChef/image/image30.png")).at(-217, 21);
  root.insertWithTag("_txt_title", newText({.size = 28})).at(0, -73.92);
  root.insertWithTag("_g_icon", newGroup()).at(-217, 21);

  // The group has no offset, so its parts keep the strip's coordinates while plate and name can be
  // switched together.
  auto name = root.insertWithTag("_g_name", newGroup());
  name.insertWithTag("img_nameBg", newImage(tournament::kValuePlate)).at(-217, 75.7).width(173);
  name.insertWithTag("_txt_name", newText({.size = 26, .color = color::highlight})).at(-217, 75.7);
  // Anchored at its top left, the text grows downwards. Its right end is at -115 + 427.72 =
  // 312.72, within the strip's half width of 375.
  root.insertWithTag("_txt_info", newRichText({.size = 28, .width = 427.72, .yDis = "10"})).at(-115, -27, TopLeft);
  return root;
}

/// The duel's result, from its top centre.
Prefab createResultView() {
  Prefab root;
  // Both outcomes get the same size and top anchor, so either banner hangs from the origin and the
  // parts below fit both. Neither group is hidden here.
  auto addBanner = [&](std::string_view groupTag, std::string_view tag, std::string_view path) {
    auto banner = root.insertWithTag(groupTag, newGroup());
    banner.insertWithTag(tag, newSprite9Image({path, {200, 247, 50, 247}, 750, 514})).anchor(Top);
  };
  addBanner("_g_win", "_img_winBg", art::banner);
  addBanner("_g_lose", "_img_loseBg", art::lossBanner);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(10, 185);

  auto dish = root.insertWithTag("g_dish", newGroup()).at(0, 299);
  dish.insertWithTag("_rt_detail", newTouchArea(271.06, 114.4));
  auto score = dish.insertWithTag("g_2359", newGroup());
  score.insertWithTag("img_1", newDishPlate(180));
  score.insertWithTag("_img_detail", newImage(kDetailIcon)).at(-75, 0);
  // The left anchor fixes the start of the score 25 right of the icon's centre, so a longer score
  // grows away from the icon.
  score.insertWithTag("_txt_score", newRichText({.text = "_txt_time", .valign = 0.5})).at(-50, 0, Left);

  root.insertWithTag("_txt_info", newRichText({.size = 26, .width = 660, .align = 0.5, .yDis = "15"}))
      .at(0, 349.57, Top);
  // This position is fixed 63.63 below the top of _txt_info and does not follow the text when it
  // grows longer.
  root.insertWithTag("_g_icon", newGroup()).at(0, 413.2);
  return root;
}

}  // namespace

// Each builder listed here also has a placement below. The strip's path repeats the tags g_center,
// g_my and _g_kitchenware1, so renaming one of those groups means changing the path as well.
FABS_MODULE(createFightView, createDishFight, createKtchenwareItem1, createResultView);
// The result panel hangs from the origin, its top centre, as a frame of its own.
FABS_PLACE(centred, createResultView);
// The dish card is centred on its origin.
FABS_PLACE(popup, createDishFight);
// The duel screen is a full screen under its top bar, the opponent's kitchen above and the player's below.
FABS_PLACE(screen.larger(edge::bottom.onShort(),
                         "the player's kitchen, centred 1109 down, reaches below the bottom of a 1334 screen"),
           createFightView);
// The kitchenware strip, 750 wide and centred on its origin, goes into the player's kitchenware group, whose origin
// lies on the screen's left edge; where in it the controller sets the strip is not given: it stands centred on the
// group's origin until the controller places it.
FABS_PLACE(in("createFightView", "g_center/g_my/_g_kitchenware1")
               .box(750, 0)
               .centredOnOrigin()
               .larger(edge::left, "the strip waits centred on the screen's left edge, its left half past it"),
           createKtchenwareItem1);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
