// The tomb's pass and the popup that sells it.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/passParts.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

using families::kPassCloseButton;

// Shared by the free and the paid column headers of `createPassView`, so both change together.
constexpr Color kHeaderInk{87, 72, 57};

// The caption is placed by its centre and the number by its left end, so more digits grow to the
// right without moving the start. Each popup passes both points, since the offset between them
// differs slightly.
void addBonus(Handle root, Point caption, Point number) {
  root.insertWithTag("img_bonus", newImage("assets/newImage/scene2/treasureTomb/language/1.png"))
      .at(caption)
      .width(377);
  root.insertWithTag("_bm_addNum", newBMText({.size = 40, .font = font::commonTitle})).at(number, Left);
}

/// Buying the pass, centred on the origin.
Prefab createBuyPassView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/newRechargeReward/image/image3.png";
  // One height for the price plate, its two ornaments and the price text, which keeps them on one
  // line.
  constexpr double kPriceY = 392.3441;

  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/wifeBank/bg/bg101.png")).sized(750, 1142);
  root.insertWithTag("img_priceBg", newImage("assets/newImage/scene/heroPK/image/image17.png")).at(0, kPriceY);
  addBonus(root, {105, -258}, {162.53, -213.6813});
  root.insertWithTag("img_left", newImage(kOrnament)).at(-224.7227, kPriceY);
  // The same picture as on the left, turned by half a circle so that the pair faces each other.
  root.insertWithTag("img_right", newImage(kOrnament)).at(225.7175, kPriceY).rotated(180);
  root.insertWithTag("img_tipBg", newImage("assets/newImage/scene/ovuCoinPush/image/img21.png"))
      .at(0, -61)
      .width(498.5541);
  // The backdrop is 1142 high and centred, so it ends at y 571; this tip stands just below it.
  root.insertWithTag("_txt_tip2", newText({.color = color::body})).at(0.0001, 585.9626);
  root.insertWithTag("_txt_price", newText({.size = 36, .color = color::highlight})).at(-0.6049, kPriceY);
  root.insertWithTag("_bm_tip", newBMText({.size = 30, .font = font::activeTip})).at(0, -61);
  root.insertWithTag("_bm_title", dungeon::newBannerTitle(48)).at(0, -469);
  root.insertWithTag("_btn_buy", common::newBtn_yellow::createBtn()).at(0, 504.4156);
  root.insertWithTag("_btn_close", newTintButton(kPassCloseButton)).at(275.3615, -86.3423).mirrored();

  auto tabs = root.insertWithTag("g_tab", newGroup()).at(0, 29.1273);
  families::addPassTabs(tabs, "assets/newImage/scene/ovuCoinPush/btn/btn2.png",
                        "assets/newImage/scene/ovuCoinPush/btn/btn2_over.png");
  families::addPassRewardPreview(root, "_cs_reward", {0.004, 67.4205});
  // No line of this function inserts `_g_content`, so this adjustment relies on the helper calls
  // above and has to stay after them.
  root.exposed("_g_content").at(0, -15.00021);
  return root;
}

/// The pass's levels, centred on the origin.
Prefab createPassView() {
  // An item is as wide as the list and matches the 625 by 128 touch area of `createPassItem`. With
  // 745 of height, five whole rows and part of a sixth are visible. The zero `lineGap` matters,
  // because the progress track runs on from row to row.
  const CusListOptions levels{.width = 625,
                              .height = 745,
                              .itemWidth = 625,
                              .itemHeight = 128,
                              .hAlign = 1,
                              .lineGap = 0,
                              .columnGap = 0,
                              .isBounceEnabled = true};
  const Sprite9Options levelStrip{"assets/newImage/scene/ovuCoinPush/image/img20.png", {10, 27, 10, 27}, 360, 32};
  const StrokeTextOptions freeHeader{
      .width = 150, .color = kHeaderInk, .strokeColor = {237, 222, 201}, .offset = 2, .align = "center"};

  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene2/treasureTomb/bg/bg3.png")).at(0, -33).sized(750, 1393);
  root.insertWithTag("_cl_list", newColumnList(levels)).at(0, -185, Top);
  root.insertWithTag("img_header", newImage("assets/newImage/scene/ovuCoinPush/image/img42.png")).at(-1.9999, -215);
  root.insertWithTag("img_score", newImage(kScoreIcon)).at(-139.5142, -214.1907);
  root.insertWithTag("img_lvBg", newSprite9Image(levelStrip)).at(-145, -277);
  root.insertWithTag("img_title", newImage("assets/newImage/scene2/treasureTomb/language/2.png")).at(-162, -356.0001);
  addBonus(root, {164, -426}, {218.7087, -382.6621});

  // Text and lock share a group so that they move as one. The text box reaches from -77 to 93
  // around the group's origin, which puts the lock at its left end.
  auto paidHeader = root.insertWithTag("_g_gift1", newGroup()).at(100, -214);
  paidHeader.insertWithTag("_txt_gift1", newCentredText({.width = 170, .color = kHeaderInk})).at(8, 0);
  paidHeader.insertWithTag("_img_lock1", newImage(families::kPassLock)).at(-75, 0);
  root.insertWithTag("_btn_close", newButton({kPassCloseButton, kPassCloseButton})).at(328.148, -270.1483).mirrored();
  root.insertWithTag("_txt_lv", newText({.color = color::ink})).at(-145, -277);
  root.insertWithTag("_txt_fx", newStrokeText(freeHeader)).at(-250.0003, -214.9998);
  return root;
}

/// A level of the pass; the origin is the row's top-left corner.
Prefab createPassItem() {
  constexpr double kTrackX = 172.9093;
  constexpr std::string_view kTrack = "assets/newImage/scene/wifeBank/image/img12.jpg";
  constexpr std::string_view kFill = "assets/newImage/scene/wifeBank/image/img13.jpg";

  Prefab root;
  // Covers the whole row from its top-left origin. Its size has to agree with the list's item size
  // in `createPassView`.
  root.insertWithTag("rt_7", newTouchArea(625, 128)).anchor(TopLeft);
  // The slots' x positions answer to the headers of `createPassView`. The list's left edge is at
  // -312.5 there, so the slot at 62 lands at -250.5, under the free header at -250, and the other
  // three lie on the paid side of the track.
  families::addPassAwardSlots(root, {62, 316, 435, 554});

  // The end pieces reach the row's edges: the upper covers y 0 to 38 and the lower 90 to 128, once
  // the group's 64 is added. Stacked rows therefore show one unbroken track.
  auto track = root.insertWithTag("g_probg", newGroup()).at(kTrackX, 64);
  track.insertWithTag("_img_probg1", newImage(kTrack)).at(0, -45).sized(24, 38);
  track.insertWithTag("_img_probg3", newImage(kTrack)).at(0, 26, Top).sized(24, 38);
  track.insertWithTag("_img_probg2", newImage("assets/newImage/scene/ovuCoinPush/image/pro1_bg.png"));

  // This group starts at y 0 instead of 64, so its offsets are 64 larger than the track's for the
  // same places: 19 matches -45, and 90 matches 26. At 12 wide, the fill leaves 6 of the track
  // showing on each side.
  auto fill = root.insertWithTag("_g_pro", newGroup()).at(kTrackX, 0);
  fill.insertWithTag("_img_pro1", newImage(kFill)).at(0, 19).sized(12, 38);
  fill.insertWithTag("_img_pro3", newImage(kFill)).at(0, 90, Top).sized(12, 38);
  fill.insertWithTag("_img_pro2", newImage("assets/newImage/scene/ovuCoinPush/image/pro1.png")).at(0, 64);

  const StrokeTextOptions level{.size = 35, .color = {254, 233, 90}, .strokeColor = {162, 82, 72}, .offset = 3};
  root.insertWithTag("_txt_index", newStrokeText(level)).at(172.677, 63.4443);
  return root;
}

}  // namespace

FABS_MODULE(createBuyPassView, createPassView, createPassItem);
// The buy popup's background is centred on its origin.
FABS_PLACE(popup, createBuyPassView);
// The pass popup's background is centred 33 above its origin.
FABS_PLACE(popup.larger(edge::top.onShort(), "the 1393-long backdrop reaches 63 above a 1334 screen's top"),
           createPassView);
// "The pass reward row, 625 by 128: a touch area ... 625 by 128 with its top-left corner at the row's origin".
FABS_PLACE(in("createPassView", "_cl_list").box(625, 128), createPassItem);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
